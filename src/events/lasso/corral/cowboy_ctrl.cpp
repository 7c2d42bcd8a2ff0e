/*
 * Builds the Cowboy scene on the first Show and afterwards only switches it on and off. Showing
 * refreshes the factory; hiding also closes the golden window, and both swap the HUD. UseNoose
 * sets a flag and hands the factory a callback, which clears the flag and sends out the animal's
 * id.
 */
#include "events/lasso/corral/cowboy_ctrl.h"

#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "events/lasso/corral/factory_view.h"
#include "events/lasso/cowboy_mgr.h"
#include "events/lasso/screens/cowboy_golden_window.h"
#include "events/shared/event_scene.h"
#include "framework/core/send.h"
#include "framework/pool/object_pool.h"

namespace Cowboy {

namespace {
constexpr Vec3 scenePos{0, 0, -500};  // out of sight of every other scene
constexpr float tabletAspect = 0.7f, tabletView = 32, phoneView = 35;
}  // namespace

void CowboyCtrl::Show(bool show) {
    if (!isInit) Init();
    SetActive(show);
    if (show) {
        curFactory->RefreshCow();
    } else {
        // The callback may not have come yet, so hiding clears the flag as well.
        inUseNoose = false;
        curFactory->HideAll();
        WindowMgr::CloseWindow<CowboyGoldenWindow>();
    }
    event_scene::SwapHud("CowboyWindow", show);
}

void CowboyCtrl::UseNoose() {
    inUseNoose = true;
    curFactory->UseNoose([this](int animalID) { UseNooseSuccess(animalID); });
}

void CowboyCtrl::Init() {
    isInit = true;
    node().SetPosition(scenePos);
    m_camera = ObjectPool::Get("Cowboy", "CowboyCamera", node())->Get<Camera>("Main Camera");
    // An aspect of 0.75 gets a field of view of 32, one of 0.5 gets 35.
    m_camera->fieldOfView = Screen::Aspect() > tabletAspect ? tabletView : phoneView;
    curFactory = ObjectPool::Get("Cowboy/Factory", "Factory_Cowboy", node())->GetOrAdd<FactoryView>();
    // The factory info is dereferenced here, so it must be set before the first Show.
    curFactory->Init(*CowboyMgr::Instance().curFactoryInfo);
}

void CowboyCtrl::UseNooseSuccess(int animalID) {
    inUseNoose = false;
    Send::SendMsg<SendType::CBUseNoose>(animalID);
}

}  // namespace Cowboy
