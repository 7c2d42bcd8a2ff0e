#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "framework/prelude.h"

namespace Cowboy {

class FactoryView;

enum class CowboyAnimalType { Normal = 0, Double = 1, Gold = 2, AD = 3 };

/// One lane of the corral, whose cow crosses it again and again until it is caught.
class FactoryAnimalPointView : public Tracked {
public:
    FactoryAnimalPointView(FactoryView& view, Node& lane, int place);

    void m_Update();
    /// Brings a cow in. An ordinary one may turn out to be special.
    void RefreshAnimal();
    void SetAnimalID(int id, bool isAD);

    /// Whether a rope thrown now would meet the cow's head at the middle line.
    bool InCatchRange() const;
    void Catch(Node& ropeTr);
    /// Lets the cow run off; the next one is of the same level.
    void Escape();
    /// Takes the cow away; `resetID` draws a new level for the next.
    void Recycle(bool resetID);
    void Reset();

    const Handle<Node> ItemGo;
    const int index;
    int curAnimalID = 1;
    CowboyAnimalType animalType = CowboyAnimalType::Normal;
    bool inCatch = false;

private:
    void DrawKind();
    Vec3 GetPos(float progress) const;
    Vec3 Facing() const;

    FactoryView& factoryView;
    Handle<Node> rootTr, coinUpTr, animalTr;
    float curTime = 0;      // into the crossing; negative while it waits for its first
    float catchOffset = 0;  // seconds by which a throw has to come before the middle of the crossing
    int dir = 1;
};

}  // namespace Cowboy
