#pragma once

#include "framework/prelude.h"

class CEOInfo;

/// A hired executive's portrait on the main screen.
class CEOPanelBtnView : public Tracked {
public:
    explicit CEOPanelBtnView(Node& view);

    void SetData(CEOInfo& executive);
    void Clear();

private:
    void OnClick();

    Handle<Node> go;
    Handle<Button> btnClick;
    Handle<Image> imgIcon;
    CEOInfo* info = nullptr;
};
