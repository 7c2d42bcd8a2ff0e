#pragma once

#include "framework/prelude.h"

namespace engine {
class RigidBody;
}

namespace GoldEggFactory {

class GoldEggFloorView;
class GoldEggProductInfo;

/// An egg that turns into a coin on a floor's line, or a coin that rolls down the chute.
class GoldEggProductView : public Tracked {
public:
    static constexpr const char* eggName = "Egg_22";
    static constexpr float eggScale = 2;

    /// For the chute.
    GoldEggProductView() = default;
    /// For that floor's egg record `index`.
    GoldEggProductView(GoldEggFloorView& floor, int index);

    /// At 1 the coin is handed over to the chute.
    void SetProgress(float progress);
    /// Drops the coin from its line onto the chute.
    void SetFinish(Node& coin);
    void m_Update();
    /// Gives its object back to the pool.
    void HideAll();

    Handle<Node> go;
    double curGain = 0;

private:
    static constexpr float speed = 1.75f;    // down the chute, in units a second
    static constexpr float moveTime = 0.5f;  // seconds of the drop

    void GetEgg();
    void GetCoin();
    void SetGo(Handle<Node> object);

    GoldEggFloorView* floorView = nullptr;
    const GoldEggProductInfo* productInfo = nullptr;
    Handle<RigidBody> m_rig;
    bool changeCoin = false;
    bool run = false;
};

}  // namespace GoldEggFactory
