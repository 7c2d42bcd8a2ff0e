#pragma once

#include <list>

#include "engine/scene/component.h"
#include "events/merge/scene/product_view.h"

namespace MergeGame {

/// Carries finished eggs to the carton and sends full cartons off. It is only a picture: the eggs are paid already.
class CollectingBelt : public Component {
public:
    /// It stands on the factory's own node.
    void OnCreate() override;
    void OnFrame() override;

    void ProductFinish(Node& go);
    void HideAll();

private:
    void RecycleAction(Node& go);
    void ShowBoxEgg(Node& go);
    void BaleBox();
    void CleanBoxEgg();
    void RecycleProductGo(Node& go);

    Handle<Node> baseBox;
    Handle<Animator> animBaseBox;
    std::vector<Handle<Node>> boxEggList;
    Vec3 boxScale{1};
    int eggCount = 0;
    float curBoxEggTime = 0;  // until the carton takes another egg
    std::list<ProductView> inUse, productPool;
};

}  // namespace MergeGame
