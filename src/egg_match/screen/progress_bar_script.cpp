/*
 * Shows the score as a share of the third star's threshold and lights the stars that have been
 * reached. Stars are placed once per level load, while the fill and the lights are refreshed on
 * each frame from the shared score.
 */
#include "egg_match/screen/progress_bar_script.h"

#include "egg_match/turn/level_manager.h"
#include "engine/ui/image.h"

namespace egg_match {
namespace {

/// How far along the bar a score lies.
float Share(int score) {
    // The lower bound of 1 avoids a division by zero. A score of 500 with star3 at 2000 gives
    // 0.25; a share above 1 is possible and is clamped by the callers.
    return static_cast<float>(score) / static_cast<float>(std::max(LevelManager::Instance->levelData.star3, 1));
}

}  // namespace

void ProgressBarScript::OnCreate() {
    slider = Get<Image>("fill");
    stars = At("Stars").Children();
    LevelManager::OnLevelLoaded.Add(this, &ProgressBarScript::InitBar);
}

void ProgressBarScript::OnFrame() {
    if (LevelManager::Instance->levelLoaded) UpdateDisplay(Share(LevelManager::Score));
}

void ProgressBarScript::InitBar() {
    PrepareStars();
    ResetBar();
}

void ProgressBarScript::PrepareStars() const {
    const float width = slider->node().Size().x;
    // The last star is left out and keeps its place from the scene.
    for (int star = 1; star < std::ssize(stars); ++star) {
        const float share = Clamp01(Share(LevelManager::Instance->levelData.StarScore(star)));
        // Positions count from the bar's middle: on a width of 400 a share of 0.25 gives 100 - 200
        // = -100.
        stars[star - 1]->SetAnchoredPosition({width * share - width / 2, stars[star - 1]->AnchoredPosition().y});
    }
}

void ProgressBarScript::UpdateDisplay(float x) {
    slider->fill = Clamp01(x);
    CheckStars();
}

void ProgressBarScript::CheckStars() const {
    for (int star = 1; star <= std::ssize(stars); ++star) {
        // Depends on the score and not on the fill, so ResetBar does not by itself put out a star.
        stars[star - 1]->Child(0).SetActive(LevelManager::Score >= LevelManager::Instance->levelData.StarScore(star));
    }
}

void ProgressBarScript::AddValue(float x) {
    UpdateDisplay(slider->fill + x);
}

bool ProgressBarScript::IsFull() {
    const bool full = slider->fill >= 1;
    if (full) ResetBar();
    return full;
}

}  // namespace egg_match
