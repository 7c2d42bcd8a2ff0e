#include "framework/flow/launch.h"

#include <cmath>

#include "framework/config/json_mgr.h"
#include "framework/data/ref_data_mgr.h"
#include "framework/flow/battle_mgr.h"
#include "framework/flow/game_state_mgr.h"
#include "framework/save/local_save.h"
#include "framework/settings/sound_mgr.h"
#include "framework/time/co_delegator.h"

void Launch::OnCreate() {
    Log::Info("Yolkmere is starting");
    Log::Info(" ZTFrameWork Version:0.1.3");
    node().GetOrAdd<CoDelegator>();
    node().GetOrAdd<SoundMgr>();
    JsonMgr::Instance().Init([self = Handle(this)] { self->JsonCallback(); });
}

void Launch::OnStart() {
    RefDataMgr::InitBasic();
    GameStateMgr::Instance().SwitchState(GameState::Loading);
}

void Launch::OnFrame() {
    if (waitJsonTime > 0) {
        waitJsonTime -= Clock::Delta();
        if (waitJsonTime <= 0) JsonCallback();
    }
    UpdateManagers();
    // Until play begins, the store holds what the last run left, and the first start pays for the time since.
    if (init && BattleMgr::Instance().state != BattleState::Wait) KeepProgress();
}

void Launch::OnFocus(bool focused) {
    const BattleState mode = BattleMgr::Instance().state;
    if (mode == BattleState::Game || mode == BattleState::GoldEggFactory) {
        Guarded([focused] { CountOfflineTime(!focused); });
    }
    if (!focused) {
        SaveData();
    } else if (init) {
        OnReturn();
    }
}

void Launch::JsonCallback() {
    if (readyJson) return;
    readyJson = true;
    waitJsonTime = 0;
    CoDelegator::StartTask(this, InitClient());
}

void Launch::SaveData() {
    if (!init) return;
    SaveManagers();
    LocalSave::SaveData();
}

void Launch::KeepProgress() {
    const double frames = Clock::RealTime(), date = Clock::Now();
    // The calendar keeps the pace when frames are slow, and a clock set back or forward is stamped at once.
    if (frames - keptAtFrames < keepEvery && std::abs(date - keptAtDate) < keepEvery) return;
    keptAtFrames = frames;
    keptAtDate = date;
    KeepManagers();
}

Routine Launch::InitClient() {
    co_await RefDataMgr::Init();
    // The document may have switched a feature on while the tables were loading.
    RefDataMgr::LoadOptional();
    InitLogic();
}

void Launch::InitLogic() {
    InitManagers();
    init = true;
    SoundMgr::PlayMusic("bgm");
}
