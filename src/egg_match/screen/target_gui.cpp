/*
 * Draws one goal from the counter bound to it, and tells other code where on the board's world a
 * goal's icon appears. After BindTargetGUI the slot reads its counter again on each frame, so
 * nothing has to notify it of a change.
 */
#include "egg_match/screen/target_gui.h"

#include "egg_match/turn/level_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"

namespace egg_match {
namespace {

constexpr float bumpScale = 1.3f;
constexpr float bumpTime = 0.2f;  // seconds

}  // namespace

void TargetGUI::OnCreate() {
    image = Get<Image>("Image");
    text = Get<Label>("Text");
    check = At("Check");
    uncheck = At("Uncheck");
}

void TargetGUI::BindTargetGUI(TargetCounter& counter) {
    // Only the address is kept, so the counter must stay in place for as long as the slot is bound
    // to it.
    subTargetContainer = &counter;
    counter.BindGUI(node());
    color = counter.color;
    // Set before the first OnFrame, so that a newly bound slot does not bump its icon.
    shownCount = counter.GetCount(true);
    OnFrame();
}

void TargetGUI::SetSprite(Sprite sprite) const {
    image->sprite = sprite;
}

void TargetGUI::OnFrame() {
    if (!subTargetContainer) return;
    const int count = subTargetContainer->GetCount(true);
    const bool done = subTargetContainer->count == 0;
    const bool failed = !done && LevelManager::Instance->gameStatus == M3GameState::GameOver;
    text->SetText(NumberText(count));
    text->SetActive(!failed);
    check->SetActive(done);
    uncheck->SetActive(failed);
    // Stores the new count and compares the old one with it, so the bump plays once per change.
    if (std::exchange(shownCount, count) == count) return;
    // A bump still running would go on writing the scale, so it is stopped before the new one
    // starts from 1.3.
    bump.Kill();
    image->node().SetLocalScale(bumpScale);
    bump = Tween::Scale(image->node(), 1, bumpTime);
}

Vec2 TargetGUI::GetTargetGUIPosition(std::string_view spriteName) {
    return PositionOf([=](const TargetGUI& slot) { return slot.image->sprite.Name() == spriteName; });
}

Vec2 TargetGUI::GetTargetGUIPosition(int color) {
    return PositionOf([=](const TargetGUI& slot) { return slot.color == color; });
}

Vec2 TargetGUI::PositionOf(const std::function<bool(const TargetGUI&)>& wanted) {
    const LevelManager& manager = *LevelManager::Instance;
    const std::vector<Handle<TargetGUI>> slots = manager.At("UI").FindAllBelow<TargetGUI>();
    const auto found = std::ranges::find_if(slots, [&](const auto& slot) { return slot->Running() && wanted(*slot); });
    // Falls back to the first slot when none matches, so the panel must have at least one.
    return GetCameraSizePos((found != slots.end() ? *found : slots.at(0))->image->node());
}

Vec2 TargetGUI::GetCameraSizePos(const Node& shown) {
    const auto onScreen = Interface::ScreenCentre(shown);
    return onScreen ? LevelManager::Instance->m_camera->ScreenToWorld({*onScreen, 0}) : shown.Position();
}

}  // namespace egg_match
