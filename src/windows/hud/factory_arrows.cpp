/*
 * Works out which of four arrows may be seen and turns their taps into a step to a neighbouring
 * factory or into a portal. The arrows are recomputed together on opening and whenever a floor is
 * unlocked or the factory changes. A portal tap leaves behind a factory ID one step past the
 * current one, and the next refresh compares against it to offer the way back.
 */
#include "windows/hud/factory_arrows.h"

#include "economy/factories/factory_mgr.h"
#include "economy/worlds/world_mgr.h"
#include "engine/ui/button.h"
#include "factory_scene/factory_ctrl.h"
#include "windows/hud/main_window.h"

void FactoryArrows::InitCtrl() {
    btnNext = Get<Button>("Root/BG/btnNext");
    btnPre = Get<Button>("Root/BG/btnPre");
    btnNextPortal = Get<Button>("Root/BG/btnNextPortal");
    btnPrePortal = Get<Button>("Root/BG/btnPrePortal");
    nextTip = btnNextPortal->At("Click");
}

void FactoryArrows::OnPreOpen() {
    RefreshChangeBtn();
    RefreshNextWorldTip();
}

void FactoryArrows::InitMsg() {
    Wire(*btnNext, [] { FactoryCtrl::Instance().NextFactor(true); });
    Wire(*btnPre, [this] { OnPreClick(); });
    Wire(*btnNextPortal, [this] { OnPortalClick(true); });
    Wire(*btnPrePortal, [this] { OnPortalClick(false); });

    Listen<SendType::FloorUnlock>(&FactoryArrows::RefreshChangeBtn);
    Listen<SendType::FactoryChange>(&FactoryArrows::RefreshChangeBtn);
    Listen<SendType::NextWorldTip>(&FactoryArrows::RefreshNextWorldTip);
}

void FactoryArrows::RefreshChangeBtn() {
    const FactoryMgr& factories = FactoryMgr::Instance();
    const int cur = factories.CurFactoryID();
    const int next = factories.GetNextID(cur, true);
    const bool inPortal = FactoryCtrl::inPortal;
    // In a portal, the arrow that leads back must stay. From factory 5, the right portal stores 6,
    // and 5 < 6 keeps `btnPre`; the left one stores 4, and 5 > 4 keeps `btnNext`.
    btnNext->SetActive(next != 0 || (inPortal && cur > showProtalFactoryID));
    btnPre->SetActive(factories.GetNextID(cur, false) > 0 || (inPortal && cur < showProtalFactoryID));

    const WorldMgr& worlds = WorldMgr::Instance();
    const RefWorld* world = WorldMgr::refWorld;
    const FactoryInfo* factory = factories.GetCurInfo();
    // `world` and `factory` may be null, so each is tested before it is read. Having no next
    // factory is not enough here: the current one must also be the world's `EndFactory`.
    const bool atEnd = world && worlds.HasPortal(true) && next == 0 && cur == world->EndFactory;
    const bool atStart = world && worlds.HasPortal(false) && cur == world->StartFactory;
    const bool stillLocked = WorldMgr::newMap && factory && !factory->IsUnlock();
    btnNextPortal->SetActive(!inPortal && (atEnd || stillLocked));
    btnPrePortal->SetActive(!inPortal && WorldMgr::newMap && atStart);
}

void FactoryArrows::RefreshNextWorldTip() {
    nextTip->SetActive(FactoryMgr::Instance().NextWorldTip());
}

void FactoryArrows::OnPreClick() {
    FactoryCtrl::Instance().NextFactor(false);
    Get<MainWindow>().ShowTopPanel(true);
}

void FactoryArrows::OnPortalClick(bool right) {
    FactoryMgr& factories = FactoryMgr::Instance();
    showProtalFactoryID = factories.CurFactoryID() + (right ? 1 : -1);
    MainWindow& window = Get<MainWindow>();
    // Has to come before `ShowPortal`: `ShowTopPanel` does nothing once `inPortal` is set, so the
    // side columns could no longer be hidden.
    window.ShowTopPanel(false);
    FactoryCtrl::Instance().ShowPortal(right);
    window.ShowTopPanel(true);  // holds only if no portal has opened, as beyond the last world
    if (right && nextTip->ActiveSelf()) factories.SetNextWorldTip(false);
}
