/*
 * Covers the portal to another world and lets the player in once that world is bought or earned.
 * WorldMgr::newMap, read in InitCtrl, decides which: RefreshPrice shows a cost and an unlock
 * button, RefreshMarks a tick per finished factory. RefreshPoint runs before opening and on
 * messages, and through these two sets the imgUnActive cover that OnEnterClick obeys.
 */
#include "windows/worlds/new_world_window.h"

#include "economy/factories/factory_mgr.h"
#include "economy/worlds/world_mgr.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "factory_scene/factory_ctrl.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "windows/worlds/buy_world.h"

void NewWorldWindow::OpenWindow(int worldID) {
    // Set before opening, because OnPreOpen already refreshes from it.
    Instance().nextWorldInfo = WorldMgr::Instance().GetInfo(worldID);
    WindowMgr::OpenWindow<NewWorldWindow>();
}

void NewWorldWindow::InitCtrl() {
    const Node& top = At("Root/TopBG");
    txtDesc = top.Get<Label>("Text");
    btnEnter = top.Get<Button>("btnEnter");
    imgUnActive = btnEnter->At("unactive");
    btnUnlock = top.Get<Button>("btnUnlock");
    imgUnlockUnactive = btnUnlock->At("unactive");
    txtCost = btnUnlock->Get<Label>("txtCount");
    pointParent = top.At("point");
    pointPrefab = pointParent->At("pointBg");
    pointPrefab->SetActive(false);

    newMap = WorldMgr::newMap;
    pointParent->SetActive(!newMap);
    btnUnlock->SetActive(newMap);
}

void NewWorldWindow::InitMsg() {
    Listen(*btnEnter, &NewWorldWindow::OnEnterClick);
    Listen(*btnUnlock, [this] {
        if (nextWorldInfo) BuyWorld(*nextWorldInfo);
    });
    Listen<SendType::RefreshNewWorld>(&NewWorldWindow::RefreshPoint);
    Listen<SendType::WorldUnlock>(&NewWorldWindow::RefreshPoint);
    Listen<SendType::GoldChange>(&NewWorldWindow::RefreshPoint);  // the collect button stays within reach
}

void NewWorldWindow::RefreshPoint() {
    // With no world set there is nothing to draw, and both refreshers below rely on having one.
    if (!nextWorldInfo) return;
    Util::SetSprite(Get<Image>("Root/TopBG/icon"), nextWorldInfo->refWorld->IconStr);
    if (newMap) {
        RefreshPrice();
    } else {
        RefreshMarks();
    }
}

void NewWorldWindow::RefreshPrice() {
    txtCost->SetText(AcNumMgr::ACNum(nextWorldInfo->GetCost()));
    imgUnlockUnactive->SetActive(!nextWorldInfo->CanUnlock());
    const bool locked = !nextWorldInfo->WorldUnlock();
    btnUnlock->SetActive(locked);
    imgUnActive->SetActive(locked);
    btnEnter->SetActive(!locked);
    Util::SetText(txtDesc, GetEnterKey(), "\n");
}

const char* NewWorldWindow::GetEnterKey() const {
    const int cur = WorldMgr::Instance().CurWorldID();
    const int next = nextWorldInfo->refWorld->Index;
    // The last world leads round to the first, whose lower index would otherwise read as PREVIOUS
    // FARM.
    if (cur == WorldMgr::lastWorldID && next == WorldInfo::firstWorldID) return "ENTER{0}FIRST FARM";
    return next > cur ? "ENTER{0}NEXT FARM" : "ENTER{0}PREVIOUS FARM";
}

void NewWorldWindow::RefreshMarks() {
    const RefWorld& world = *WorldMgr::refWorld;
    // Both ends count: factories 5 to 8 make 8 - 5 + 1 = 4 marks.
    const int count = world.EndFactory - world.StartFactory + 1;
    while (std::ssize(pointList) < count) pointList.emplace_back(Scene::Clone(*pointPrefab, *pointParent));
    // Marks are reused and never removed, so hiding them all first leaves no surplus ones showing
    // when the count has shrunk.
    for (NewWorldPoint& point : pointList) point.ClearData();

    int finishedCount = 0;
    for (int i = 0; i < count; ++i) {
        const FactoryInfo* factory = FactoryMgr::Instance().GetInfo(world.StartFactory + i);
        // A factory with no info counts as unfinished and keeps the way shut.
        const bool finished = factory && factory->IsFinished();
        pointList[i].SetData(finished);
        if (finished) ++finishedCount;
    }
    Util::SetText(txtDesc, "COMPLETE {0} FACTORIES{1}TO ENTER{2}NEW FARM!", count, "\n", "\n");
    // With 3 of 4 finished the cover stays on; the fourth takes it off.
    imgUnActive->SetActive(finishedCount < count);
}

void NewWorldWindow::OnEnterClick() {
    // The cover is the lock itself: while it is active, a click does nothing.
    if (!nextWorldInfo || imgUnActive->ActiveSelf()) return;
    SoundMgr::PlaySound("up");
    FactoryCtrl::inPortal = false;
    WorldMgr::Instance().NextWorld(nextWorldInfo->refWorld->Index, true);
    CloseWindow();
}
