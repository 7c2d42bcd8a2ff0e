/*
 * Builds the farm view from the pool on first need and drives it by messages. Init places the node
 * and asks for a hidden farm before it listens, so the handlers normally find a view. Show
 * requests, mini games and upgrades then go through ShowFarm and Refresh to that one view.
 */
#include "farm/scene/farm_ctrl.h"

#include "farm/model/farm_mgr.h"
#include "farm/scene/farm_view.h"
#include "farm/windows/farm_task_window.h"
#include "framework/core/send.h"
#include "framework/pool/object_pool.h"

namespace {

constexpr Vec3 farmPosition{0, 100, 0};
constexpr SendType changes[] = {SendType::CEOUpgrade, SendType::FarmAnimalUpgrade, SendType::FarmDecorationUpgrade,
                                SendType::DiamondChange};

}  // namespace

void FarmCtrl::Init() {
    node().SetPosition(farmPosition);
    ShowFarm(false, true);
    InitMsg();
}

void FarmCtrl::InitMsg() {
    Listen<SendType::ShowFarm>(&FarmCtrl::OnShowFarm);
    Listen<SendType::MiniGameStart>(&FarmCtrl::MiniGameStart);
    for (const SendType type : changes) Listen(type, &FarmCtrl::Refresh);
}

void FarmCtrl::ClearMsg() {
    StopListening();
}

void FarmCtrl::ShowFarm(bool show, bool isInit) {
    if (!m_farm) {
        if (!show && !isInit) return;
        FarmInfo* info = FarmMgr::Instance().GetFramInfo();
        // The handle stays empty after this return, so a later request to show the farm tries to
        // build it again.
        if (!info) return Log::Error("the table has no farm {}", FarmMgr::mainFarmID);
        m_farm = ObjectPool::Get("Farm", "Farm_1", node())->GetOrAdd<FarmView>();
        m_farm->Init(*info);
    }
    m_farm->Show(show);
}

void FarmCtrl::ShowFarmCamera(bool show) {
    if (m_farm) m_farm->ShowCamera(show);
}

void FarmCtrl::OpenTaskWindow() {
    const AnimalType animal = m_farm->farmInfo->GetTaskType();
    FarmTaskWindow::OpenWindow(animal, [view = m_farm, animal] { view->OpenMiniGame(animal); });
}

void FarmCtrl::OnShowFarm(bool show) {
    ShowFarm(show, false);
    isShowFarm = show;
}

void FarmCtrl::MiniGameStart(bool started) {
    // A game hides a farm that was on show and its end brings it back. The flag is left alone
    // here, because it records what was asked for and not what is visible now.
    if (isShowFarm) ShowFarm(!started, false);
}

void FarmCtrl::Refresh() {
    if (m_farm) m_farm->Refresh();
}
