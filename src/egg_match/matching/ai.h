#pragma once

#include "egg_match/matching/combine.h"
#include "egg_match/matching/move_finder.h"
#include "egg_match/prelude.h"

namespace egg_match {

class IColorableComponent;

/// Wiggles the pieces of a possible move while the player waits, and asks for a reshuffle when there is none.
class AI : public Component {
public:
    static inline Handle<AI> Instance;

    void Load(const Element& element) override;
    void OnCreate() override { Instance = *this; }

    void Init();
    /// Starts the search afresh.
    void CheckPossibleCombines();
    std::optional<Hint> FindHint() const;
    /// The first two-by-two block of one colour.
    static std::optional<Combine> GetMarmaladeCombines(const FieldBoard& field);

    bool autoPlay = false;  // makes the hinted moves itself
    bool allowShowTip = false;

private:
    Routine Search();
    Routine showTip(Hint hint);

    Handle<IColorableComponent> itemSprites;
    RoutineHandle search;
    bool changeTipAI = false;  // skips colours at random, so that playing by itself is not stuck on one move
};

}  // namespace egg_match
