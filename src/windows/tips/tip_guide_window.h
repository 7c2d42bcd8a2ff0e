#pragma once

#include "economy/tips/tip_guide_info.h"
#include "framework/ui/tip_info_window.h"

/// A piece of advice, whose button leads to what it is about where it can.
class TipGuideWindow : public TipInfoWindow<TipGuideWindow, TipGuideInfo> {
public:
    static void OpenWindow(TipInfo* tip) { OpenWith(dynamic_cast<TipGuideInfo*>(tip)); }

private:
    void InitCtrl() override;
    void Refresh() override;
    void OnOKClick() override;
    void OnCloseClick() override { ClickAndClose(); }

    Handle<Label> txtDesc;
};
