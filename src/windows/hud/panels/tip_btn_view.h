#pragma once

#include "framework/prelude.h"

class TipInfo;
class TipPanel;

/// One bubble of the tip column; it is reused for tip after tip.
class TipBtnView : public Tracked {
public:
    TipBtnView(TipPanel& panel, Node& bubble);

    void Show(TipInfo& tip);
    void Recyle();

    bool isShow = false;

private:
    void OnClick();

    TipPanel& tipPanel;
    Handle<Node> go;
    Handle<Image> imgIcon;
    TipInfo* tipInfo = nullptr;
    int factoryID = 0;  // where the player was when the tip came
};
