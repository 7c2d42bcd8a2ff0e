/*
 * Lays out the goals panel by hiding all slots and then binding as many as the level has targets.
 * This happens when the panel is enabled with a level already loaded, and again on each load while
 * it stays enabled. The description and the margins of the row change together.
 */
#include "egg_match/screen/target_gui_group.h"

#include "egg_match/screen/target_gui.h"
#include "egg_match/turn/level_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/row.h"
#include "framework/tools/util.h"

namespace egg_match {
namespace {

constexpr float plainMargin = 10;
constexpr Vec2 describedMargins{58, 63};
constexpr float pairMargin = 150;
constexpr float jellySpacing = 50;

/// A panel three levels down in a page named "PreFailed" lists what the player has missed.
bool ShowsOpenGoalsOnly(const Node& panel) {
    const Node* above = &panel;
    // Climbs from the panel to its parent's parent's parent, and stops early with null if the tree
    // ends sooner.
    for (int level = 0; level < 3 && above; ++level) above = above->Parent();
    return above && above->name == "PreFailed";
}

}  // namespace

void TargetGUIGroup::OnEnable() {
    DisableImages();
    LevelManager::OnLevelLoaded.Add(this, &TargetGUIGroup::SetTargets);
    // If the level was loaded before the panel was enabled, the event has already passed, so the
    // panel is filled at once.
    if (node().FindAbove<LevelManager>()->levelLoaded) SetTargets();
}

void TargetGUIGroup::OnDisable() {
    // Pairs with the Add in OnEnable; without it each new enabling would subscribe the panel once
    // more.
    LevelManager::OnLevelLoaded.RemoveAll(this);
}

void TargetGUIGroup::ClearTargets() {
    SetDescription("");
}

void TargetGUIGroup::DisableImages() {
    ClearTargets();
    for (const Handle<Node>& slot : At("Slots").Children()) slot->SetActive(false);
}

void TargetGUIGroup::SetTargets() {
    DisableImages();
    LevelData& level = LevelManager::Instance->levelData;
    // Written for every level, so the wider spacing does not carry over to one without jelly.
    Get<Row>("Slots").spacing.x = level.IsTargetByNameExist("JellyBlock") ? jellySpacing : 0;
    const TargetCounter* first = level.GetFirstTarget(true) ? level.GetFirstTarget(true) : level.GetFirstTarget(false);
    if (first) SetDescription(first->targetLevel.description);

    const std::vector<Handle<TargetGUI>> list = node().FindAllBelow<TargetGUI>();
    std::vector<TargetCounter*> counters = level.GetTargetContainersForUI();
    if (ShowsOpenGoalsOnly(node())) std::erase_if(counters, std::mem_fn(&TargetCounter::IsTotalTargetReached));
    // The shorter list sets the number: with four slots and two counters, two slots are filled and
    // the others stay hidden as DisableImages left them.
    for (std::size_t i = 0; i < std::min(list.size(), counters.size()); ++i) {
        list[i]->SetSprite(counters[i]->extraObject);
        list[i]->SetActive(true);
        list[i]->BindTargetGUI(*counters[i]);
    }
}

void TargetGUIGroup::SetDescription(const std::string& key) {
    At("Description").SetActive(!key.empty());
    // With no description the row takes the plain margins, and the label's text is left alone as
    // it is hidden.
    if (key.empty()) return SetMargins(plainMargin, plainMargin);
    Util::SetText(Get<Label>("Description"), key);
    SetMargins(describedMargins.x, describedMargins.y);
}

void TargetGUIGroup::SetPadding() const {
    // SetDescription writes the same padding, so this has an effect only when called after the
    // targets are set.
    if (At("Slots").ChildCount() == 2) SetMargins(pairMargin, pairMargin);
}

void TargetGUIGroup::SetMargins(float left, float right) const {
    Get<Row>("Slots").padding = {left, 0, right, 0};
}

}  // namespace egg_match
