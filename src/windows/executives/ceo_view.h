#pragma once

#include "framework/prelude.h"

class CEOInfo;

/// One executive's row in the hiring window.
class CEOView : public Tracked {
public:
    explicit CEOView(Node& row);

    void SetData(CEOInfo& info);
    void Clear();

private:
    void Refresh();
    void OnUpgradeClick();

    Handle<Node> go, imgLock;
    Handle<Image> imgIcon;
    Handle<Label> txtLv, txtTitle, txtDesc, txtCost;
    Handle<Button> btnUpgrade;
    CEOInfo* ceoInfo = nullptr;
    int curLv = 0;  // as last written
};
