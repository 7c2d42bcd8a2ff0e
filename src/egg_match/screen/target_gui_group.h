#pragma once

#include "egg_match/prelude.h"

namespace egg_match {

/// The goals panel: what the level asks for, and one slot for each of its targets.
class TargetGUIGroup : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Draws a panel that has only two slots together.
    void SetPadding() const;

private:
    void ClearTargets();
    void DisableImages();
    void SetTargets();
    void SetDescription(const std::string& key);
    void SetMargins(float left, float right) const;
};

}  // namespace egg_match
