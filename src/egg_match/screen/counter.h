#pragma once

#include "egg_match/prelude.h"

namespace egg_match {

/// A label that shows the value of the level that its node is named after: "Score", "Limit", "FailedDescription",
/// "TargetScore", "BestScore" or "Level". The one named "Limit" also runs the clock of a timed level.
class Counter_ : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;

private:
    void UpdateText();
    void ShowLimit();
    Routine UpdateRare();
    Routine TimeTick();

    Handle<Label> txt;
};

}  // namespace egg_match
