/*
 * Writes one skill line of a card: its icon, and its description with the effect filled in.
 * BindAll makes the lines from a holder's children, and ShowAll then fills them from the card's
 * skill list by position.
 */
#include "windows/managers/manager_card_skill_view.h"

#include "economy/cards/manager_card_info.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tools/util.h"

namespace {

constexpr const char* percentPattern = "##.#%";

}  // namespace

ManagerCardSkillView::ManagerCardSkillView(Node& line)
    : txtDesc(line.Get<Label>()), imgIcon(line.Get<Image>("Image")) {}

void ManagerCardSkillView::SetData(const RefManagerCardSkill* refSkill, const ManagerCardInfo& cardInfo,
                                   bool showNextDesc) const {
    txtDesc->SetActive(refSkill != nullptr);
    if (!refSkill) return;

    const float effect = cardInfo.GetSkillEffect(refSkill->Skill, false);
    std::string value = NumberText(effect, percentPattern);
    // Without a next level, or at the same one, the current value stands alone.
    if (showNextDesc && cardInfo.curRefLv && cardInfo.nextRefLv && cardInfo.curRefLv != cardInfo.nextRefLv) {
        // An effect of 0.2 with a LvMul of 0.05 shows the values for 0.2 and 0.25.
        value += ">>" + NumberText(effect + refSkill->LvMul, percentPattern);
    }
    Util::SetText(txtDesc, refSkill->Desc, RichText::Colored(value, palette::pumpkin));
    Util::SetSprite(*imgIcon, refSkill->IconStr, "UI/skillIcon");
}

std::vector<ManagerCardSkillView> ManagerCardSkillView::BindAll(const Node& holder) {
    std::vector<ManagerCardSkillView> lines;
    for (const Handle<Node>& line : holder.Children()) lines.emplace_back(*line);
    return lines;
}

void ManagerCardSkillView::ShowAll(const std::vector<ManagerCardSkillView>& lines, const ManagerCardInfo& cardInfo,
                                   bool showNextDesc) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // With three lines and two skills, the third line gets null and is hidden.
        lines[i].SetData(i < cardInfo.skillList.size() ? cardInfo.skillList[i] : nullptr, cardInfo, showNextDesc);
    }
}
