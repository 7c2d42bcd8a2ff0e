/*
 * Requests the `BattleCtrl` instance during initialisation and discards the returned reference.
 */
#include "framework/flow/battle_mgr.h"

#include "framework/flow/battle_ctrl.h"

void BattleMgr::Init() {
    BattleCtrl::Instance();
}
