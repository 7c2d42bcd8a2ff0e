#pragma once

#include "engine/scene/component.h"
#include "framework/core/subscriptions.h"
#include "framework/prelude.h"

class FactoryView;
class FloorInfo;

/// The board on a factory's first locked floor (price, building permit or timer), and the step upgrade at its top.
class FactoryUI : public Component, public Subscriptions {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopListening(); }
    void OnFrame() override;

    void InitView(FactoryView& view);
    void RefreshUI();

    void OnUnlockClick() { Unlock(false); }
    void OnBuildingClick();
    void OnADClick();
    void OnSkipClick();
    void OnStepUpgradeClick();
    void OnStepDetailsClick();
    void OnCollectClick();

private:
    static constexpr float refreshTime = 1;  // seconds between updates of the timer

    void RefreshLockBoard();
    void RefreshUnlock();
    void ShowPermit(std::string_view titleKey, double price);
    void RefreshMgrCard();
    void RefreshStepPanel();

    /// `building` buys the permit, which comes without a pick of cards.
    void Unlock(bool building);
    void Upgrade(bool adSelectCard);

    Handle<FactoryView> factoryView;
    FloorInfo* lockFloor = nullptr;
    float curTime = 0;

    Handle<Node> Lock, TimeLock, BuildingPermit, BuildingPermitPending, mgrCard, stepUpgradeTr;
    Handle<Button> btnUnlock, btnBuilding, btnAD, btnSkip, btnStepUpgrade, btnStepDetails;
    Handle<Label> txtCost, txtBuildingPermit, txtBuildingCost, txtTime, txtSkipCost, txtStepMax, txtStepUpgradeCost;
};
