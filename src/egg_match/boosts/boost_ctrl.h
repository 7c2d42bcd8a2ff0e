#pragma once

#include "egg_match/level/m3_types.h"
#include "egg_match/prelude.h"
#include "engine/render/sprite.h"

namespace egg_match {

class BoostIcon;

/// The boost bar: arms a boost, takes it from the stock once it has been used, and sells more.
class BoostCtrl : public Component {
public:
    static inline Handle<BoostCtrl> Instance;

    void OnCreate() override;

    /// Arms a boost, or disarms the one that is armed.
    void OnBoostClick(M3BoostType type);
    void OnBoostAddClick(M3BoostType type);
    static int GetADBoostCount(M3BoostType) { return 3; }
    Sprite GetIcon(M3BoostType type) const;

private:
    void OnEnterGame();
    void OnUseBoost();
    void LockBoosts() const;
    void UnLockBoosts() const;
    static void SuccessAdd(M3BoostType type);

    std::vector<Handle<BoostIcon>> boostList;
    M3BoostType curClickType = M3BoostType::None;  // the one whose use is pending
};

}  // namespace egg_match
