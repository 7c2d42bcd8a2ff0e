#pragma once

#include "framework/ui/base_window_wrapper.h"
#include "windows/missions/mission_view.h"

/// The three mission slots.
class MissionWindow : public BaseWindowWrapper<MissionWindow> {
public:
    /// A collected row has left the screen: shows what has taken its place.
    void CheckAnim();

private:
    void InitCtrl() override;
    void OnPreOpen() override { RefreshList(); }
    void InitMsg() override;

    void RefreshList();
    void OnValueChange();
    void OnMissionComplete(int index);
    void OnCloseClick();

    Handle<Button> btnClose;
    Handle<Node> viewPrefab;
    std::vector<std::unique_ptr<MissionView>> viewList;
    bool inAnim = false;  // a collected row is sliding out
};
