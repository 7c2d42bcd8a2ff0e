#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "egg_match/items/item_ref.h"
#include "egg_match/level/level_data.h"
#include "egg_match/prelude.h"
#include "engine/anim/curve.h"

namespace engine {
class Camera;
}

namespace egg_match {

class AnimateItems;
class CombineManager;
class FieldBoard;
class GameBlocker;
class Item;
class Square;

/// The heart of the match-3: it holds the level, its boards and the score, takes the touches, runs each turn to its
/// end and decides win and loss.
class LevelManager : public Component {
public:
    LevelManager();
    ~LevelManager() override;

    static inline Handle<LevelManager> Instance;
    static inline int Score = 0;

    static inline Signal<> OnEnterGame, OnLevelLoaded, OnWaitForTutorial, OnPlaying, OnSublevelChanged, OnStartPlay;
    static inline Signal<> OnTurnEnd, OnCombo, OnUseBoost, OnWin, OnLose;
    static inline Signal<Vec3> OnMatch;

    void Load(const Element& element) override;
    void OnCreate() override { Instance = *this; }
    void OnFrame() override;

    /// Initialises the pool, the hints and the manager of the scene that has just been made, in this order.
    static void InitScene();
    void Init();

    // State and flow
    void SetGameStatus(M3GameState status);
    void GameStart();
    /// Decides only in `Playing`, with no turn running; a turn asks again when it ends.
    void CheckWinLose();
    void AddScore(int points);
    void CheckStars();
    /// Collects the ingredients that have reached the end of their line.
    void CheckBottom();
    /// Starts the turn loop, or makes the running one look again.
    void FindMatches();
    void FindMatchDelay();
    void delayedCall(float seconds, std::function<void()> action);
    /// Reshuffles a board that has no possible move.
    void NoMatches();
    void ReGenLevel();
    /// Leaves the board without a match. With `onlyFalling` it is not dealt again first, and touches stay blocked.
    Routine RegenMatches(bool onlyFalling);
    void UseBoost(M3BoostType type);
    static void Match(Vec3 position) { OnMatch.Emit(position); }
    /// Where a match pays its coins. One with a bonus in it has no such place: the bonus pays for itself.
    static std::optional<Vec3> CentreOfPlainMatch(const std::vector<Item*>& items);
    static M3ItemsTypes RandomStripe();

    bool TakesTouches() const { return gameStatus == M3GameState::Playing || gameStatus == M3GameState::Tutorial; }
    /// Whether a swap, a boost, a turn or a flight to the target display is under way.
    bool IsBusy() const { return IsSwitching() || findMatchesStarted || boostPending || !animateItems.empty(); }
    bool IsSwitching() const { return coSwitching.Running(); }
    void StartSwitch(Routine routine);
    bool DragBlocked() const { return dragBlocked; }
    /// A block that no accepted move follows lifts by itself after three seconds.
    void SetDragBlocked(bool blocked);
    bool StopFall() const { return !_stopFall.empty(); }

    // The board in play
    FieldBoard& field() const { return *fieldBoards.at(currentSubLevel - 1); }
    int CurrentSubLevel() const { return currentSubLevel; }
    int GetLastSubLevel() const { return static_cast<int>(fieldBoards.size()); }
    CombineManager& GetCombineManager();
    Square* GetSquare(int col, int row, bool safe = false) const;
    std::vector<Square*> GetSquaresAroundSquare(const Square& square) const;
    std::vector<Square*> GetRowSquare(int row) const;
    std::vector<Square*> GetColumnSquare(int col) const;
    std::vector<Item*> GetRow(int row) const;
    std::vector<Item*> GetColumn(int col) const;
    std::vector<Item*> GetItemsAround8(const Square& square) const;
    std::vector<Item*> GetItemsAround9(const Square& square) const;
    void StripedShow(Vec3 position, bool horizontal) const;

    static constexpr float cameraSize = 8;

    Handle<Camera> m_camera;
    int currentLevel = 1;
    LevelData levelData;
    bool levelLoaded = false;
    std::vector<Handle<FieldBoard>> fieldBoards;
    M3GameState gameStatus = M3GameState::Map;
    int stars = 0;
    int moveID = 0;  // the number of accepted moves

    int combo = 0;
    int destLoopIterations = 0;
    bool thrivingBlockDestroyed = false;
    ItemRef lastDraggedItem, lastSwitchedItem;
    std::vector<Handle<AnimateItems>> animateItems;
    std::vector<Handle<GameBlocker>> _stopFall;

    M3BoostType ActivatedBoostType = M3BoostType::None;
    // How many pieces become each bonus when the level starts.
    int BoostColorfullBomb = 0;
    int BoostPackage = 0;
    int BoostStriped = 0;
    int BoostMarmalade = 0;

    Curve fallingCurve{{0, 1}};  // half the speed of a fall, over its time
    float waitAfterFall = 0.02f;
    bool tutorialTime = false;
    bool skipWin = false;

private:
    void PrepareGame();
    bool LoadLevel(int level);
    void GenerateLevel();
    void SetPreBoosts();
    void SetCurrentSubLevel(int subLevel);
    Routine AnimateField(Vec2 destination);
    Routine IdleItemsDirection();
    Routine NoMatchesCor();
    /// Recolours the board until it has a move.
    void DealAgain();

    /// Whether the pointer went down on the board or the play screen. A press that the interface above them takes (a
    /// window, a toast, an advertisement's card) is not the game's, nor is a press that began there and goes on.
    bool PressedOnGame() const;
    void HandleTouches();
    void Touch(Item& item, Vec2 pointer);
    Item* ItemAt(Vec2 pointer) const;

    Routine FallingDown();
    /// Marks the matches that stand on a resting board; false when there are none.
    bool SweepBoard();
    void EndTurn();

    Routine PreWinAnimationsCor();
    Routine SendTrails(int count);
    Routine SetOffBonuses();
    Routine UntilWinSkipped(Routine routine);

    std::string FieldBoardTemplate, stripesEffect, winTrail;
    std::unique_ptr<CombineManager> m_combineManager;
    int currentSubLevel = 1;

    ItemRef lastTouchedItem;
    bool dragBlocked = false;
    bool boostPending = false;  // from the tap until the look for matches after it
    bool findMatchesStarted = false;
    bool checkMatchesAgain = false;
    bool turnEndDue = false;  // a turn came to rest during a pause
    bool animStarted = false;
    RoutineHandle coSwitching, resetBlock, idleDirection;
};

}  // namespace egg_match
