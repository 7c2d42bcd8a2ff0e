/*
 * Shows one goal in a list row and lets the player claim it. SetData binds the row to a goal and
 * fills the fixed texts, then leaves progress and button to Refresh. A press completes the goal
 * and hands the reward to AchievementWindow, whose refill binds the rows again, so the view does
 * not refresh itself.
 */
#include "windows/achievements/achievement_view.h"

#include "economy/achievements/achievement_data.h"
#include "economy/tables/ref_map.h"
#include "economy/tables/ref_world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/settings/ref_language.h"
#include "framework/settings/settings_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "windows/achievements/achievement_window.h"

void AchievementView::ShowReward(const Handle<Label>& label, AnimalType type, float profit) {
    Util::SetText(label, "Reward: {0} profit X{1}", RefLanguage::GetValue(std::string(EnumName(type))), profit);
}

void AchievementView::OnCreate() {
    const Node& bg = At("BG");
    txtReward = bg.Get<Label>("Top/txtReward");
    txtDesc = bg.Get<Label>("txtDesc");
    txtFill = bg.Get<Label>("fillBg/Text");
    imgFill = bg.Get<Image>("fillBg/fill");
    imgIcon = bg.Get<Image>("icon");
    imgComplete = bg.At("imgComplete");
    btnGet = bg.Get<Button>("btnGet");
    imgUnActive = btnGet->At("unActive");
    Util::AddListener(*btnGet, this, &AchievementView::OnCompleteClick, false);
}

void AchievementView::SetData(AchievementData& goal) {
    // Kept as a pointer, not a copy, so the goal must outlive its stay in this row.
    data = &goal;
    const RefAchievement& row = *goal.refAchievement;
    const RefWorld* world = RefWorld::GetRef(row.WorldID);
    if (const RefMap* map = world ? RefMap::GetRef(world->StartFactory) : nullptr) animalType = map->AnimalType;
    ShowReward(txtReward, animalType, row.Profit);
    Util::SetText(txtDesc, row.Desc, AcNumMgr::ACNum(goal.GetCondition()));
    Util::SetSprite(*imgIcon, row.Icon);
    Refresh();
    SetActive(true);
}

void AchievementView::ClearData() {
    data = nullptr;
    SetActive(false);
}

// Runs only from SetData, which has bound a goal by then.
void AchievementView::Refresh() {
    txtFill->SetText(Format("{0}/{1}", data->CurValue(), data->GetCondition()));
    imgFill->fill = data->GetProgress();
    imgComplete->SetActive(data->State() == AchievementState::Complete);
    // The button stays for as long as the goal is in Doing; its unActive child shows until
    // CanComplete holds.
    btnGet->SetActive(data->State() == AchievementState::Doing);
    imgUnActive->SetActive(!data->CanComplete());
}

void AchievementView::OnCompleteClick() {
    AchievementWindow& window = AchievementWindow::Instance();
    if (!window.HasOpen() || !data->CanComplete()) return;
    // Completing comes before ShowComplete, because the refill there reads the goal's state again
    // and has to find it claimed.
    data->Complete();
    window.ShowComplete(animalType, data->refAchievement->Profit);
    SettingsMgr::Vibrate(HapticType::LightImpact);
}
