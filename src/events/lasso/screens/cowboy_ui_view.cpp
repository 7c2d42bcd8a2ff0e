/*
 * Draws one slot of the lasso board from its floor's data and passes a tap on its unlock button to
 * that floor. The constructor names and shows the slot, remembers where its tile lies and hooks up
 * the button. Refresh then copies the floor's state onto the tile, and Reset returns the tile once
 * a drag has taken it elsewhere.
 */
#include "events/lasso/screens/cowboy_ui_view.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "events/lasso/floor_info.h"
#include "events/lasso/screens/cowboy_panel.h"
#include "events/windows/animal_display.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "framework/ui/msg_tip_window.h"

namespace Cowboy {

CowboyUIView::CowboyUIView(CowboyPanel& owner, Node& slot, FloorInfo& info)
    : floorInfo(info), go(slot), bg(slot.At("bg")), panel(owner), bgPos(bg->LocalPosition()) {
    slot.name = Format("Slot{0}", info.floorID);
    slot.SetActive(true);
    Util::AddListener(bg->Get<Button>("btnUnlock"), this, &CowboyUIView::OnUnlockClick);
}

void CowboyUIView::Refresh() {
    Node& model = bg->At("ModelImage");
    // curCowID starts at 0, so a slot that already holds a cow also plays the effect on its first
    // refresh; emptying a slot plays none.
    if (curCowID != floorInfo.AnimalID()) {
        curCowID = floorInfo.AnimalID();
        if (curCowID != 0) {
            animal_display::ShowIn(model, AnimalType::Cow, curCowID);
            panel.PlayMergeFx(go->Position());
        }
    }
    model.SetActive(curCowID != 0);
    bg->At("card").SetActive(curCowID != 0);
    bg->At("bgLv").SetActive(floorInfo.animalLv > 0);
    bg->Get<Label>("bgLv/Text").SetText(NumberText(floorInfo.animalLv));

    const bool locked = floorInfo.Lv() <= 0;
    bg->At("Lock").SetActive(locked);
    Node& btnUnlock = bg->At("btnUnlock");
    btnUnlock.SetActive(locked && floorInfo.IsPreUnlock());
    btnUnlock.At("imgUnable").SetActive(!floorInfo.CanUnlock());
    btnUnlock.Get<Label>("txtCoinCow").SetText(AcNumMgr::ACNum(floorInfo.GetUnlockCost()));
}

void CowboyUIView::Reset() {
    // bgPos is relative to the slot, so the parent has to be set first.
    bg->SetParent(*go);
    bg->SetLocalPosition(bgPos);
}

void CowboyUIView::OnUnlockClick() {
    SoundMgr::PlaySound("click");
    if (!floorInfo.CanUnlock()) return MsgTipWindow::ShowTip("Not much cash");
    floorInfo.Unlock();
}

}  // namespace Cowboy
