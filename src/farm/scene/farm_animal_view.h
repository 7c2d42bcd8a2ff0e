#pragma once

#include <deque>

#include "farm/scene/farm_animal_model_view.h"

class FarmAnimalInfo;
class FarmCharAIProxy;
class FarmView;
enum class ADType;

/// A pen in the scene: its animals, its button, and the bar and countdown of pens that are collected by hand.
class FarmAnimalView : public Tracked {
public:
    FarmAnimalView(FarmView& view, AnimalType animal, const Node& group);
    void SetUI(const Node& ui);
    void SetData(FarmAnimalInfo& info);
    void Refresh();
    void m_Update();

    /// Built, and not claimed by a farmer.
    bool CanUse() const;
    /// A farmer claims or frees the pen.
    void Use(Handle<FarmCharAIProxy> farmer, bool use);
    /// Any animal whose produce is ready, or null.
    FarmAnimalModelView* GetCanUseAnimal();

    void CollectEffect();

    const AnimalType type;
    FarmAnimalInfo* animalInfo = nullptr;

private:
    static constexpr float refreshTime = 1;           // seconds
    static constexpr float maxReadyCollectTime = 15;  // seconds between two animals' produce

    void RefreshAnimal();
    void RefreshProgress();
    void RefreshCountdown(float progress);
    void ReadyCollect();

    void OnCollectClick();
    void OnUpgradeClick();
    void OnADClick();
    void OnSkipBuildingClick();
    void WatchAD(ADType placement);
    void SuccessAD();

    FarmView& farmView;
    std::deque<FarmAnimalModelView> animalList;

    Handle<Node> getMoneyUI, buildingUI, imgIconBuild, imgIconUpgrade;
    Handle<Button> btnCollect, btnUpgrade, btnAD;
    Handle<Label> txtCash, txtCost, txtBuildingTime;
    Handle<Image> imgFill, imgBuildingFill;
    Handle<Animator> animMoney;

    Handle<FarmCharAIProxy> aiProxy;
    bool canUse = true;
    float collectProgress = 0;
    float curTime = 0;
    float curReadyCollectTime = maxReadyCollectTime;
};
