#pragma once

#include "framework/ui/base_window_wrapper.h"
#include "windows/reborn/reborn_medal_view.h"
#include "windows/reborn/reborn_view.h"

/// Compares this rung of the reborn ladder with the next, and climbs it.
class RebornWindow : public BaseWindowWrapper<RebornWindow> {
public:
    /// `isGuide`: the pointing hand has led the player here.
    static void OpenWindow(bool isGuide);

private:
    void InitCtrl() override;
    void OnPreOpen() override { Refresh(); }
    void InitMsg() override;

    void Refresh();
    void OnRebornClick();
    void OnUnActiveClick();
    void OnOKClick();

    Handle<Button> btnClose, btnReborn, btnUnActive, btnOK;
    Handle<Label> txtReborn, txtTarget;
    Handle<Node> completeTr;
    RebornView curView, nextView, completeView;
    std::vector<RebornMedalView> medalViewList;
    bool isGuide = false;
};
