#pragma once

#include <map>

#include "engine/scene/component.h"
#include "events/merge/scene/product_view.h"

class FxEarnProxy;

namespace MergeGame {

class FactoryView;
class FloorInfo;

/// One open line: its chicken with a level badge, its income and its eggs.
class FloorView : public Component {
public:
    void OnCreate() override;
    /// Without `init` the line builds itself up before the player's eyes.
    void Init(FactoryView& factory, FloorInfo& info, bool init);

    void RefreshAnimal(bool init, bool showFx);
    void Refresh();
    void RefreshUI();
    Vec3 AnimalPosition() const { return animalPoint->Position(); }

    void ProductProgress(int index, int productID, float progress);
    Vec3 GetPathPos(float progress) const;
    void RecycleProduct(Node& go, double gain);

    /// Lifts the chicken off the floor, which reads empty until `ResetCard` or `ChangeNewAnimal`.
    Handle<Node> SelectAnimal(int& id);
    void ResetCard(int id);
    void ChangeNewAnimal(int id, bool isMerge);

    void HideAll();
    void Reset();

    FloorInfo* floorInfo = nullptr;

private:
    void ShowAnimalFx(bool isMerge);
    void ShowEarn(double gain);

    Handle<FactoryView> factoryView;
    Handle<Animator> animFloor;
    Handle<Node> animalPoint, animEarn, startPoint, targetPoint, floorUITr, gradeTr;
    Handle<Label> txtSecondIncome, txtGrade;

    int animalID = 0;  // of the model that is shown
    Handle<Node> animalTr;
    bool incomeShown = false;
    Tween incomeTween, animalTween;
    std::map<int, ProductView> spawnProductDic;
    std::vector<Handle<FxEarnProxy>> fxEarnPool, fxWaitUsePool;
};

}  // namespace MergeGame
