/*
 * Keeps a label in step with the level by writing it anew on load, twice a second and, on the node
 * named "Limit", after each tick of the clock. The node's name selects the value in UpdateText.
 * The clock does more than display: it lowers the level's own limit and can trigger the check for
 * a win or loss.
 */
#include "egg_match/screen/counter.h"

#include "egg_match/turn/level_manager.h"
#include "engine/ui/label.h"
#include "framework/save/local_save.h"
#include "framework/settings/ref_language.h"

namespace egg_match {
namespace {

constexpr int fewMoves = 5;
constexpr Color fewMovesColor{1, 0.5176471f, 0.8705882f};
constexpr float clockScale = 0.68f;
constexpr float refreshPeriod = 0.5f;  // seconds

int OpenLevel() {
    return LocalSave::GetInt("OpenLevel", 0);
}

}  // namespace

void Counter_::OnCreate() {
    txt = Get<Label>();
    LevelManager::OnLevelLoaded.Add(this, &Counter_::UpdateText);
}

void Counter_::OnEnable() {
    StartRoutine(UpdateRare());
    if (node().name == "Limit") StartRoutine(TimeTick());
}

void Counter_::UpdateText() {
    // The periodic refresh can come before a level is ready; the label then keeps its text.
    if (!LevelManager::Instance || !LevelManager::Instance->levelLoaded) return;
    const LevelData& level = LevelManager::Instance->levelData;
    const std::string& name = node().name;
    if (name == "Score") {
        txt->SetText(NumberText(LevelManager::Score));
    } else if (name == "Limit") {
        ShowLimit();
    } else if (name == "TargetScore") {
        txt->SetText(NumberText(level.star1));
    } else if (name == "BestScore") {
        txt->SetText("Best score:" + NumberText(LocalSave::GetInt("Score" + std::to_string(OpenLevel()), 0)));
    } else if (name == "Level") {
        txt->SetText(NumberText(OpenLevel()));
    } else if (name == "FailedDescription") {
        // The text comes from the first target that still has something missing, and is empty when
        // none has.
        const auto open =
            std::ranges::find_if(level.TargetCounters, [](const TargetCounter& counter) { return counter.count > 0; });
        txt->SetText(open != level.TargetCounters.end() ? RefLanguage::GetValue(open->targetLevel.failed) : "");
    }
}

void Counter_::ShowLimit() {
    const LevelData& level = LevelManager::Instance->levelData;
    // The clock can take the limit below zero, which should not be shown.
    const int limit = std::max(level.limit, 0);
    // A timed limit is in seconds: 125 becomes "02:05".
    txt->SetText(level.IsTimed() ? Format("{0:00}:{1:00}", limit / 60, limit % 60) : NumberText(limit));
    txt->color = !level.IsTimed() && limit <= fewMoves ? fewMovesColor : palette::white;
    node().SetLocalScale(level.IsTimed() ? clockScale : 1);
}

Routine Counter_::UpdateRare() {
    while (true) {
        UpdateText();
        co_await Seconds(refreshPeriod);
    }
}

Routine Counter_::TimeTick() {
    while (true) {
        // Waiting first gives the player the whole first second.
        co_await Seconds(1);
        LevelManager& manager = *LevelManager::Instance;
        if (manager.gameStatus != M3GameState::Playing || !manager.levelData.IsTimed()) continue;
        --manager.levelData.limit;
        // While dragging is blocked the time runs on but the check is put off to a later tick, so
        // the limit may pass zero in between.
        if (!manager.DragBlocked()) manager.CheckWinLose();
        UpdateText();
    }
}

}  // namespace egg_match
