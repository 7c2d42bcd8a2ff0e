#pragma once

#include "engine/scene/component.h"
#include "framework/core/subscriptions.h"
#include "framework/prelude.h"

namespace MergeGame {

class FactoryInfo;
class FloorInfo;

/// The panel on the first locked floor: sells its permit, counts the build down and hands over the new line. It
/// follows the coins and takes presses while it is shown.
class FactoryUI : public Component, public Subscriptions {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopListening(); }
    void OnFrame() override;
    /// Nothing until it has its factory.
    void RefreshUI();

    FactoryInfo* factoryInfo = nullptr;

private:
    void RefreshUnlock();
    void RefreshCover();
    void ShowPermit(std::string_view titleKey, double price);
    bool CanTakeFloor() const;
    void TryUnlock();
    void OnADClick();
    void SuccessAD();

    Handle<Node> TimeLock, BuildingPermit, BuildingPermitPending;
    Handle<Button> btnBuilding, btnAD;
    Handle<Label> txtTitle, txtCost, txtTime;
    FloorInfo* lockFloor = nullptr;
    float curTime = 0;
};

}  // namespace MergeGame
