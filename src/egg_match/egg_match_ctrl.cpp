/*
 * Runs the match-3 inside the main game. StartMatch trades the main windows for a pooled scene,
 * and CreateScene ties the handlers to LevelManager's events, which drive the rest: a win or a
 * loss changes the saved counters and opens the closing window, and Retry puts a lost level back
 * into play. Coins gather in gainGold through AddGain until CollectGain pays them. OnFrame counts
 * idle time and pauses the board under an advertisement, with eggMatchGo telling it whether there
 * is a scene at all.
 */
#include "egg_match/egg_match_ctrl.h"

#include <limits>

#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "egg_match/board/field_board.h"
#include "egg_match/items/kinds/item_time_bomb.h"
#include "egg_match/level/scriptable_level_manager.h"
#include "egg_match/screen/match3_game_window.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/windows/match3_game_complete_window.h"
#include "framework/config/json_mgr.h"
#include "framework/core/send.h"
#include "framework/flow/battle_mgr.h"
#include "framework/pool/object_pool.h"
#include "framework/tools/tool_mgr.h"
#include "framework/ui/msg_tip_window.h"
#include "services/ads/zt_ad_mgr.h"
#include "windows/hud/main_window.h"
#include "windows/hud/top_data_window.h"

using namespace egg_match;

namespace {

constexpr const char* levelKey = "EggMatchLevel";
constexpr const char* passLevelKey = "EggMatchPassLevel";
constexpr const char* chanceKey = "EggMatchChance";

constexpr float checkIdleTime = 30;  // seconds

constexpr float addMul = 2;
constexpr float limitMul = 0.1f;
constexpr float flyMul = 0.3f;
constexpr float flyRewardSeconds = 300;

// A board with this side still plays, but with enlarged scenery; a longer side makes
// CheckLevelCanUse pass the level over.
constexpr int largestBoard = 9;  // squares a side
constexpr float largeBoardEnvScale = 1.2f;
constexpr int tutorialOrder = 8;
constexpr int highestStoredLevel = 1'000'000'000;  // leaves a damaged number room to count on

// Dereferences Instance without a test, so Retry and OnFrame look at eggMatchGo before they call
// it.
LevelManager& Engine() {
    return *LevelManager::Instance;
}

}  // namespace

void EggMatchCtrl::Init() {
    // The minimum of 1 keeps out 0, which GetCurLevelID would turn into the last level.
    m_level.SetKey(levelKey, 1, {.min = 1, .max = highestStoredLevel});
    m_passLevel.SetKey(passLevelKey, 0, SaveRule::Count(highestStoredLevel));
    m_matchChance.SetKey(chanceKey, 0, SaveRule::Count(std::numeric_limits<int>::max()));
    if (MatchChance() > maxChance) SetMatchChance(maxChance);  // cut through the setter, which tells the window
    InitMsg();
}

void EggMatchCtrl::InitMsg() {
    Listen<SendType::AddEggMatchChance>(&EggMatchCtrl::AddEggMatchChance);
}

void EggMatchCtrl::ClearMsg() {
    StopListening();
}

// Does not hold the value to maxChance itself; Init and AddEggMatchChance see to that before they
// call.
void EggMatchCtrl::SetMatchChance(int value) {
    m_matchChance.SetValue(value);
    Send::SendMsg<SendType::EggMatchChanceChange>();
}

// With 2 chances, adding 5 gives 3. At the maximum nothing is stored and no message goes out.
void EggMatchCtrl::AddEggMatchChance(int chances) {
    if (MatchChance() < maxChance) SetMatchChance(std::min(MatchChance() + chances, maxChance));
}

void EggMatchCtrl::StartMatch(bool start) {
    // The chance is only checked here; OnWin and OnLose take it when the level ends.
    if (start && MatchChance() <= 0) return MsgTipWindow::ShowTip("Unlock the production line to get more chance");
    // Runs on entering as well, so that a scene still standing goes before the next one is
    // fetched.
    DestroyScene();
    if (start) {
        CreateScene();
        WindowMgr::CloseWindow<MainWindow>();
        WindowMgr::CloseWindow<TopDataWindow>();
    } else {
        hasShowTutorial = false;
        WindowMgr::OpenWindow<MainWindow>();
        WindowMgr::OpenWindow<TopDataWindow>();
    }
    Send::SendMsg<SendType::MiniGameStart>(start);
    BattleMgr::Instance().state = start ? BattleState::EggMatch : BattleState::Game;
}

