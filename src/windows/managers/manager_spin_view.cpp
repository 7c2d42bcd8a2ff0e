/*
 * Runs one slot of the draw, with cardInfo as its state: null while face down or hidden, set once
 * a card is shown. A click on a face-down slot goes to ManagerSpinWindow::Select, which chooses
 * the card and hands it back through SetData. Reveal then flips the slot, presents the card and
 * lets the window update its buttons.
 */
#include "windows/managers/manager_spin_view.h"

#include "engine/anim/animator.h"
#include "engine/core/enum_names.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/settings/sound_mgr.h"
#include "framework/time/co_delegator.h"
#include "framework/tools/util.h"
#include "windows/managers/manager_spin_window.h"

namespace {

constexpr float revealTime = 1.5f;  // seconds

}  // namespace

ManagerSpinView::ManagerSpinView(Node& slot)
    : go(slot), randomBg(slot.At("BG/randomBg")), txtName(slot.Get<Label>("BG/txtName")), tile(slot.At("BG")) {
    tile.txtLv->SetActive(false);
    tile.fillBG->SetActive(false);
    Util::AddListener(slot.Get<Button>("BG"), this, &ManagerSpinView::OnBtnClick);
}

void ManagerSpinView::Refresh() {
    cardInfo = nullptr;
    randomBg->SetActive(true);
    go->SetActive(true);
}

void ManagerSpinView::SetData(ManagerCardInfo* card, bool showLv) {
    if (!card) return ClearData();
    cardInfo = card;
    tile.SetData(*card);
    Util::SetText(txtName, EnumName(card->refCard->Rarity));
    randomBg->SetActive(false);
    go->SetActive(true);
    if (const auto psSelect = go->TryGet<ParticleSystem>("FxSelect")) psSelect->Play();
    if (showLv) CoDelegator::StartTask(this, Reveal());
}

void ManagerSpinView::ClearData() {
    cardInfo = nullptr;
    go->SetActive(false);
}

void ManagerSpinView::OnBtnClick() {
    // A slot that already shows a card ignores clicks, and so does the best-card slot once it is
    // filled.
    if (cardInfo) return;
    SoundMgr::PlaySound("click");
    ManagerSpinWindow::Instance().Select(*this);
}

Routine ManagerSpinView::Reveal() {
    SoundMgr::PlaySound("cardFlip");
    go->Get<Animator>().Play("flip");
    // The window is refreshed only after this wait, so its buttons stay hidden while the card
    // turns.
    co_await Seconds(revealTime);
    ManagerCardMgr::Instance().ShowNewMgrCard(false);
    ManagerSpinWindow::Instance().Refresh();
}
