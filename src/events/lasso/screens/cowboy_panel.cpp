/*
 * Drives the lasso event's panel: the board where cows are dragged, merged and sold, the lasso
 * button and the two advertisement offers. OnFrame turns the finger's input into a drag, from
 * BeginDrag through Drop to EndDrag, with curSelectView as the view in hand. Changes go to
 * FactoryInfo and its slots, and messages bring them back to the refresh methods. While a throw
 * runs, dragging, another throw and the offer of a cow are locked.
 */
#include "events/lasso/screens/cowboy_panel.h"

#include "engine/core/input.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "events/lasso/corral/cowboy_ctrl.h"
#include "events/lasso/corral/factory_view.h"
#include "events/lasso/cowboy_mgr.h"
#include "events/shared/event_scene.h"
#include "events/windows/animal_display.h"
#include "events/windows/merge_game_guide_window.h"
#include "factory_scene/effects/btn_time_proxy.h"
#include "framework/core/send.h"
#include "framework/settings/sound_mgr.h"
#include "framework/ui/ui_root_two_d.h"
#include "services/ads/zt_ad_mgr.h"

namespace Cowboy {

namespace {

constexpr float deleteScaleTime = 0.2f;
// The tutorial's hand taps the lasso's picture from above, clear of the count along the button's foot.
constexpr Vec3 handPoint{0, 18, 0}, handTurn{0, 0, -145};

bool InThrow() {
    return CowboyCtrl::Instance().inUseNoose;
}

/// Whatever its scale is at the moment.
bool IsUnderFinger(const Node& area) {
    // The finger is taken into the parent's space, where LocalPosition is given, so the delete
    // area already counts at full size while it is still growing.
    const Vec2 finger = area.Parent()->WorldToLocal(Interface::ScreenToWorld(Input::Position()));
    return area.LocalRect().Contains(finger - Vec2(area.LocalPosition()));
}

}  // namespace

void CowboyPanel::InitCtrl() {
    viewTemplate = At("panel/CowboyUIView");
    viewTemplate->SetActive(false);
    deleteTr = At("bgDelete");
    deleteTr->SetActive(false);
    psMerge = At("Fx_mergeCow");
    btnNoose = Get<Button>("btnRope");
    txtNooseCount = btnNoose->Get<Label>("txtRope");
    txtNooseOut = btnNoose->Get<Label>("txtRopeOut");
    btnADNoose = btnNoose->Get<Button>("btnAD");
    btnADNoose->Get<Label>("layout/txtCount").SetText(Format("+{0}", CowboyMgr::maxNooseCount));
    adGetTr = At("AdGet");
    btnADCow = adGetTr->Get<Button>("btnAdGet");
}

void CowboyPanel::OnPreOpen() {
    InitList();
    RefreshNoose();
    RefreshADCow();
}

void CowboyPanel::InitMsg() {
    Listen(*btnNoose, [this] { OnNooseClick(); });
    Listen(*btnADNoose, [this] { OnADNooseClick(); });
    Listen(*btnADCow, [this] { OnADCowClick(); });
    for (const SendType type : {SendType::CBCoinChange, SendType::CBFloorUnlock, SendType::CBFloorAnimalRefresh}) {
        Listen(type, &CowboyPanel::RefreshList);
    }
    Listen<SendType::CBNooseChange>(&CowboyPanel::RefreshNoose);
    Listen<SendType::CBAnimalLvChange>(&CowboyPanel::RefreshADCow);
    Listen<SendType::CBUseNoose>(&CowboyPanel::CBUseNoose);
    Listen<SendType::CBShowGuide>(&CowboyPanel::CBShowGuide);
}

void CowboyPanel::ClearMsg() {
    HudPanel::ClearMsg();
    // No frame may follow to finish the drag, so it is ended here, and the picture does not stay
    // loose on the panel.
    EndDrag();
}

void CowboyPanel::OnFrame() {
    // A throw or a covering window breaks the drag off without a drop, so nothing is merged or
    // sold.
    if (InThrow() || event_scene::IsCovered()) return EndDrag();
    if (Input::Pressed()) BeginDrag();
    if (!curSelectView) return;
    // Returning here keeps the drag alive. Once the finger is no longer held, the drag ends in the
    // same frame, with a drop if a release was seen.
    if (Input::Held()) return curSelectView->bg->SetPosition(Interface::ScreenToWorld(Input::Position()));
    if (Input::Released()) Drop();
    EndDrag();
}

void CowboyPanel::PlayMergeFx(Vec3 position) {
    if (!Running()) return;
    psMerge->SetPosition(position);
    psMerge->Get<ParticleSystem>().Play();
}

void CowboyPanel::InitList() {
    factoryInfo = CowboyMgr::Instance().curFactoryInfo.get();
    // The callback reads factoryInfo each time it is called, not the value of this moment.
    btnADNoose->At("txtTime").GetOrAdd<BtnTimeProxy>().Init([this] { return factoryInfo->GetRefreshNooseTime(); },
                                                            ShowTimeType::Minute);
    // The views are cloned once and used again at later openings, in the order of the slot
    // numbers, which CBShowGuide relies on for its indices.
    if (viewList.empty()) {
        for (auto& [id, slot] : factoryInfo->floorDic) {
            viewList.emplace_back(*this, Scene::Clone(*viewTemplate, *viewTemplate->Parent()), slot);
        }
    }
    RefreshList();
}

void CowboyPanel::RefreshList() {
    for (CowboyUIView& view : viewList) view.Refresh();
}

void CowboyPanel::RefreshNoose() {
    const int count = factoryInfo->NooseCount();
    txtNooseCount->SetText(Format("x{0}", count));
    txtNooseCount->SetActive(count > 0);
    txtNooseOut->SetActive(count <= 0);
    btnADNoose->SetActive(count <= 0);
}

void CowboyPanel::RefreshADCow() {
    adAnimalLv = factoryInfo->GetAnimalLv(true);
    // Level 1 is what GetAnimalLv falls back to, so the offer starts at a best level of 4, which
    // brings a cow of level 2. It also needs a lane with a lesser cow to replace.
    const bool worthIt = adAnimalLv > 1;
    if (worthIt) {
        animal_display::ShowIn(btnADCow->At("ModelImage"), AnimalType::Cow,
                               CowboyMgr::Instance().GetAnimalID(adAnimalLv));
    }
    adGetTr->SetActive(worthIt && CowboyCtrl::Instance().curFactory->CanAddADCow(adAnimalLv));
}

void CowboyPanel::CBUseNoose(int animalID) {
    // FactoryView keeps 0 for a miss or a golden cow, and such an id costs no lasso.
    if (animalID < 1) return;
    factoryInfo->UseNoose();
    factoryInfo->AddAnimal(animalID);
    // The catch has changed the lanes, so there may now be a lesser cow to replace, or none any
    // more.
    RefreshADCow();
}

void CowboyPanel::CBShowGuide(GuideType type) {
    if (type == GuideType::UseNoose)
        return MergeGameGuideWindow::OpenWindowClick(btnNoose->node().LocalToWorld(handPoint), handTurn);
    std::vector<int> ids;
    // One id for each view, empty slots included, so that the indices in the pair fit viewList.
    for (const CowboyUIView& view : viewList) ids.push_back(view.floorInfo.AnimalID());
    const auto pair = event_scene::FirstPair(ids);
    if (!pair) return;
    const Node& canvas = *UIRootTwoD::Instance().normalCanvas;
    MergeGameGuideWindow::OpenWindowDrag(canvas.WorldToLocal(viewList[pair->second].go->Position()),
                                         canvas.WorldToLocal(viewList[pair->first].go->Position()));
}

void CowboyPanel::OnNooseClick() {
    // Checked again on the click, since a second throw must not start while one is running.
    if (InThrow() || factoryInfo->NooseCount() <= 0) return;
    SoundMgr::PlaySound("click");
    CowboyCtrl::Instance().UseNoose();
}

void CowboyPanel::OnADNooseClick() {
    if (factoryInfo->NooseCount() > 0) return;
    ZTAdMgr::Instance().ShowRewardAD(ADType::CBFreeNoose,
                                     [panel = Handle<CowboyPanel>(this)] { panel->SuccessADNoose(); });
}

void CowboyPanel::SuccessADNoose() {
    SoundMgr::PlaySound("up");
    factoryInfo->ResetNoose();
}

void CowboyPanel::OnADCowClick() {
    if (InThrow()) return;
    ZTAdMgr::Instance().ShowRewardAD(ADType::CBADAnimal,
                                     [panel = Handle<CowboyPanel>(this)] { panel->SuccessADCow(); });
}

void CowboyPanel::SuccessADCow() {
    SoundMgr::PlaySound("up");
    CowboyCtrl::Instance().curFactory->AddADCow(adAnimalLv);
    RefreshADCow();
}

CowboyUIView* CowboyPanel::GetInputView() {
    for (CowboyUIView& view : viewList) {
        // Goes by the slot's own node and not by the dragged picture, so the slot a cow came from
        // can be found as well.
        if (view.floorInfo.Lv() > 0 && view.floorInfo.AnimalID() > 0 && IsUnderFinger(*view.go)) return &view;
    }
    return nullptr;
}

void CowboyPanel::BeginDrag() {
    EndDrag();
    curSelectView = GetInputView();
    if (!curSelectView) return;
    // Moved up to the panel with its place on screen kept, so the picture can follow the finger
    // out of its slot.
    curSelectView->bg->SetParent(node(), Keep::World);
    ShowDelete(true);
}

void CowboyPanel::Drop() {
    FloorInfo& dragged = curSelectView->floorInfo;
    const CowboyUIView* target = GetInputView();
    // Only slots with a cow are found, so a drop on an empty slot merges nothing. The cow's own
    // slot does not count as a target either; the delete area is tried next. A drop on a cow with
    // another id changes nothing, and EndDrag puts the picture back.
    if (target && target != curSelectView) {
        if (target->floorInfo.AnimalID() == dragged.AnimalID()) MergeAnimal(dragged, target->floorInfo);
    } else if (IsUnderFinger(*deleteTr)) {
        SellAnimal(dragged);
    }
}

void CowboyPanel::MergeAnimal(FloorInfo& from, FloorInfo& onto) {
    from.SetAnimal(0, false);
    // The next id stands for the next level: two cows of id 7 leave one of id 8 in the slot
    // dropped on.
    onto.SetAnimal(onto.AnimalID() + 1, true);
    factoryInfo->CheckNewAnimal(onto.animalLv);
}

void CowboyPanel::SellAnimal(FloorInfo& slot) {
    // The level is read before the slot is emptied, because price and icons are worked out from
    // it.
    const int level = slot.animalLv;
    slot.SetAnimal(0, false);
    CowboyMgr::Instance().AddCoin(FactoryInfo::GetLvGain(level));
    Send::SendMsg<SendType::CBShowFlyCoin>(deleteTr->Position(), FactoryInfo::GetLvIcons(level));
}

void CowboyPanel::EndDrag() {
    if (!curSelectView) return;
    // The selection is cleared before the view is reset. Without a drag the method does nothing,
    // so OnFrame can call it in every frame.
    std::exchange(curSelectView, nullptr)->Reset();
    ShowDelete(false);
}

void CowboyPanel::ShowDelete(bool show) {
    // The earlier tween has to go first, or the end of a hide could switch off an area that is
    // being shown again.
    tweenerDelete.Kill();
    deleteTr->SetLocalScale(show ? 0.f : 1.f);
    // Switched on for hiding too, so that the shrinking is seen; the completion sets the final
    // state.
    deleteTr->SetActive(true);
    tweenerDelete = Tween::Scale(*deleteTr, show ? 1.f : 0.f, deleteScaleTime);
    tweenerDelete.OnComplete(this, [this, show] { deleteTr->SetActive(show); });
}

}  // namespace Cowboy
