#pragma once

#include <functional>
#include <map>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace engine {
class Model;
}
class EggBoxProxy;
class FactoryInfo;
class FactoryUI;
class FinishedProductView;
class FloorInfo;
class FloorView;

/// One factory on screen: its floors and boards, and the carton, boxes and truck that picture its uncollected coin.
class FactoryView : public Component {
public:
    void Init(FactoryInfo& info, bool zoo);
    void OnFrame() override;
    /// `action` runs only at the end of a slide.
    void Show(int preFactoryID, bool anim, std::function<void()> action = {});
    void Hide(int nextFactoryID, bool anim);
    /// Clears away everything that is on the move.
    void HideAll();
    void ResetAll(bool recycle);

    /// With `init` false, floors that have no view yet are revealed as newly unlocked.
    void RefreshFloor(bool init);
    /// Without `floorInfo`, only a view that exists.
    Handle<FloorView> GetFloorView(int floorID, FloorInfo* floorInfo = nullptr, bool init = true);
    void RefreshIncome();
    void RefreshUI();
    void RefreshConveyorSkin();
    /// The material of one part of the belts: 1 the main belt, 2 its ramps, 3 the lines.
    std::string GetConveyorMaterial(int part) const;
    void MgrCardCountChange();
    void ShowMgrCardGuide(bool show);
    /// False when there are too few floors.
    bool SpawnRandomEgg();

    // The way from the end of a line to the truck, in factory_view_delivery.cpp.
    void RecycleProduct(const std::string& name, Vec3 position, bool isBigProduct, bool isRandomEgg);
    void RecycleFinishedProduct(const FinishedProductView& view);
    void RefreshCoin(bool refreshBox);
    void CoinCollect();

    FactoryInfo* factoryInfo = nullptr;
    std::map<int, Handle<FloorView>> floorViews;  // by FloorID
    std::vector<Handle<FinishedProductView>> finishList;
    int eggCount = 0;     // products in the carton
    int curBoxCount = 0;  // boxes on the stack
    bool showCar = false;
    bool collectAnim = false;

private:
    void Bind();
    void RefreshPlots();

    void BindDelivery();
    void StopDelivery();
    Handle<FinishedProductView> GetFinishedProduct(const std::string& name, Vec3 position, float distance,
                                                   bool isBigProduct, bool isRandomEgg);
    void EggRecycleAction(Node& product);
    void ShowBoxEgg(Node& product);
    void CleanBoxEgg();
    void BaleBox();
    void ShowBox(int count);
    void BoxFlyComplete();
    Vec3 CarWaitingPos() const;

    bool showZoo = false;
    Handle<Node> zooTr, FloorParent;
    Handle<FactoryUI> factoryUI;
    Handle<FloorView> lastUnlockFloor;
    Tween tweenerMove;

    Handle<Label> txtEarn, txtCurCoin, txtStep;
    Handle<Node> imgStep;
    std::vector<Handle<Model>> conveyorMrList, extraConveyorMrList;

    Handle<Node> baseBox, eggPointsParent;
    Handle<Animator> animBaseBox;
    std::vector<Handle<Node>> boxEggList;
    float curBoxEggTime = 0;  // until the carton keeps another product
    float curFxTime = 0;

    Handle<Node> boxParent, carModel;
    std::vector<Handle<EggBoxProxy>> boxList;
    std::vector<Handle<Node>> carBoxPoints;
    Vec3 defaultCarPos{0};
    Tween tweenerCar;
};
