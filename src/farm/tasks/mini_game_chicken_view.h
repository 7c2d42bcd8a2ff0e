#pragma once

#include "framework/pool/point_data.h"

class MiniGameChickenCtrl;
namespace engine {
class SteeringAgent;
}

enum class MiniGameChickenState { Idle = 0, Walk = 1 };

/// A hen that wanders from point to point and lays as she goes.
class MiniGameChickenView : public Tracked {
public:
    MiniGameChickenView(MiniGameChickenCtrl& game, Node& slot);
    void SpawnChicken(int id);
    void m_Update();
    void TouchChicken();
    void Recycle();

    Handle<Node> tr;

private:
    void StartWalk();
    void SpawnEgg();
    /// Pauses her for a moment, unless she stands already.
    void Stop();
    void AddAgent();

    MiniGameChickenCtrl& ctrl;
    PointData defaultPoint;
    Handle<SteeringAgent> m_agent;
    Handle<Node> chickenTr, chickenShadowTr, lastTargetPoint;
    Handle<Animator> animChicken;
    MiniGameChickenState state = MiniGameChickenState::Idle;
    int curChickenID = 1;
    float curTime = 0, curSpawnTime = 0;
};
