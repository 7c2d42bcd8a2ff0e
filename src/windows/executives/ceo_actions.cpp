/*
 * Builds the skill text of an executive and sells its next level, so the windows that offer levels
 * share one set of checks, tip and sound.
 */
#include "windows/executives/ceo_actions.h"

#include "economy/executives/ceo_info.h"
#include "framework/settings/ref_language.h"
#include "framework/settings/sound_mgr.h"
#include "framework/ui/msg_tip_window.h"

std::string GetSkillLines(const CEOInfo& info) {
    std::string lines;
    for (const RefCEOSkill* skill : info.skillList) {
        if (!lines.empty()) lines += '\n';
        lines += RefLanguage::GetValueParam(skill->Desc, info.GetSkillValueText(skill));
    }
    return lines;
}

void BuyExecutiveLevel(CEOInfo& info) {
    // Tested before the price, so an executive at the top level brings up no tip about diamonds.
    if (info.IsMax()) return;
    if (!info.CanUpgrade()) return MsgTipWindow::ShowTip("Not much diamonds");
    SoundMgr::PlaySound("cost");
    info.Upgrade(false);
}
