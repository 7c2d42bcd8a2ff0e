/*
 * Runs a draw in which cardList holds the cards still to be won and inSelect says whether a pick
 * is open. Select closes the pick, takes a card out of the list and gives it to the clicked slot,
 * whose reveal later calls Refresh to bring up the buttons. A watched advertisement opens the next
 * pick through SuccessAD.
 */
#include "windows/managers/manager_spin_window.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/ui/button.h"
#include "framework/tools/tool_mgr.h"
#include "services/ads/zt_ad_mgr.h"

void ManagerSpinWindow::OpenWindow(ManagerCardRewardType type) {
    ZTAdMgr::TrackEvent(Format("ManagerCardBy_{0}", EnumName(type)));
    ManagerSpinWindow& window = Instance();
    window.cardList = ManagerCardMgr::Instance().GetRewardList(type, window.bestCard);
    if (!window.cardList.empty()) WindowMgr::OpenWindow<ManagerSpinWindow>();
}

void ManagerSpinWindow::InitCtrl() {
    trButton = At("Root/BG/btnDown");
    btnCollect = trButton->Get<Button>("btnCollect");
    btnAD = trButton->Get<Button>("btnAD");
    txtTip = At("Root/BG/txtTip");
    // Each slot's constructor registers its own address with its button, so a slot must not move
    // afterwards. Adding at the end of a deque leaves the existing elements in place, which a
    // vector would not promise.
    for (const Handle<Node>& slot : At("Root/BG/managers").Children()) viewList.emplace_back(*slot);
    bestView.emplace(At("Root/BG/managerCardSpin"));
}

void ManagerSpinWindow::OnPreOpen() {
    inSelect = true;
    Refresh();
    bestView->SetData(bestCard, false);
    RefreshList();
}

void ManagerSpinWindow::InitMsg() {
    Listen(*btnCollect, &ManagerSpinWindow::ClickAndClose);
    Listen(*btnAD, &ManagerSpinWindow::OnADClick);
}

void ManagerSpinWindow::Refresh() {
    txtTip->SetActive(inSelect);
    trButton->SetActive(!inSelect);
    // This button sits inside trButton, so it shows only when no pick is open and a card is left.
    btnAD->SetActive(!cardList.empty());
}

void ManagerSpinWindow::RefreshList() {
    for (std::size_t i = 0; i < viewList.size(); ++i) {
        if (i < cardList.size()) {
            viewList[i].Refresh();
        } else {
            viewList[i].ClearData();
        }
    }
}

void ManagerSpinWindow::Select(ManagerSpinView& view) {
    if (!inSelect) return;
    // Cleared before the card is chosen, so clicks on other slots do nothing until SuccessAD opens
    // another pick.
    inSelect = false;
    if (cardList.empty()) return;

    ManagerCardInfo* card = ChooseCard();
    // The search finds its card because ChooseCard returns one from cardList.
    cardList.erase(std::ranges::find(cardList, card));
    ManagerCardMgr::Instance().GetCard(card, true);
    view.SetData(card, true);
}

// Holds the best card back. With three or more cards left it is never drawn; with two, a roll of 1
// to 10 out of 100 gives it and 11 to 100 gives the other; the last card is returned without a
// roll.
ManagerCardInfo* ManagerSpinWindow::ChooseCard() const {
    if (cardList.size() == 1) return cardList.front();

    std::vector<ManagerCardInfo*> others = cardList;
    const bool bestIsLeft = std::erase(others, bestCard) > 0;
    if (cardList.size() == 2 && ToolMgr::RangeWithMax(1, 100) <= bestCardPercent && bestIsLeft) return bestCard;
    return others[ToolMgr::RangeWithMax(0, static_cast<int>(others.size()) - 1)];
}

void ManagerSpinWindow::OnADClick() {
    if (!inSelect) ZTAdMgr::Instance().ShowRewardAD(ADType::MgrCardSelect, [this] { SuccessAD(); });
}

void ManagerSpinWindow::SuccessAD() {
    // Closed while the reward was on its way, the draw is over.
    if (!HasOpen() || cardList.empty()) return;
    inSelect = true;
    Refresh();
}
