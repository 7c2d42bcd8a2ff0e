#pragma once

#include "framework/core/scene_singleton.h"
#include "minigames/gold_egg/gold_egg_floor_view.h"

namespace GoldEggFactory {

/// The gold-egg factory's scene: the floors, the chute, the collect button and the price board.
class GoldEggFactoryCtrl : public SceneSingleton<GoldEggFactoryCtrl> {
public:
    /// Builds the scene the first time.
    void Show(bool start);
    void Clear();
    void OnFrame() override;

    /// Takes over a coin that has reached the end of its line.
    void ProductFinish(Node& go, double gain);

    GoldEggFloorInfo* lastFloor = nullptr;  // the one on sale
    double curCoin = 0;                     // on the button: the counter without the coins that are still rolling

private:
    using ChuteView = std::unique_ptr<GoldEggProductView>;

    void Init();
    void InitMsg();
    void ClearMsg();

    void OnUnlockClick();
    void OnCollectClick();
    void GEFProductProgress(int floorID, int index, float progress);
    void GEFFloorUnlock();

    void RefreshFloor(bool init);
    void RefreshRoll(bool init);
    void RefreshCollect();
    void RefreshUI();

    GoldEggFloorView* GetFloorView(int floorID);
    ChuteView GetProductView();
    void RecycleProductGo(Node& go);
    void Retire(ChuteView view);

    Handle<Node> factoryGo, unlockUI;
    Handle<Camera> m_camera;
    Handle<Button> btnUnlock, btnCollect;
    Handle<Label> txtUnlock, txtCollect;
    Handle<Animator> animCollect;

    std::map<int, GoldEggFloorView> floorDic;
    std::vector<Handle<Node>> rollList;  // a piece of the chute for each floor
    std::vector<ChuteView> productPool;
    std::map<std::string, std::vector<ChuteView>> inUseDic;  // by the name of the object that they hold
};

}  // namespace GoldEggFactory
