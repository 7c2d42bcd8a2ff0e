#pragma once

#include "engine/scene/node.h"
#include "framework/prelude.h"
#include "framework/shared_enums.h"

/// One animal of a pen, and its produce: an egg behind a hen, a fleece on a sheep, nothing to see on a cow.
class FarmAnimalModelView {
public:
    FarmAnimalModelView(AnimalType animal, Node& model);

    void Show(bool show) { tr->SetActive(show); }
    /// In its pen, with nothing ready.
    bool CanUse() const { return tr->ActiveSelf() && !isReadyCollect; }
    void ReadyCollect();
    /// Takes the produce away.
    void Reset();
    /// What a farmer turns to.
    Vec3 GetCollectPos() const;

    Handle<Node> tr;
    bool isReadyCollect = false;

private:
    void LayEgg();

    AnimalType type;
    int productID;
    Handle<Animator> animAnimal;
    Handle<Node> eggTr;  // none before the first egg
    std::vector<Handle<Node>> woolList;
};
