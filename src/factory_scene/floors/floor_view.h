#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"
#include "factory_scene/products/product_view.h"
#include "framework/prelude.h"
#include "framework/shared_enums.h"

namespace engine {
class Model;
class SpriteRenderer;
}  // namespace engine
class FactoryView;
class FloorInfo;
class FloorUI;
class FxEarnProxy;
class MgrSkillFxProxy;

/// One open floor on screen: its animal, its line, the products on it and its board. Pooled, and rebuilt from the
/// model.
class FloorView : public Component {
public:
    /// With `init` false the floor has just been unlocked: it waits for the camera and then builds itself up.
    virtual void Init(FactoryView& view, FloorInfo& info, bool init);
    virtual void Refresh(bool init);
    virtual void Produce();
    /// Clears away the products and pop-ups.
    virtual void HideAll();
    void ResetAll();

    /// `change` celebrates a new breed.
    void RefreshAnimal(bool init, bool change);
    void RefreshConveyorSkin();
    void PlayUnlockAnim(bool showNew);
    void PlayUpgradeFx();
    void ShowEarn(double gain);

    void ProductProgress(int index, float progress, bool isBigProduct);
    ProductView& GetProductView(int index);
    Vec3 GetPathPos(float progress) const;
    void RecycleProduct(const std::string& name, Vec3 position, bool isBigProduct, bool isRandomEgg) const;
    void SpawnRandomEgg() { canSpawnRandomEgg = true; }

    void RefreshUI() const;
    void RefreshMgrCard() const;
    void RefreshMgrCardFinger(bool show) const;
    void RefreshUpgradeFinger() const;

    Handle<FactoryView> factoryView;
    FloorInfo* floorInfo = nullptr;
    int floorID = 0;  // its slot, 1 to 10
    AnimalType productViewType = AnimalType::Chicken;
    int productID = 0;
    Handle<Node> animalPoint, animal;

protected:
    /// Just after `animal` has come from the pool, and just before it goes back.
    virtual void BindAnimal();
    virtual void UnbindAnimal() {}

    Handle<Animator> animAnimal;

private:
    void Bind();
    void RecycleAnimal();
    void RefreshRarity() const;
    void ShowStepModel(bool isInit);
    /// Stops production for a jump of joy.
    void Celebrate() const;

    void StopLineAnim() const;
    void ShowAnimal(bool showNew);
    void SetTouchMask(bool show);

    Handle<FxEarnProxy> GetFxEarn();
    void RecycleFxEarn(FxEarnProxy& fx);
    void PlayFx(std::string_view fxName, Vec3 position) const;

    Handle<FloorUI> floorUI;
    Handle<Animator> animFloor;
    std::vector<Handle<Node>> stepModelList;
    std::vector<Handle<Model>> conveyorMrList;
    Handle<Node> curStepModel;
    bool isStepUp = false;  // the next upgrade effect is the grand one
    int curLv = 0;          // the level whose upgrade effect has been played

    float unlockAnimTime = 1;
    std::unique_ptr<Tracked> unlocking;  // owns the steps of the unlock show, so that a reset can call it off
    bool masksTouches = false;

    Handle<Node> startPoint, targetPoint;
    std::map<int, ProductView> productDic;
    bool canSpawnRandomEgg = false;

    Handle<Node> animEarn;
    std::vector<Handle<FxEarnProxy>> fxEarnPool, fxWaitUsePool;
    Handle<FxEarnProxy> lastEarn;  // the newest pop-up
    Handle<MgrSkillFxProxy> psProductSpeed, psConveyorSpeed;
    Handle<SpriteRenderer> srRare;
};
