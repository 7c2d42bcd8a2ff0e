/*
 * Brings up the economy's managers on the game's tables and then advances them in fixed steps of
 * time. Start comes first, since Tick and Run work on the managers it has prepared.
 */
#include "balance_bot/model_game.h"

#include <cmath>

#include "app/app.h"
#include "economy/boosts/boost_mgr.h"
#include "economy/cards/random_egg_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/shop/shop_mgr.h"
#include "economy/tips/tip_mgr.h"
#include "engine/assets/assets.h"
#include "framework/config/json_mgr.h"
#include "framework/data/ref_data_mgr.h"
#include "framework/flow/battle_mgr.h"
#include "framework/flow/launch.h"

void ModelGame::Start(const std::function<void()>& configure) {
    Scene::Instantiate(App::firstScene);

    // Without its callback, the document cannot begin the start-up before `configure` has had its turn.
    JsonMgr::Instance().Init([] {});
    JsonMgr::Instance().ReadyJson(Assets::Read("Json/Yolkmere.json").value());
    if (configure) configure();

    // Follows `configure`, so that switches changed there are already in place.
    RefDataMgr::InitBasic();
    Launch::Instance().JsonCallback();
    BattleMgr::Instance().state = BattleState::Game;
}

void ModelGame::Tick(float seconds) {
    // The clock goes first, so the updates below belong to this frame.
    Clock::BeginFrame(seconds);
    ShopMgr::Instance().OnUpdate();
    BoostMgr::Instance().m_Update();
    FactoryMgr::Instance().m_Update();
    TipMgr::Instance().m_Update();
    RandomEggMgr::Instance().m_Update();
}

void ModelGame::Run(double seconds, float frameTime) {
    // Rounds to whole frames: 1 second at 0.05 gives 20 ticks.
    for (auto frames = std::llround(seconds / frameTime); frames > 0; --frames) Tick(frameTime);
}
