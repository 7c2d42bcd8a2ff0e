#pragma once

#include "framework/ui/base_window_wrapper.h"
#include "windows/managers/manager_card_skill_view.h"

/// One manager card in full: just won, or, with `showUpgrade`, ready to trade its pieces for a level.
class ManagerInfoWindow : public BaseWindowWrapper<ManagerInfoWindow> {
public:
    static void OpenWindow(ManagerCardInfo* card, bool upgradeForm);

private:
    static constexpr float popTime = 0.25f;  // seconds

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;

    void Refresh();
    void Cheer();
    void OnUpgradeClick();

    Handle<Node> bg, imgUnactive;
    Handle<Button> btnClose, btnUpgrade;
    Handle<Image> imgIconBG;
    Handle<Label> txtName, txtLv, txtUpgrade;
    std::vector<ManagerCardSkillView> skillList;

    ManagerCardInfo* cardInfo = nullptr;
    bool showUpgrade = false;
};
