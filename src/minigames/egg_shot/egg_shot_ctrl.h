#pragma once

#include <deque>

#include "framework/core/scene_singleton.h"
#include "minigames/egg_shot/map/egg_shot_map_view.h"

namespace EggShot {

class EggShotFightView;
class RefEggShotLevel;

/// Shows the level map in place of the farm, and switches between the map and a battle.
class EggShotCtrl : public SceneSingleton<EggShotCtrl> {
public:
    static constexpr int perShotEgg = 6;
    static constexpr float fireFlyTime = 1.5f;   // seconds of camera travel during a volley
    static constexpr float breakFlyTime = 1.5f;  // seconds of flight for knocked-off chickens and debris

    void Show(bool start);
    /// Finds the next level and puts the camera there; unless `isInit`, the markers are made anew.
    void RefreshMap(bool isInit);
    void StartFight(bool start, const RefEggShotLevel* refLevel);
    void OnFrame() override;

    /// The launch velocity that climbs `height` above the start and comes down on the end.
    static Vec3 GetTargetForce(Vec3 start, Vec3 end, float height);
    /// Up and away from the explosion, with one bounce.
    static std::vector<Vec3> GetBreakPath(Vec3 startPos, Vec3 explodePos, float forwardMul);

    Handle<Camera> m_camera;
    Handle<EggShotFightView> fightView;
    Handle<Node> mapChiceknGO;

    // Taken on entry.
    int playerMaxLv = 0;
    std::vector<int> playerTeam;

private:
    void Init();
    void ResetMapView();
    void CheckShow() { curMapView->CheckShow(targetPos.z); }
    void RefreshChickenPos(bool isInit);
    void Drag();

    Handle<Node> mapGo;
    std::deque<EggShotMapView> mapViewList;
    EggShotMapView* curMapView = nullptr;
    EggShotMapLevelView* curLevelView = nullptr;

    Handle<Animator> animChicken;
    Vec3 chickenPos{0};

    Vec3 defaultCameraPos{0}, lastPos{0}, targetPos{0};
    float minZ = 0, maxZ = 0;  // added to the default z
    Vec2 firstInputPos{0};
    bool isDragging = false;
};

}  // namespace EggShot
