#pragma once

#include "engine/scene/component.h"
#include "windows/managers/manager_card_skill_view.h"

/// A manager's row in the assignment window, with the button that puts it on the line or takes it off.
class ManagerCardView : public Component {
public:
    void OnCreate() override;
    void SetData(const ManagerCardInfo& info);
    void ClearData() { SetActive(false); }

private:
    void Refresh();
    void OnAssignClick();

    Handle<Image> imgIconBG;
    Handle<Label> txtLv, txtName, txtRarity;
    std::vector<ManagerCardSkillView> skillList;
    const ManagerCardInfo* cardInfo = nullptr;
};
