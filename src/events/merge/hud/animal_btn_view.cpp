/*
 * Shows the level, picture and price of the chicken a button would give, and buys it on a tap.
 * Both kinds share the code: the normal one charges coins, the other plays an advertisement and
 * buys when the reward comes. Refresh needs the factory to be loaded.
 */
#include "events/merge/hud/animal_btn_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/merge/merge_game_mgr.h"
#include "events/windows/animal_display.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "framework/ui/msg_tip_window.h"
#include "services/ads/zt_ad_mgr.h"

namespace MergeGame {

namespace {
// Tied to adLv in the factory: at 5 the offer is level 2, while at 4 it is level 1, the same as a
// bought one.
constexpr int firstAdLv = 5;  // the best level from which the advertisement's chicken beats a bought one
}

AnimalBtnView::AnimalBtnView(Node& button, AnimalBtnType type)
    : go(button), btnType(type), txtCost(button.Get<Label>("layout/Text")), txtLv(button.Get<Label>("imgLv/Text")) {
    Util::AddListener(button.Get<Button>(), this, &AnimalBtnView::OnClick);
    Util::SetSprite(button.Get<Image>("layout/Image"), IsAD() ? "ads06" : "coinMerge@2x");
    button.SetActive(true);
}

void AnimalBtnView::Refresh() {
    const MergeGameMgr& event = MergeGameMgr::Instance();
    const FactoryInfo& factory = *event.curFactoryInfo;
    const int level = factory.GetAnimalLv(IsAD());
    if (const int id = event.GetAnimalID(level); id != canBuyID) {
        canBuyID = id;
        animal_display::Show(*go, AnimalType::Chicken, id);
    }
    txtLv->SetText(NumberText(level));
    if (!IsAD()) return txtCost->SetText(AcNumMgr::ACNum(factory.GetAnimalCost()));
    Util::SetText(txtCost, "Free");
    go->SetActive(factory.AnimalLv() >= firstAdLv);
}

void AnimalBtnView::OnClick() {
    FactoryInfo* factory = MergeGameMgr::Instance().curFactoryInfo.get();
    if (!factory) return;
    // BuyAnimal places nothing when no floor is idle, so room is checked before any coins or
    // advertisement.
    if (!factory->HasIdleFloor()) return MsgTipWindow::ShowTip("No slot available");
    if (IsAD()) return ZTAdMgr::Instance().ShowRewardAD(ADType::MGADAnimal, [factory] { factory->BuyAnimal(true); });
    if (!factory->CanBuy()) return MsgTipWindow::ShowTip("Not much cash");
    factory->BuyAnimal(false);
}

}  // namespace MergeGame
