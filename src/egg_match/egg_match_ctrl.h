#pragma once

#include <vector>

#include "egg_match/prelude.h"
#include "framework/core/scene_singleton.h"
#include "framework/save/zt_values.h"

namespace egg_match {
class Item;
class Match3GameWindow;
}  // namespace egg_match

/// Ties the match-3 to the main game: the chances to play, the choice of level, the coins that matches earn, the hand
/// of the first level, and the advertisements.
class EggMatchCtrl : public SceneSingleton<EggMatchCtrl> {
public:
    static constexpr int maxLevel = 100;
    static constexpr int maxChance = 3;
    static constexpr int retryMoves = 5;   // also the turns added to every time bomb
    static constexpr int retryTimer = 30;  // seconds

    void Init();
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }
    void OnFrame() override;

    /// Enters the next level, or returns to the main game. Leaving pays nothing by itself.
    void StartMatch(bool start);
    /// Continues a lost level, and gives its chance back.
    void Retry();
    void ShowInter();

    /// Counts up without end; the stored levels repeat.
    int Level() const { return m_level.Value(); }
    int PassLevel() const { return m_passLevel.Value(); }
    int MatchChance() const { return m_matchChance.Value(); }
    int GetCurLevelID() const;
    /// Moves on by one level when the present one cannot be played.
    bool CheckLevelCanUse();

    /// Coins count double up to `LimitGain`, and a tenth beyond it.
    void AddGain(double add);
    float GetMul() const;
    double LimitGain() const;
    void CollectGain(float mul);

    double gainGold = 0;  // earned in this visit, and not yet paid

private:
    void SetLevel(int value) { m_level.SetValue(value); }
    void SetPassLevel(int value) { m_passLevel.SetValue(value); }
    void SetMatchChance(int value);
    void AddEggMatchChance(int chances);

    void CreateScene();
    void DestroyScene();
    void StartLevel();
    void OnInterClose();
    void DelayLoadTutorial();
    void ShowTutorial(bool show);

    void OnPlaying();
    void OnStartPlay();
    void OnMatch(Vec3 position);
    void OnTurnEnd();
    void OnWin();
    void OnLose();

    ZTInt m_level{1}, m_passLevel, m_matchChance;

    Handle<Node> eggMatchGo;
    Handle<egg_match::Match3GameWindow> window;

    float curTime = 0;  // seconds without a touch
    bool adPause = false;

    bool hasShowTutorial = false;
    std::vector<Handle<egg_match::Item>> tutorialItems;
    Tween tweenerHand;
};
