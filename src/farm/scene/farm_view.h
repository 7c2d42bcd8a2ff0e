#pragma once

#include <deque>

#include "engine/anim/tween.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "farm/scene/farm_animal_view.h"
#include "farm/scene/farm_building_view.h"
#include "farm/scene/farm_decoration_lock_ui.h"
#include "farm/scene/farm_decoration_view.h"

class BaseMiniGameCtrl;
class FarmAICtrl;
class FarmInfo;

/// Binds a farm to its scene, pans the camera and keeps the pile of takings. It runs on while the scene is hidden.
class FarmView : public Component {
public:
    void Init(FarmInfo& info);
    void OnFrame() override;

    void Show(bool show);
    void ShowCamera(bool show);
    void Refresh();
    /// Slides the camera, at its present height, until it looks at the point.
    void CameraLookAt(Vec3 point);

    /// Adds a farmer's sale to the pile.
    void AddReward(double cash, double diamond);

    /// Any built pen that no farmer has claimed, or null.
    FarmAnimalView* GetCanUseAnimalView();
    FarmAnimalView* GetAnimalView(const FarmAnimalInfo* animalInfo);

    void OpenMiniGame(AnimalType type);
    Handle<BaseMiniGameCtrl> GetMiniGame(AnimalType type);

    FarmDecorationLockUI& GetDecorationLockUI();
    void RecycleDecorationLockUI(FarmDecorationLockUI& lockUI);

    FarmInfo* farmInfo = nullptr;
    Handle<Camera> m_camera;
    Handle<Node> salePoint;
    Handle<FarmAICtrl> aiCtrl;

private:
    void InitBuildings();
    void InitAnimals();
    void InitFarmers();
    void InitDecorations();
    void InitPile();
    void PanCamera();
    /// Fades out the boards that reach up behind the top bar, and lets presses through them, until the farm is moved
    /// to show them whole.
    void HideBoardsBehindTopBar();
    /// Moves the camera, within its bounds, to the place nearest where it stands at which the farm window's buttons
    /// and the top bar cover no board that is drawn, and the screen cuts none, without hiding more of them behind
    /// the top bar.
    void ClearBoardsOfWindow();
    void RefreshRewardModel(bool init);
    void OnCollectClick() { Collect(); }
    void Collect();

    Handle<Node> farmSceneTr;
    std::deque<FarmBuildingView> buildingList;
    std::deque<FarmAnimalView> animalViewList;
    std::deque<FarmDecorationView> decorationViewList;
    OrderedMap<AnimalType, Handle<BaseMiniGameCtrl>> miniGameDic;

    Handle<Node> DecorationLockUITemplate;
    std::deque<FarmDecorationLockUI> allLockUIs;
    std::deque<FarmDecorationLockUI*> lockUIList;  // the idle ones

    Vec2 firstInputPos{0};
    Vec3 lastPos{0}, targetPos{0}, velocity{0};
    bool dragging = false;
    bool clearOnOpen = false;  // shown, and the farm window's buttons not yet looked at
    Tween tweenerCamera;

    std::vector<Handle<Node>> cashModelList, diamondModeList;
    Handle<Button> btnCollect;
    Handle<Label> txtRewardCash, txtRewardDiamond;
    double rewardCash = 0, rewardDiamond = 0;
};
