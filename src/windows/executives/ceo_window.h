#pragma once

#include <deque>

#include "framework/ui/base_window_wrapper.h"
#include "windows/executives/ceo_view.h"

/// Lists every executive, and hires one of the rest at random.
class CEOWindow : public BaseWindowWrapper<CEOWindow> {
private:
    void InitCtrl() override;
    void OnPreOpen() override { RefreshList(); }
    void InitMsg() override;

    void RefreshList();
    void OnHireClick();
    void OnCloseClick() { CloseWindow(); }

    Handle<Button> btnClose, btnHire;
    Handle<Label> txtHireCost;
    Handle<Node> hire, viewPrefab;
    std::deque<CEOView> viewList;
};
