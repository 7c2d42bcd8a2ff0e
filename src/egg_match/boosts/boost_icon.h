#pragma once

#include "egg_match/level/m3_types.h"
#include "egg_match/prelude.h"

namespace egg_match {

/// One button of the boost bar, with its stock or a plus sign.
class BoostIcon : public Component {
public:
    void Load(const Element& element) override { element.Read("type", type); }
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

    /// Stocks stay on the device: they are read through `LocalSave` without joining the cloud save.
    static int BoostCount(M3BoostType type);
    static void AddBoostCount(M3BoostType type, int delta);

    void ShowPlus(bool show) const;
    void LockBoost() const;
    void UnLockBoost() const;
    bool IsLocked() const;
    void ShowArmed() const;

    M3BoostType type = M3BoostType::None;

private:
    void ActivateBoost();
    void Refresh() const;
};

}  // namespace egg_match