void EggMatchCtrl::CreateScene() {
    eggMatchGo = ObjectPool::Get("EggMatch", "EggMatch", node());
    window = eggMatchGo->Get<Match3GameWindow>("UI/Vertical/Win_Match3GameWindow");
    LevelManager::InitScene();

    // The scene owns the handlers, so they go with it.
    LevelManager::OnPlaying.Add(eggMatchGo, [this] { OnPlaying(); });
    LevelManager::OnStartPlay.Add(eggMatchGo, [this] { OnStartPlay(); });
    LevelManager::OnMatch.Add(eggMatchGo, [this](Vec3 position) { OnMatch(position); });
    LevelManager::OnTurnEnd.Add(eggMatchGo, [this] { OnTurnEnd(); });
    LevelManager::OnWin.Add(eggMatchGo, [this] { OnWin(); });
    LevelManager::OnLose.Add(eggMatchGo, [this] { OnLose(); });
    // Comes after the handlers are in place, so that events raised from the first status change
    // onwards reach them.
    StartLevel();
}

// Does no harm without a scene. The cleared handles are what OnFrame, Retry and CollectGain test,
// and a pause left by an advertisement must not carry over into the next scene. Coins in gainGold
// stay until they are collected.
void EggMatchCtrl::DestroyScene() {
    if (eggMatchGo) eggMatchGo->Destroy();
    eggMatchGo = nullptr;
    window = nullptr;
    adPause = false;
}

void EggMatchCtrl::StartLevel() {
    Engine().currentLevel = GetCurLevelID();
    Engine().SetGameStatus(M3GameState::PrepareGame);
    // Read after the status change, so that the size is judged on the level data as PrepareGame
    // leaves it. One board with a side of 9 is enough, and the scale is set back to 1 otherwise,
    // because the scene is pooled.
    const bool large = std::ranges::any_of(Engine().levelData.fields, [](const FieldData& board) {
        return std::max(board.maxCols, board.maxRows) >= largestBoard;
    });
    eggMatchGo->At("Main Camera/Env").SetLocalScale(large ? largeBoardEnvScale : 1);
}

// Maps the endless count onto 1 to 100: level 100 stays 100, 101 becomes 1 and 250 becomes 50.
int EggMatchCtrl::GetCurLevelID() const {
    return Level() % maxLevel == 0 ? maxLevel : Level() % maxLevel;
}

// A level is passed over if it does not load, aims at JellyBlock or has a board that is too large.
// False means that the count has moved on, not that the new level is playable, so the caller has
// to ask again.
bool EggMatchCtrl::CheckLevelCanUse() {
    const std::optional<LevelData> level = ScriptableLevelManager::LoadLevel(GetCurLevelID());
    const auto fits = [](const FieldData& board) { return std::max(board.maxCols, board.maxRows) <= largestBoard; };
    if (level && level->target.name != "JellyBlock" && std::ranges::all_of(level->fields, fits)) return true;
    SetLevel(Level() + 1);
    return false;
}

void EggMatchCtrl::OnMatch(Vec3 position) {
    Send::SendMsg<SendType::AddEggMatchGold>(FactoryMgr::Instance().secondIncome,
                                             ToolMgr::WorldPosToUI(position, *Engine().m_camera));
}

// The two constants make 90 seconds of income: at 10 coins a second and an advertisement
// multiplier of 2, the limit is 1800. It moves whenever the income does.
double EggMatchCtrl::LimitGain() const {
    return FactoryMgr::Instance().secondIncome * JsonMgr::Instance().jsonInfo.ad_reward_mul *
           (flyMul * flyRewardSeconds);
}

float EggMatchCtrl::GetMul() const {
    return gainGold >= LimitGain() ? limitMul : addMul;
}

// Splits an amount that crosses the limit. With a limit of 100, 90 gained and 20 added, doubling
// would give 130, an excess of 30. The gain is set to 100, the excess goes back to 30 / 2 = 15 raw
// coins, and these count a tenth, which ends at 101.5.
void EggMatchCtrl::AddGain(double add) {
    float mul = GetMul();
    if (const double excess = gainGold + add * mul - LimitGain(); mul == addMul && excess > 0) {
        gainGold = LimitGain();
        add = excess / mul;
        // Has to follow the change of gainGold, since GetMul answers with the lower rate only once
        // the limit is reached.
        mul = GetMul();
    }
    gainGold += add * mul;
}

// Emptying gainGold makes a second call pay nothing. The window may be gone by now, as the coins
// outlast the scene.
void EggMatchCtrl::CollectGain(float mul) {
    if (gainGold > 0) CurrencyMgr::Instance().AddCoin(gainGold * mul);
    gainGold = 0;
    if (window) window->RefreshGold();
}

void EggMatchCtrl::OnWin() {
    SetLevel(Level() + 1);
    // Counts real wins, while the level count also grows by the levels that are passed over.
    SetPassLevel(PassLevel() + 1);
    // The stored levels repeat after maxLevel steps, so more tries would only meet the same ones
    // again. This bound ends the search even if none can be played.
    for (int tries = 0; tries < maxLevel; ++tries) {
        if (CheckLevelCanUse()) break;
    }
    SetMatchChance(MatchChance() - 1);
    Match3GameCompleteWindow::Instance().OpenWindow(true);
    ZTAdMgr::TrackEvent(Format("EggMatchPass:{0}", PassLevel()));
}

