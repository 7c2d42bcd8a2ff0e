/*
 * Draws one world's row on the map and handles its two buttons. OnCreate binds the nodes and
 * listeners, SetData points the row at a world, and Refresh picks what is visible from that
 * world's state. Both click handlers use worldInfo, so SetData has to come before a click.
 */
#include "windows/worlds/map_view.h"

#include "economy/worlds/world_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/send.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "windows/worlds/buy_world.h"
#include "windows/worlds/map_window.h"

void MapView::OnCreate() {
    lockTr = At("lock");
    bgTr = At("bg");
    outline = bgTr->At("outline");
    txtName = bgTr->Get<Label>("txtName");
    imgIcon = bgTr->Get<Image>("icon");
    tipTr = bgTr->At("tip");
    txtTip = tipTr->Get<Label>("Text");
    fillTr = bgTr->At("fillBg");
    imgFill = fillTr->Get<Image>("fill");
    txtFill = fillTr->Get<Label>("Text");
    btnGo = bgTr->Get<Button>("btnOK");
    btnUnlock = bgTr->Get<Button>("btnUnlock");
    imgUnactive = btnUnlock->At("unactive");
    txtCost = btnUnlock->Get<Label>("txtCount");

    Util::AddListener(*btnGo, this, &MapView::OnGoClick);
    Util::AddListener(*btnUnlock, this, &MapView::OnUnlockClick);
}

void MapView::SetData(WorldInfo& world) {
    // The row keeps a pointer, so the world must outlive it or be replaced by another SetData.
    worldInfo = &world;
    txtCost->SetText(AcNumMgr::ACNum(world.GetCost()));  // every time: a cloud restore prices the world anew
    Util::SetSprite(*imgIcon, world.refWorld->IconStr);
    Util::SetText(txtName, world.refWorld->WorldName);
    Refresh();
    SetActive(true);
}

void MapView::Refresh() {
    const bool isPreWorldUnlock = worldInfo->IsPreWorldUnlock();
    lockTr->SetActive(!isPreWorldUnlock);
    bgTr->SetActive(isPreWorldUnlock);
    // A world whose predecessor is still locked shows just the lock. Everything set below sits
    // under the hidden bgTr and may stay stale until a later Refresh.
    if (!isPreWorldUnlock) return;

    const bool isUnlock = worldInfo->WorldUnlock();
    const bool isCurWorld = worldInfo->refWorld->Index == WorldMgr::Instance().CurWorldID();
    btnUnlock->SetActive(!isUnlock);
    imgUnactive->SetActive(!worldInfo->CanUnlock());
    tipTr->SetActive(isUnlock);
    fillTr->SetActive(isUnlock);
    // Go is for an unlocked world where the player is not: the current world gets the outline and
    // the "here" mark instead, a locked one the unlock button.
    btnGo->SetActive(isUnlock && !isCurWorld);
    outline->SetActive(isCurWorld);
    bgTr->At("here").SetActive(isCurWorld);

    const float progress = worldInfo->GetComplete();
    Util::SetText(txtTip, "Profitability:{0}/s", AcNumMgr::ACNum(worldInfo->GetIncome()));
    Util::SetText(txtFill, "Completion {0}", NumberText(progress, "0%"));
    // The same fraction feeds the bar and the completion text, so the two agree.
    imgFill->fill = progress;
}

void MapView::OnGoClick() {
    if (!WindowMgr::IsOpen<MapWindow>()) return;  // a row stays wired while the map fades
    SoundMgr::PlaySound("up");
    WorldMgr::Instance().NextWorld(worldInfo->refWorld->Index, false);
    WindowMgr::CloseWindow<MapWindow>();
    Send::SendMsg<SendType::ShowTopClose>(std::string());
}

void MapView::OnUnlockClick() {
    // A click that lands after the map has closed must not spend coins.
    if (!WindowMgr::IsOpen<MapWindow>()) return;
    BuyWorld(*worldInfo);
    Refresh();  // the world's income is counted only after its message
}
