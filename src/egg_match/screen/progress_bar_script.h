#pragma once

#include "egg_match/prelude.h"

namespace egg_match {

/// The score bar, with a star at each of the level's three thresholds.
class ProgressBarScript : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

    void ResetBar() { UpdateDisplay(0); }
    void AddValue(float x);
    /// A full bar is emptied by asking.
    bool IsFull();

private:
    void InitBar();
    void PrepareStars() const;
    void UpdateDisplay(float x);
    void CheckStars() const;

    Handle<Image> slider;
    std::vector<Handle<Node>> stars;  // each one's first child is its lit look
};

}  // namespace egg_match
