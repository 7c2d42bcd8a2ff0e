#pragma once

#include <map>

#include "framework/core/scene_singleton.h"

class FactoryInfo;
class FactoryView;
class FloorView;

/// Shows the current factory, slides between neighbours, and turns the economy's messages into calls on the views.
/// It keeps no game state, so the scene can be thrown away and rebuilt at any time.
class FactoryCtrl : public SceneSingleton<FactoryCtrl> {
public:
    void Init();
    void OnDestroy() override { ClearMsg(); }
    /// Rebuilds the scene from the model; nothing before `Init`.
    void ResetAll();

    /// Made on the first request; empty when the factory or its model is missing.
    Handle<FactoryView> GetView(int factoryID, FactoryInfo* info = nullptr);
    /// The current factory's view, when it has been made.
    Handle<FactoryView> FindCurView() const;
    /// A floor of the current factory, when it is being shown.
    Handle<FloorView> FindFloorView(int floorID) const;

    /// An arrow: goes to the neighbouring factory, or leaves the portal.
    void NextFactor(bool right);
    /// Travels to the neighbouring world, or shows its portal while it is locked. Nothing when there is no such world.
    void ShowPortal(bool right);
    /// Shows that portal alone; the empty name hides them all.
    void SetPortal(const std::string& nameKey);
    void ShowFactory(bool show);

    bool inChange = false;                // a slide is running
    static inline bool inPortal = false;  // a locked world's portal is shown in place of a factory

private:
    void InitFactory();
    void InitMsg();
    void ClearMsg();

    Handle<FactoryView> FindView(int factoryID) const;
    void RemoveView(int factoryID);
    void LeavePortal();
    void MoveComplete();

    void RefreshUI();
    void FactoryCoinChange(int factoryID);
    void FactoryCoinCollect();
    Handle<FloorView> RefreshFloors(int factoryID, int floorID);
    void FloorUpgrade(int factoryID, int floorID);
    void FloorPrestigeUpgrade(int factoryID, int floorID);
    void ProductProgress(int floorID, int index, float progress, bool isBigProduct);
    void FloorAccChange(int floorID);
    void FloorEarn(int floorID, double gain);
    void SpeedBoostOpen();
    void WorldChange();
    void MgrCardCountChange();
    void ShowMgrCardGuide(bool show);
    void FeaturesRefresh();
    void FactoryStepUpgrade(int factoryID);
    void SpawnRandomEgg();
    void RefreshAnimal(int floorID);
    void MiniGameStart(bool entering) { ShowFactory(!entering); }
    void ConveyorSkinChange();

    std::map<int, Handle<FactoryView>> viewDic;
    std::map<std::string, Handle<Node>> portalDic;
    bool isInit = false;
    bool changeWorldAnim = false;  // the coming world change slides
    int lastFactoryID = 0;         // the factory that it slides from
};
