/*
 * Sets up the shared event logic for the lasso event by giving EventMgr its save prefix, starting
 * values and messages, and passes the scene and guide hooks on to CowboyCtrl and to listeners of
 * CBShowGuide.
 */
#include "events/lasso/cowboy_mgr.h"

#include "events/lasso/corral/cowboy_ctrl.h"
#include "framework/core/send.h"

namespace Cowboy {

CowboyMgr::CowboyMgr()
    : EventMgr({.keyPrefix = "CB",
                .animalType = AnimalType::Cow,
                .playMode = BattleState::Cowboy,
                .defaultCoin = 0,
                .floorsToStart = 6,
                .seriesFactoryID = 2,
                .coinIcon = "lassoCoin",
                .newLevelPlacement = "CowboyNew",
                .start = MessageOf<SendType::CBStart>(),
                .reset = MessageOf<SendType::CBReset>(),
                .showBtn = MessageOf<SendType::CBShowBtn>(),
                .coinChange = MessageOf<SendType::CBCoinChange>(),
                .showFlyCoin = MessageOf<SendType::CBShowFlyCoin>(),
                .animalLvChange = MessageOf<SendType::CBAnimalLvChange>(),
                .floorAnimalRefresh = MessageOf<SendType::CBFloorAnimalRefresh>()}) {}

CowboyMgr& CowboyMgr::Instance() {
    // Made at the first call and never destroyed, so no destructor that runs at exit can find it
    // gone.
    static auto* const instance = new CowboyMgr();
    return *instance;
}

void CowboyMgr::ShowScene(bool show) {
    CowboyCtrl::Instance().Show(show);
}

void CowboyMgr::ShowGuide(int step) {
    Send::SendMsg<SendType::CBShowGuide>(static_cast<GuideType>(step));
}

}  // namespace Cowboy
