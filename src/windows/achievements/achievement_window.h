/*
 * Declares the window that an AchievementView reaches through Instance after a claim, to show the
 * reward and refill the rows.
 */
#pragma once

#include "framework/shared_enums.h"
#include "framework/ui/base_window_wrapper.h"

class AchievementData;
namespace engine {
class RecyclingList;
}

/// Lists the world's production goals, and celebrates each claim.
class AchievementWindow : public BaseWindowWrapper<AchievementWindow> {
public:
    void ShowComplete(AnimalType type, float profit);

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void OnOKClick();

    Handle<Button> btnClose, btnOK;
    Handle<RecyclingList> scroll;
    Handle<Node> completeTr;
    Handle<Label> txtTip;
    // The goals are not owned here; the list is fetched anew at each opening.
    std::vector<AchievementData*> dataList;
};
