#pragma once

#include "egg_match/prelude.h"
#include "egg_match/targets/target_container.h"

namespace egg_match {

class Item;
class LevelData;
class Square;

/// Counts what is still missing for one target. Collected things fly to the target display before they count.
class TargetCounter {
public:
    TargetCounter(const TargetContainer& kind, const TargetObject& entry, const LevelData& level);

    /// With `game` the number to show; without, a fresh count from the boards.
    int GetCount(bool game);
    /// Recounts the blocks of all boards (`subLevel` 0) or of the one in play.
    int GetCountForSquares(int subLevel);
    bool IsTotalTargetReached() { return GetCountForSquares(0) < 1; }
    bool IsTargetReachedSublevel();
    bool IsStars() const { return targetLevel.name == "Stars"; }
    bool Counts(Sprite sprite) const;

    void CheckTarget(const std::vector<Item*>& items);
    void CheckTarget(const std::vector<Square*>& squares);
    /// Collects this target's ingredients that stand at the end of their line.
    void CheckBottom();
    /// Brings a `Stars` target up to date with the score.
    void CheckScore();
    void changeCount(int delta);
    void BindGUI(Node& display) { TargetGui = display; }

    /// How many of this target's pieces are on the board in play.
    int CountItemsOnBoard() const;
    int CountInFlight() const;

    TargetContainer targetLevel;
    std::string targetTemplate;
    M3CollectingTypes collectingAction;
    int count;
    int Savecount;  // the count at the start
    int preCount;
    int countALlsquares = 0;
    int color = -1;

    std::vector<Sprite> extraObjects;  // what its pieces and blocks show
    Sprite extraObject;                // its icon
    Handle<Node> TargetGui;
    bool NotFinishUntilMoveOut;
    bool showScores = false;

private:
    void OnCheckTarget(const Node& source, int hashCode, Sprite sprite);
    void Spread(const std::vector<Square*>& squares);
    int GetSquareTargetCount(int subLevel) const;
    int GetSquareSpreadCount(int subLevel);
};

}  // namespace egg_match
