/*
 * Gives the event scenes their common helpers: swapping the main screen's windows, testing whether
 * something lies over the event, borrowing animal models and effects from the pool, and finding
 * two equal animals. TakeAnimal and ReturnAnimal belong together, since what one changes on a
 * pooled model the other puts back.
 */
#include "events/shared/event_scene.h"

#include "engine/anim/animator.h"
#include "engine/core/enum_names.h"
#include "events/windows/merge_game_guide_window.h"
#include "framework/pool/object_pool.h"
#include "framework/time/time_delay_ctrl.h"
#include "framework/tools/tool_mgr.h"
#include "framework/ui/ui_root_two_d.h"
#include "services/ads/zt_ad_mgr.h"
#include "windows/hud/main_window.h"
#include "windows/hud/top_data_window.h"

namespace event_scene {

void SwapHud(const std::string& eventWindow, bool show) {
    if (show) {
        WindowMgr::OpenWindow(eventWindow);
        WindowMgr::CloseWindow<MainWindow>();
        WindowMgr::CloseWindow<TopDataWindow>();
    } else {
        WindowMgr::CloseWindow(eventWindow);
        WindowMgr::OpenWindow<MainWindow>();
        WindowMgr::OpenWindow<TopDataWindow>();
    }
}

bool IsCovered() {
    // Counts the event's own window as open, plus the tutorial's if it is there; one window more
    // means that the event is covered.
    const std::size_t ownWindows = WindowMgr::IsOpen<MergeGameGuideWindow>() ? 2 : 1;
    return WindowMgr::OpenList().size() > ownWindows || ZTAdMgr::Instance().AdTakesPresses();
}

Vec3 WorldToUI(Vec3 worldPos, const Camera& camera) {
    return UIRootTwoD::Instance().systemCanvas->LocalToWorld(ToolMgr::WorldPosToUI(worldPos, camera));
}

std::string ModelName(AnimalType type, int animalID) {
    return Format("{0}_{1}", EnumName(type), animalID);
}

Handle<Node> TakeAnimal(std::string_view path, std::string_view name, Node& parent) {
    Handle<Node> model = ObjectPool::Get(path, name, parent);
    if (!model) return {};
    // A pooled model can still carry a tween, scale or animator speed from its last use, so each
    // is cleared here. The shadow must exist under the first child, while "char" may be missing.
    Tween::KillAll(model);
    model->SetLocalScale(1);
    model->Child(0).At("shadow/shadowSprite").SetActive(true);
    if (const Handle<Node> keeper = model->Child(0).Find("char")) keeper->SetActive(false);
    AnimatorOf(*model).Rebind();
    AnimatorOf(*model).speed = 1;
    return model;
}

Animator& AnimatorOf(const Node& model) {
    // The model must have an Animator somewhere below it, as the result is dereferenced unchecked.
    return *model.FindBelow<Animator>();
}

void ReturnAnimal(Handle<Node>& model) {
    if (!model) return;
    // Stops tweens before the scale is set, so that none goes on changing a model that is back in
    // the pool.
    Tween::KillAll(model);
    model->SetLocalScale(1);
    AnimatorOf(*model).speed = 1;
    ObjectPool::Recycle(*model);
    if (const Handle<Node> keeper = model->Child(0).Find("char")) keeper->SetActive(true);
    model = nullptr;
}

void PlayFx(std::string_view name, Node& parent, float time, Vec3 offset) {
    const Handle<Node> fx = ObjectPool::Get("Particle", name, parent);
    if (!fx) return;
    fx->SetLocalPosition(offset);
    TimeDelayCtrl::AddDelay(time, fx, [fx] { ObjectPool::Recycle(*fx); });
}

std::optional<std::pair<std::size_t, std::size_t>> FirstPair(std::span<const int> ids) {
    for (std::size_t first = 0; first < ids.size(); ++first) {
        for (std::size_t second = first + 1; second < ids.size(); ++second) {
            // For 0, 4, 7, 4, 7 the result is places 1 and 3: the outer loop reaches 4 before 7,
            // and the empty place 0 is passed over.
            if (ids[first] != 0 && ids[first] == ids[second]) return std::pair(first, second);
        }
    }
    return {};
}

}  // namespace event_scene