void EggMatchCtrl::OnLose() {
    SetMatchChance(MatchChance() - 1);
    Match3GameCompleteWindow::Instance().OpenWindow(false);
    ZTAdMgr::TrackEvent(Format("EggMatchFail:{0}", Level()));
}

void EggMatchCtrl::Retry() {
    if (!eggMatchGo) return;
    // Undoes what OnLose took: a last chance goes from 1 to 0 and back to 1.
    SetMatchChance(MatchChance() + 1);
    LevelData& level = Engine().levelData;
    // An exhausted limit gets more moves or seconds. If some of it is left, the time bombs get
    // more turns instead.
    if (level.limit <= 0) {
        level.limit += level.IsTimed() ? retryTimer : retryMoves;
    } else {
        for (Item* item : Engine().field().GetItems()) {
            auto* bomb = dynamic_cast<itemTimeBomb*>(item);
            if (!bomb) continue;
            bomb->timer += retryMoves;
            bomb->UpdateTimer();
        }
    }
    Engine().SetGameStatus(M3GameState::Playing);
}

void EggMatchCtrl::OnFrame() {
    if (!eggMatchGo) return;
    const ZTAdMgr& ads = ZTAdMgr::Instance();
    // Stands before the status check, because a board paused for an advertisement is not Playing
    // and would never be resumed below it.
    if (!ads.inWatchAD()) OnInterClose();
    if (Engine().gameStatus != M3GameState::Playing) return;

    if (ads.inWatchAD()) {
        // An advertisement that came unasked leaves the board to the player for its first moments, as it leaves the
        // presses: a swap made then is the board's, and its turn waits under the card.
        if (!ads.AdTakesPresses()) return;
        // Marks the pause as the advertisement's, which OnInterClose needs to tell it from a
        // window's.
        adPause = true;
        Engine().SetGameStatus(M3GameState::Pause);
    } else if ((curTime += Clock::Delta()) >= checkIdleTime) {
        // Starts over even when no advertisement can be shown, so the next attempt comes a full 30
        // seconds later.
        curTime = 0;
        if (ads.CanShowInter()) Send::SendMsg<SendType::ShowEggMatchInterCD>(true);
    }
}

void EggMatchCtrl::ShowInter() {
    ZTAdMgr::Instance().ShowInterstitialAD("EggMatchIdle", true, [this] { OnInterClose(); });
}

// Reached both from the advertisement's callback and from OnFrame; the exchange lets only the
// first call after a pause resume play.
void EggMatchCtrl::OnInterClose() {
    // A pause that a window made is that window's to end.
    if (std::exchange(adPause, false) && Engine().gameStatus == M3GameState::Pause)
        Engine().SetGameStatus(M3GameState::Playing);
}

void EggMatchCtrl::OnTurnEnd() {
    curTime = 0;
}

void EggMatchCtrl::OnStartPlay() {
    curTime = 0;
    if (Engine().gameStatus == M3GameState::Tutorial) ShowTutorial(false);
}

void EggMatchCtrl::OnPlaying() {
    // The flag is set before the tutorial starts, so when ShowTutorial later returns the game to
    // Playing, the hand does not come up again in this visit.
    if (Level() == 1 && !std::exchange(hasShowTutorial, true)) DelayLoadTutorial();
}

void EggMatchCtrl::DelayLoadTutorial() {
    tutorialItems.clear();
    for (Item* item : Engine().field().GetItems()) {
        if (item->tutorialItem) tutorialItems.emplace_back(item);
    }
    // ShowTutorial points the finger at the first piece, so it must not be asked to show with an
    // empty list.
    if (tutorialItems.empty()) return;
    tutorialItems.front()->tutorialUsableItem = true;
    ShowTutorial(true);
}

// Showing lifts the marked pieces into the UI layer and hiding puts them back at their resting
// order. The status changes last, when the mask, pieces and finger are ready.
void EggMatchCtrl::ShowTutorial(bool show) {
    Engine().tutorialTime = show;
    window->ShowMask(show);
    for (const Handle<Item>& item : tutorialItems) {
        item->SetOrder(show ? tutorialOrder : Item::restingOrder, show ? SortingLayer::UI : SortingLayer::Default);
    }
    // The finger's tween loops forever, so it has to be killed on hiding, and also before a new
    // one starts.
    tweenerHand.Kill();
    if (show) {
        Node& finger = window->At("Root/mask/Finger");
        finger.SetPosition({Vec2(tutorialItems.front()->node().Position()), finger.Position().z});
        tweenerHand =
            Tween::Move(finger, Axis::Y, finger.Position().y - 1, 1).SetEase(Ease::InOutSine).SetLoops(Tween::forever);
    }
    Engine().SetGameStatus(show ? M3GameState::Tutorial : M3GameState::Playing);
}
