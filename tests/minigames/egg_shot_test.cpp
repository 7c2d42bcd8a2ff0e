#include <set>

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/model/model.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "framework/flow/battle_mgr.h"
#include "framework/ui/window_mgr.h"
#include "minigames/egg_shot/battle/egg_shot_fight_stage_view.h"
#include "minigames/egg_shot/battle/egg_shot_fight_view.h"
#include "minigames/egg_shot/egg_shot_ctrl.h"
#include "minigames/egg_shot/egg_shot_mgr.h"
#include "minigames/egg_shot/map/egg_shot_level_model_view.h"
#include "minigames/egg_shot/ref_egg_shot_level.h"
#include "minigames/egg_shot/windows/farm_egg_shot_game_over_window.h"
#include "minigames/egg_shot/windows/farm_egg_shot_game_window.h"
#include "side_game_test.h"

using namespace EggShot;

namespace {

using Pull = glm::ivec2;  // pixels left and down

class EggShotTest : public SideGameTest {
protected:
    static EggShotCtrl& Ctrl() { return EggShotCtrl::Instance(); }
    static EggShotFightView& Fight() { return *Ctrl().fightView; }
    static EggShotFightStageView& Enemy() { return *Fight().enemyStageView; }
    static const RefEggShotLevel& Level(int lv) { return *RefEggShotLevel::GetRef(lv); }

    void EnterMap(int won) {
        Play(Format("set EggShotLv int {0}", won));
        StartWithFloors(5);
        Play("tap BtnFarmBuild\nwait 2\ntap BtnFarmEggShoot\nwait 0.2");
    }
    void Begin(const RefEggShotLevel& level) {
        Ctrl().StartFight(false, nullptr);
        Ctrl().StartFight(true, &level);
        Play("until visible Guide_Chicken");
    }
    void Throw(int left, int down) {
        Play(Format("press 700,600\nmove {0},{1} 0.05\nrelease", 700 - left, 600 + down));
    }
    void Hold(int left, int down) { Play(Format("move {0},{1}", 700 - left, 600 + down)); }

    /// Presses and pulls over a grid, and gives the pulls (left, down) whose every dot covers its gold ring, in the
    /// order a finger coming from a short pull meets them. The finger stays down.
    std::vector<Pull> DragsWithEachDotInItsRing() {
        constexpr float ringReach = 0.3f;  // world units: a dot this near covers its ring's hole
        const Node& rings = Fight().At("Player/firePoint/targetLine");
        const Node& dots = Fight().At("Player/firePoint/curLine");
        std::vector<Pull> advised;
        Play("press 700,600");
        for (int down = 0; down <= 250; down += 10) {
            for (int left = 0; left <= 600; left += 10) {
                Hold(left, down);
                float worst = 0;
                for (int i = 0; i < dots.ChildCount(); ++i)
                    worst = std::max(worst, glm::distance(dots.Child(i).Position(), rings.Child(i).Position()));
                if (worst <= ringReach) advised.emplace_back(left, down);
            }
        }
        return advised;
    }

    /// A battle of level 1 in which the hint arc aims at the one enemy chicken left, thrown at by the given slots
    /// of the player's tower, whose eggs each take one hit point.
    void AimAtOne(int target, const std::vector<int>& throwers) {
        Begin(Level(1));
        for (int i = 0; i < std::ssize(Enemy().chickenPointList); ++i) {
            auto& slot = Enemy().chickenPointList[i];
            if (i == target)
                slot.SetHP(1e6);
            else
                slot.Recycle();
        }
        auto& player = *Fight().playerStageView;
        for (int i = 0; i < std::ssize(player.chickenPointList); ++i) {
            auto& slot = player.chickenPointList[i];
            slot.curLv = 1;  // as the enemy's, so that the levels change nothing
            if (std::ranges::find(throwers, i) == throwers.end()) slot.Recycle();
        }
        player.curPower = 1;
        Fight().ChangeState(EggShotFightState::PlayerRound);
    }
    /// The enemy's tower with only its back hen left, the one farthest off and highest, and the player's whole or with
    /// only a hen at one end of its row, as late in a battle.
    void LeaveTheBackHen(bool loneThrower) {
        const auto farther = [](const auto& a, const auto& b) {
            const Vec3 p = a.ItemGO->Position(), q = b.ItemGO->Position();
            return p.z < q.z - 0.1f || (p.z < q.z + 0.1f && p.y < q.y);
        };
        const auto& back = *std::ranges::max_element(Enemy().chickenPointList, farther);
        for (auto& slot : Enemy().chickenPointList) {
            if (&slot != &back) slot.Recycle();
        }
        auto& player = Fight().playerStageView->chickenPointList;
        const auto outer =
            std::ranges::max_element(player, {}, [](const auto& slot) { return std::abs(slot.ItemGO->Position().x); });
        for (auto& slot : player) {
            if (loneThrower && &slot != &*outer) slot.Recycle();
        }
        Fight().ChangeState(EggShotFightState::PlayerRound);
    }
    void LeaveForTheFactory() {
        Play("tap Root/up/btnClose\nwait 1.5\nexpect visible Win_FarmWindow");
        Play("tap Root/up/btnClose\nwait 2\ntap BtnCollect");
        EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
    }
};

TEST_F(EggShotTest, TheNumbersOfLevelsAndTeams) {
    Play("set Factory_1_Step int 1");
    StartWithFloors(2);
    EXPECT_TRUE(EggShotMgr::Instance().canShowBtn);
    int lv = 0;
    EXPECT_EQ(EggShotMgr::GetPlayerTeam(lv), (std::vector{8, 9, 10, 11, 12}));
    EXPECT_EQ(lv, 12);

    EXPECT_EQ(EggShotMgr::GetBattleCost(3), 2);
    EXPECT_EQ(EggShotMgr::GetBattleCost(16), 7);
    EXPECT_EQ(EggShotMgr::GetHP(20), 665800);
    EXPECT_EQ(EggShotMgr::GetPower(10), 290);
    EXPECT_GT(EggShotMgr::GetHP(80), 2e16);
    EXPECT_EQ(Level(1).EnemyTeam, std::vector(6, 1));
    EXPECT_FLOAT_EQ(Level(4).DifficultMul, 1.3f);
    const std::vector<int>& team = Level(13).EnemyTeam;
    ASSERT_EQ(team.size(), 8u);
    EXPECT_EQ(std::vector(team.begin() + 5, team.end()), (std::vector{2, 3, 4}));
}

TEST_F(EggShotTest, EveryLevelHasABattleButtonInReachUntilAllAreWon) {
    EnterMap(0);
    for (std::size_t lv = 1; lv <= RefEggShotLevel::cacheMap.size(); ++lv) {
        Play(Format("tap Canvas/Battle/btnBattle\nwait 0.3\nexpect text bg/txtLevel \"Level {0}\"", lv));
        Play("tap bg/btnClose\nwait 0.3");
        EggShotMgr::Instance().CompleteLevel();
    }
    Play("expect hidden Canvas/Battle");
    LeaveForTheFactory();
}

TEST_F(EggShotTest, AnIntroductionConfirmedOnTheMapBringsTheBattleButton) {
    StartWithFloors(5);
    Play(R"(
        tap BtnFarmBuild
        until visible Win_FarmWindow
        wait 1
        tap BtnFarmEggShoot
        expect hidden Canvas/Battle
        until visible Win_FarmEggShotTipWindow
        wait 0.5
        tap Win_FarmEggShotTipWindow/Root/BG/btnClose
        wait 0.5
        tap Canvas/Battle/btnBattle
        until visible Win_FarmEggShotLevelWindow 1
    )");
}

TEST_F(EggShotTest, LeavingDuringTheWalkLetsGoOfTheChicken) {
    EnterMap(0);
    Begin(Level(1));
    EggShotMgr::Instance().CompleteLevel();
    Ctrl().StartFight(false, nullptr);
    const Handle<Node> chicken = Ctrl().mapChiceknGO;
    const Vec3 before = chicken->Position();
    Wait(0.4f);
    ASSERT_NE(chicken->Position(), before);
    Play("tap Root/up/btnClose");
    const Vec3 parked = chicken->Position();
    Wait(1);
    EXPECT_EQ(chicken->Position(), parked);
    EXPECT_EQ(chicken->LocalScale(), Vec3(1));
    Play("tap BtnFarmEggShoot\nwait 0.2");
    LeaveForTheFactory();
}

TEST_F(EggShotTest, AVacantSlotHasNoHitPointsAndCannotBeHit) {
    EnterMap(0);
    RefEggShotLevel pair = Level(1);
    pair.EnemyTeam = {1, 1};
    for (const bool usedBefore : {false, true}) {
        SCOPED_TRACE(usedBefore);
        Begin(pair);
        EXPECT_EQ(Enemy().GetCurHP(), 1000);
        for (const auto& slot : Enemy().chickenPointList)
            EXPECT_EQ(slot.ItemGO->Get<Collider>().Enabled(), static_cast<bool>(slot.chickenGO));
        Begin(Level(1));
    }
}

TEST_F(EggShotTest, TurnsGoOnWhenThereIsNoChickenToAimAt) {
    EnterMap(0);
    Begin(Level(1));
    for (const auto& tower : {Fight().playerStageView, Fight().enemyStageView}) {
        for (auto& slot : tower->chickenPointList) {
            slot.Recycle();
            slot.curHP = 100;
        }
    }
    Throw(300, 120);
    Play("until visible Win_FarmEggShotGameWindow/Time");
    EXPECT_TRUE(Fight().CanAim());
}

TEST_F(EggShotTest, AChickenOrEggWithoutAModelShowsNothingAndTheBattleGoesOn) {
    // Kind 98 has no model at all, and kind 99 no egg.
    WriteAsset("Prefab/Chicken/Chicken_99.xml", R"(<Include template="kit/animals/frames#hen" id="1"/>)");
    Play("expect error Chicken_98\nexpect error Egg_99");
    EnterMap(0);
    RefEggShotLevel odd = Level(1);
    odd.EnemyTeam = {99, 98};
    Begin(odd);
    auto& slots = Enemy().chickenPointList;
    EXPECT_TRUE(slots[0].chickenGO);
    EXPECT_FALSE(slots[1].chickenGO);
    EXPECT_EQ(Enemy().GetCurHP(), 1000) << "both keep their share";

    Throw(300, 120);
    Play("until visible Win_FarmEggShotGameWindow/Time");
    EXPECT_TRUE(Fight().CanAim()) << "the enemy's eggs flew without a picture";
    for (auto& slot : slots) Enemy().HitChicken(slot.ItemGO, 1, 1e6);
    Wait(0.5f);
    EXPECT_FALSE(Enemy().At("Root/model").ActiveSelf());
}

TEST_F(EggShotTest, DamageFollowsTheLevelsAndTheLastHitFellsTheTower) {
    EnterMap(0);
    Begin(Level(37));  // level 10, five slots
    auto& slots = Enemy().chickenPointList;
    EXPECT_EQ(slots[0].curHP, 3050);
    Enemy().HitChicken(slots[0].ItemGO, 7, 100);
    EXPECT_EQ(slots[0].curHP, 2965);
    Enemy().HitChicken(slots[0].ItemGO, 30, 100);
    EXPECT_EQ(slots[0].curHP, 2840);
    for (auto& slot : slots) {
        Wait(0.5f);
        EXPECT_TRUE(Enemy().At("Root/model").ActiveSelf());
        Enemy().HitChicken(slot.ItemGO, 1, 1e6);
    }
    Wait(0.5f);
    EXPECT_FALSE(Enemy().At("Root/model").ActiveSelf());
}

// With one thrower and one target left, as at the end of a close battle.
TEST_F(EggShotTest, SomeDragHitsEverySlotOfEveryTower) {
    EnterMap(0);
    std::set<int> stages;
    for (const auto& [lv, level] : RefEggShotLevel::cacheMap) {
        if (!stages.insert(level.StageID).second) continue;
        Begin(level);
        const std::size_t slotCount = Enemy().chickenPointList.size();
        for (std::size_t target = 0; target < slotCount; ++target) {
            bool hit = false;
            for (int left = 300; !hit && left <= 540; left += 60) {
                Begin(level);
                for (std::size_t i = 0; i < slotCount; ++i) {
                    if (i != target) Enemy().chickenPointList[i].Recycle();
                }
                auto& throwers = Fight().playerStageView->chickenPointList;
                for (std::size_t i = 1; i < throwers.size(); ++i) throwers[i].Recycle();
                const double before = Enemy().GetCurHP();
                Throw(left, 120);
                Wait(2.2f);
                hit = Enemy().GetCurHP() < before;
            }
            EXPECT_TRUE(hit) << "stage " << level.StageID << ", slot " << target;
        }
    }
    Ctrl().StartFight(false, nullptr);  // in the middle of a volley
    Wait(3);
    LeaveForTheFactory();
}

// The guide's advice on every chicken that the hint arc may aim at: the chicken is left alone on its tower, so the
// hint picks it, and only eggs that strike it count. The throwers are the whole tower, then one at its low end.
TEST_F(EggShotTest, AThrowWithEachDotInItsOwnGoldRingLandsMostOfTheVolley) {
    EnterMap(0);
    Begin(Level(1));
    const int targets = static_cast<int>(Enemy().chickenPointList.size());
    const std::vector<std::vector<int>> throwerSets{{0, 1, 2, 3, 4}, {3}};
    for (const std::uint64_t seed : {1, 2}) {
        for (int target = 0; target < targets; ++target) {
            for (const std::vector<int>& throwers : throwerSets) {
                SCOPED_TRACE(Format("seed {0}, chicken {1}, {2} throwers", seed, target, throwers.size()));
                Random::Seed(seed);
                AimAtOne(target, throwers);
                const std::vector<Pull> advised = DragsWithEachDotInItsRing();
                Play("release");
                ASSERT_FALSE(advised.empty());
                for (const Pull& drag : advised) {
                    Random::Seed(seed);
                    AimAtOne(target, throwers);
                    const double before = Enemy().GetCurHP();
                    Throw(drag.x, drag.y);
                    Wait(2.5f);
                    const double landed = before - Enemy().GetCurHP();  // one point an egg
                    EXPECT_GT(landed, 3.0 * static_cast<double>(throwers.size()))
                        << "drag " << drag.x << ", " << drag.y;
                }
            }
        }
    }
}

// A new player's first battle, won by doing each turn what the guide says and no more: the finger stops at the
// first pull that puts each dot in its ring.
TEST_F(EggShotTest, FollowingTheGuideWinsTheFirstBattleInAFewTurns) {
    EnterMap(0);
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        Begin(Level(1));
        int turns = 0;
        for (int waited = 0; Enemy().GetCurHP() > 0 && Fight().playerStageView->GetCurHP() > 0 && waited < 400;) {
            if (!Fight().CanAim()) {
                Wait(0.1f);
                ++waited;
                continue;
            }
            const std::vector<Pull> advised = DragsWithEachDotInItsRing();
            ASSERT_FALSE(advised.empty()) << "turn " << turns + 1;
            Hold(advised.front().x, advised.front().y);
            Play("release\nwait 0.1");
            ++turns;
            waited = 0;
        }
        EXPECT_LE(Enemy().GetCurHP(), 0);
        EXPECT_LE(turns, 3);
        Play("until visible Win_FarmEggShotGameOverWindow 3");
        WindowMgr::CloseWindow<FarmEggShotGameOverWindow>();
    }
}

// Only a turn left untouched fires by itself.
TEST_F(EggShotTest, TheTurnTimerWaitsForAFingerThatIsAiming) {
    EnterMap(0);
    Begin(Level(1));
    Throw(300, 120);
    Play("until visible Win_FarmEggShotGameWindow/Time 10\npress 700,600");
    Hold(200, 100);
    Play("expect hidden Win_FarmEggShotGameWindow/Time\nwait 7");
    EXPECT_TRUE(Fight().CanAim());
    Play("release\nwait 0.2");
    EXPECT_FALSE(Fight().CanAim());

    Play("until visible Win_FarmEggShotGameWindow/Time 10\nwait 4.9");
    EXPECT_TRUE(Fight().CanAim());
    Play("wait 0.2");
    EXPECT_FALSE(Fight().CanAim());
}

// Only a pull that began in the player's turn throws: a press made while the enemy threw, or while the battle opened,
// aims nothing and throws nothing when it is let go in the turn, be it at once or after a while.
TEST_F(EggShotTest, APressMadeOutOfTurnThrowsNothing) {
    EnterMap(0);
    const auto note = [] { return Find("Win_FarmEggShotGameWindow/Status/Text").Get<Label>().Text(); };
    const auto dotsShown = [] {
        const auto dots = Find("Player/firePoint/curLine").FindAllBelow<SpriteRenderer>();
        return std::ranges::any_of(dots, [](const auto& dot) { return dot->Enabled() && dot->node().ActiveInTree(); });
    };
    const auto intoTheEnemysVolley = [&] {
        for (int i = 0; i < 100 && note() != "The enemy's turn: wait for it"; ++i) Wait(0.1f);
        Wait(1.2f);  // it has aimed
    };

    Ctrl().StartFight(false, nullptr);
    Ctrl().StartFight(true, &Level(1));
    Play("wait 0.2\npress 700,600\nuntil visible Guide_Chicken\nwait 0.1\nrelease\nwait 0.2");
    EXPECT_TRUE(Fight().CanAim());
    EXPECT_TRUE(note().starts_with("Your turn! Pull back and lay the dots"));

    Throw(0, 0);
    intoTheEnemysVolley();
    const double enemyHP = Enemy().GetCurHP();
    Play("press 700,600\nuntil visible TurnBanner 10\nwait 0.1\nrelease\nwait 0.2");
    EXPECT_TRUE(Fight().CanAim());
    EXPECT_EQ(Enemy().GetCurHP(), enemyHP);
    EXPECT_NE(note(), "Eggs away!");
    Play("expect hidden Win_FarmEggShotGameWindow/Time");  // as after any touch, the turn waits for the player

    // Held on into the turn: told to let go.
    Throw(0, 0);
    intoTheEnemysVolley();
    Play("press 700,600\nuntil visible TurnBanner 10\nwait 0.1");
    Hold(300, 120);
    EXPECT_EQ(note(), "Let go first, then pull again");
    EXPECT_FALSE(dotsShown());
    Play("expect hidden Win_FarmEggShotGameWindow/Time\nwait 7");
    Play("release\nwait 0.2");
    EXPECT_TRUE(Fight().CanAim());
    EXPECT_TRUE(note().starts_with("Your turn!"));
    Throw(300, 120);
    EXPECT_FALSE(Fight().CanAim());
}

// Whose turn it is stands on the screen: a banner opens each of the player's turns, and a press in the enemy's is
// answered. The guide comes back on the turn after a volley that struck nothing.
TEST_F(EggShotTest, TheScreenSaysWhoseTurnItIsAndAnswersAPullOutOfTurn) {
    EnterMap(0);
    Begin(Level(1));
    const auto note = [] { return Find("Win_FarmEggShotGameWindow/Status/Text").Get<Label>().Text(); };
    Play("expect visible TurnBanner\nexpect visible Status");
    EXPECT_TRUE(note().starts_with("Your turn!"));

    Play("press 700,600\nwait 0.2\nrelease");  // a throw without a pull falls short of the tower
    EXPECT_EQ(note(), "Eggs away!");
    Play("wait 0.5\npress 700,600\nwait 0.1");
    EXPECT_EQ(note(), "Wait for your turn!");
    Play("release\nuntil visible Win_FarmEggShotGameWindow/Time 10\nwait 0.1");
    Play("expect visible TurnBanner\nexpect visible Guide_Chicken");
    EXPECT_TRUE(note().starts_with("Your turn!"));
    Play("wait 1.5\nexpect hidden TurnBanner");

    // A finger at the left edge with the eggs still short is told to start further right.
    Play("press 160,700\nmove 20,700\nwait 0.1");
    EXPECT_EQ(note(), "Too short, and no room left: start your pull further right");
    Play("move 160,700\nwait 0.1");
    EXPECT_EQ(note(), "Too short: pull further, or let go anyway");
    Play("release");  // letting go throws, whatever the aim
    EXPECT_EQ(note(), "Eggs away!");
    Play("until visible Win_FarmEggShotGameWindow/Time 10\nwait 0.1");
    Play("expect visible TurnBanner\nexpect visible Guide_Chicken");
    Play("press 740,500\nmove 20,700\nwait 0.1");
    EXPECT_EQ(note(), "Too far: pull less, or let go anyway");
    Play("move 320,620\nwait 0.1\nrelease");  // on the back row
    Play(
        "until visible Win_FarmEggShotGameWindow/Time 10\nwait 0.1\nexpect visible TurnBanner\nexpect hidden "
        "Guide_Chicken");
}

// From the turn's second on, the countdown says what it counts, beside where a pull starts, and ticks each second; a
// turn that runs out says why the eggs flew.
TEST_F(EggShotTest, ATimedTurnSaysHowLongIsLeftToThrow) {
    EnterMap(0);
    Begin(Level(1));
    const auto note = [] { return Find("Win_FarmEggShotGameWindow/Status/Text").Get<Label>().Text(); };
    Play("expect hidden TurnBanner/Throw");
    Throw(420, 120);
    Play("until visible Win_FarmEggShotGameWindow/Time 10\nwait 0.1\nexpect visible TurnBanner/Throw");
    Play("expect text TurnBanner/Throw \"5 s to throw\"\nexpect text Time/Text 5");
    EXPECT_EQ(note(), "Your turn! 5 s to throw");
    const Node& count = Find("Win_FarmEggShotGameWindow/Time/Text");
    Play("wait 0.5");
    EXPECT_NEAR(count.LocalScale().x, 1, 0.05f);
    Play("wait 0.45");
    EXPECT_EQ(note(), "Your turn! 4 s to throw");
    Play("expect text Time/Text 4");
    EXPECT_GT(count.LocalScale().x, 1.1f);  // the new second swells

    const Vec2 size = Screen::Size();
    const Vec3 corner = Find("Win_FarmEggShotGameWindow/Time").Position(), hand = Find("Guide_Chicken").Position();
    EXPECT_LT(glm::distance(Interface::WorldToScreen(corner), Interface::WorldToScreen(hand)), size.y * 0.15f);
    EXPECT_GT(Interface::WorldToScreen(corner).x, size.x * 0.7f);

    Play("wait 4");
    EXPECT_EQ(note(), "Time's up: eggs away!");
    EXPECT_FALSE(Fight().CanAim());
}

/// The guide's hand at its start on the screen, in pixels from the top left, and the pull that it shows.
class EggShotGuideOnScreen : public EggShotTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The hand strokes a pull that turns the dots green on whichever chicken is left, front row or back; and a finger put
// where the hand starts has room to pull them green on each chicken of the back row, however far down it pulls.
TEST_P(EggShotGuideOnScreen, ThePullThatTheHandShowsStrikesTheChickenLeftAndHasRoomForTheBackRow) {
    Screen::SetSize(GetParam().first, GetParam().second);
    EnterMap(0);
    const Vec2 size = Screen::Size();
    const auto green = [] {
        const auto dots = Find("Player/firePoint/curLine").FindAllBelow<SpriteRenderer>();
        return std::ranges::all_of(dots, [](const auto& dot) { return dot->color == palette::green; });
    };
    for (int lv = 1; lv <= 3; ++lv) {
        Begin(Level(lv));
        const Vec2 up = Interface::WorldToScreen(Find("Guide_Chicken").Position());
        const Vec2 start{std::round(up.x), std::round(size.y - up.y)};
        ASSERT_LT(start.x, size.x);
        // A finger put where the hand starts pulls as far as the hand goes, and holds there.
        const auto pullAsTheHandShows = [&](Vec2 from) {
            const Vec2 shown = Fight().GuidePull();
            ASSERT_GT(from.x - shown.x, 0);
            ASSERT_LT(from.y + shown.y, size.y);
            Play(Format("press {0},{1}\nmove {2},{3}\nwait 0.1", from.x, from.y, from.x - shown.x, from.y + shown.y));
            EXPECT_TRUE(green()) << "the hand's own pull of " << shown.x << "," << shown.y;
        };
        const auto& slots = Enemy().chickenPointList;
        float back = -std::numeric_limits<float>::max();
        for (const auto& slot : slots) back = std::max(back, slot.ItemGO->Position().z);
        for (int target = 0; target < std::ssize(slots); ++target) {
            SCOPED_TRACE(Format("level {0}, chicken {1}", lv, target));
            Begin(Level(lv));
            const bool backRow = Enemy().chickenPointList[target].ItemGO->Position().z > back - 0.5f;
            for (int i = 0; i < std::ssize(Enemy().chickenPointList); ++i) {
                if (i != target) Enemy().chickenPointList[i].Recycle();
            }
            Fight().ChangeState(EggShotFightState::PlayerRound);
            Play("wait 0.1");
            pullAsTheHandShows(start);
            for (int down = 0; backRow && down <= 200; down += 50) {
                bool reached = false;
                for (float x = start.x; !reached && x >= size.x * 0.1f; x -= 10) {
                    Play(Format("move {0},{1}", x, start.y + static_cast<float>(down)));
                    reached = green();
                }
                EXPECT_TRUE(reached) << "pulled " << down << " down";
            }
            Play("release");
        }
        // Late in the battle: the back hen alone, thrown at by the whole tower or by one hen at the end of its row; and
        // perched higher than the hand's usual depth throws, so that only a deeper pull's higher arc strikes it.
        for (const std::string_view state : {"every thrower", "one thrower", "perched higher"}) {
            SCOPED_TRACE(Format("level {0}, back hen, {1}", lv, state));
            Begin(Level(lv));
            LeaveTheBackHen(state == "one thrower");
            const float lift = state == "perched higher" ? 3.f : 0;  // units, over three storeys
            for (auto& slot : Enemy().chickenPointList)
                slot.ItemGO->SetPosition(slot.ItemGO->Position() + Vec3(0, lift, 0));
            Play("wait 0.1");
            pullAsTheHandShows(start);
            Play("release");
            for (auto& slot : Enemy().chickenPointList)
                slot.ItemGO->SetPosition(slot.ItemGO->Position() - Vec3(0, lift, 0));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EggShotGuideOnScreen,
                         ::testing::Values(std::pair(750, 1334), std::pair(720, 1280), std::pair(720, 1680),
                                           std::pair(768, 1024), std::pair(1080, 1920)));

/// A player who goes by the screen alone: the gold rings and the aim dots where they are drawn, the dots' colour, and
/// the bottom line. It lays the dots along the rings, then pulls from a little short of there until the dots turn
/// green.
class EggShotByTheScreen : public EggShotTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    static std::string Note() {
        const Node& status = Find("Win_FarmEggShotGameWindow/Status");
        return status.ActiveInTree() ? status.Get<Label>("Text").Text() : "";
    }
    static bool MyTurn() { return Note().starts_with("Your turn!"); }

    /// Aims and lets go; false when the dots never turned green.
    bool TakeTurn() {
        const Vec2 size = Screen::Size();
        press = {std::round(size.x * 0.85f), std::round(size.y * 0.6f)};
        const float farthest = size.x * 0.8f;
        Play(Format("press {0},{1}", press.x, press.y));
        Vec2 best{0};
        float bestGap = std::numeric_limits<float>::max();
        for (float down = 0; down <= 240; down += 20) {
            for (float left = 0; left <= farthest; left += 40) {
                const float gap = GapAt(left, down);
                if (gap < bestGap) bestGap = gap, best = {left, down};
            }
        }
        for (const float down : {best.y, best.y - 20, best.y + 20, best.y - 40, best.y + 40}) {
            for (float left = std::max(0.f, best.x - 120); left <= std::min(farthest, best.x + 240); left += 6) {
                PullTo(left, down);
                if (DotsGreen()) {
                    Play("release");
                    return true;
                }
            }
        }
        const bool green = FollowTheLine(best.x, best.y);
        Play("release");
        return green;
    }

    /// Does what the bottom line says, a step at a time, from the pull held now, until the dots turn green; false when
    /// they never do or the finger runs out of screen.
    bool FollowTheLine(float left, float down) {
        constexpr float step = 6;
        constexpr int mostSteps = 150;
        for (int i = 0; i < mostSteps; ++i) {
            PullTo(left, down);
            if (DotsGreen()) return true;
            const std::string note = Note();
            if (note.starts_with("Blocked by the tower: pull further down")) {
                down += step;
                ++deeperAsked;
            } else if (note.starts_with("Too far")) {
                left -= step;
            } else {
                left += step;  // too short, or blocked: pull further back
            }
            if (left > press.x || press.y + down > Screen::Size().y) return false;
        }
        return false;
    }

    static bool Shown(const SpriteRenderer& dot) { return dot.Enabled() && dot.node().ActiveInTree(); }
    static const Camera& BattleCamera() { return Find("EnvEggShot/Camera").Get<Camera>(); }
    /// The dots of a line that are drawn, where the screen shows them.
    static std::vector<Vec2> Drawn(const char* line) {
        std::vector<Vec2> dots;
        for (const auto& dot : Find(line).FindAllBelow<SpriteRenderer>()) {
            if (Shown(*dot)) dots.emplace_back(BattleCamera().WorldToScreen(dot->node().Position()));
        }
        return dots;
    }
    static bool DotsGreen() {
        const auto dots = Find("Player/firePoint/curLine").FindAllBelow<SpriteRenderer>();
        return std::ranges::all_of(dots, [](const auto& dot) { return Shown(*dot) && dot->color == palette::green; });
    }
    void PullTo(float left, float down) { Play(Format("move {0},{1} 0.05", press.x - left, press.y + down)); }
    /// How far the worst dot lies from its ring, in pixels.
    float GapAt(float left, float down) {
        PullTo(left, down);
        const std::vector<Vec2> dots = Drawn("Player/firePoint/curLine"), rings = Drawn("Player/firePoint/targetLine");
        if (dots.empty() || dots.size() != rings.size()) return std::numeric_limits<float>::max();
        float worst = 0;
        for (std::size_t i = 0; i < dots.size(); ++i) worst = std::max(worst, glm::distance(dots[i], rings[i]));
        return worst;
    }

    Vec2 press{0};
    int deeperAsked = 0;  // times the line asked for a deeper pull
};

// Levels 1 to 3, each won in a few turns by the screen player, on a phone and on a tablet.
TEST_P(EggShotByTheScreen, APlayerWhoGoesByTheScreenWinsTheFirstThreeLevels) {
    Screen::SetSize(GetParam().first, GetParam().second);
    EnterMap(0);
    for (const std::uint64_t seed : {1, 2}) {
        for (int lv = 1; lv <= 3; ++lv) {
            SCOPED_TRACE(Format("seed {0}, level {1}", seed, lv));
            Random::Seed(seed);
            Begin(Level(lv));
            int turns = 0, greenTurns = 0;
            for (int waited = 0; !WindowMgr::IsOpen<FarmEggShotGameOverWindow>() && waited < 300;) {
                if (!MyTurn() || !Fight().CanAim()) {
                    Wait(0.1f);
                    ++waited;
                    continue;
                }
                greenTurns += TakeTurn() ? 1 : 0;
                ++turns;
                waited = 0;
                Wait(0.2f);
            }
            Play("until visible Win_FarmEggShotGameOverWindow 5");
            EXPECT_TRUE(Find("Win_FarmEggShotGameOverWindow/Root/BG").ActiveInTree())
                << "lost in " << turns << " turns";
            EXPECT_EQ(greenTurns, turns);
            EXPECT_LE(turns, 4);
            WindowMgr::CloseWindow<FarmEggShotGameOverWindow>();
        }
    }
}

// Late in a battle, with the back hen alone behind the storeys in front of it: from pulls short and long, shallow and
// at the hand's depth, doing what the bottom line says turns the dots green, and the eggs strike.
TEST_P(EggShotByTheScreen, DoingWhatTheBottomLineSaysStrikesTheBackHenAlone) {
    Screen::SetSize(GetParam().first, GetParam().second);
    EnterMap(0);
    const Vec2 size = Screen::Size();
    for (int lv = 1; lv <= 3; ++lv) {
        for (const bool loneThrower : {false, true}) {
            for (const float down : {60.f, 150.f}) {
                for (const float left : {200.f, 350.f, 500.f}) {
                    SCOPED_TRACE(Format("level {0}, {1}, from {2} left and {3} down", lv,
                                        loneThrower ? "one thrower" : "every thrower", left, down));
                    Random::Seed(1);
                    Begin(Level(lv));
                    LeaveTheBackHen(loneThrower);
                    Play("wait 0.1");
                    press = {std::round(size.x * 0.85f), std::round(size.y * 0.6f)};
                    Play(Format("press {0},{1}", press.x, press.y));
                    const bool green = FollowTheLine(left, down);
                    const double before = Enemy().GetCurHP();
                    Play("release\nwait 2.6");
                    EXPECT_TRUE(green);
                    EXPECT_LT(Enemy().GetCurHP(), before);
                }
            }
        }
    }
    EXPECT_GT(deeperAsked, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, EggShotByTheScreen, ::testing::Values(std::pair(768, 1024), std::pair(720, 1680)));

// Green dots keep their word on every tower of the first levels, whole or without its front row: every pull along the
// way that turns them green lands most of the volley.
TEST_F(EggShotTest, EveryPullThatTurnsTheDotsGreenLandsMostOfTheVolley) {
    EnterMap(0);
    // Each hen left takes a point an egg, from the whole tower's 30 eggs or one thrower's 6: more than half of them,
    // or at the edge of the green pulls half of one thrower's.
    const auto knockOff = [](bool frontRow) {
        auto& slots = Enemy().chickenPointList;
        float front = std::numeric_limits<float>::max();
        for (const auto& slot : slots) front = std::min(front, slot.ItemGO->Position().z);
        for (auto& slot : slots) {
            if (frontRow && slot.ItemGO->Position().z < front + 0.5f) Enemy().HitChicken(slot.ItemGO, 1, 1e6);
        }
    };
    for (int lv = 1; lv <= 3; ++lv) {
        for (const std::string_view state : {"whole", "front row down", "back hen alone, one thrower"}) {
            SCOPED_TRACE(Format("level {0}, {1}", lv, state));
            const bool backHen = state.starts_with("back hen");
            const double most = backHen ? 2.5 : 15;
            int greens = 0;
            for (int left = 200; left <= 520; left += 20) {
                Random::Seed(static_cast<std::uint64_t>(left));
                Begin(Level(lv));
                if (backHen) LeaveTheBackHen(true);
                knockOff(state == "front row down");
                Wait(2);
                for (auto& slot : Fight().playerStageView->chickenPointList) slot.curLv = 1;
                Fight().playerStageView->curPower = 1;
                for (auto& slot : Enemy().chickenPointList) {
                    if (slot.curHP > 0) slot.SetHP(1e6);
                }
                Play(Format("press 700,600\nmove {0},720 0.05", 700 - left));
                const auto dots = Find("Player/firePoint/curLine").FindAllBelow<SpriteRenderer>();
                const bool green = dots.front()->color == palette::green;
                const double before = Enemy().GetCurHP();
                Play("release\nwait 2.6");
                if (!green) continue;
                ++greens;
                EXPECT_GT(before - Enemy().GetCurHP(), most) << "pull " << left;
            }
            EXPECT_GT(greens, 2);
        }
    }
}

}  // namespace

namespace {

class EggShotMapOnScreen : public EggShotTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(EggShotMapOnScreen, NoLevelLabelLiesUnderTheCoinBar) {
    Screen::SetSize(GetParam().first, GetParam().second);
    EnterMap(0);
    // Where the coin bar ends, on screen with y up.
    float barBottom = Screen::Size().y;
    for (const char* part : {"up/BG/Coin", "up/BG/Diamond", "up/btnClose"})
        barBottom = std::min(barBottom, Interface::ScreenRect(Find(part))->min.y);
    int labels = 0;
    const auto check = [&](int won, const char* where) {
        for (const auto& marker : Find("EggShotCtrl").FindAllBelow<EggShotLevelModelView>()) {
            if (!marker->node().ActiveInTree()) continue;
            for (const char* path : {"uiBattle/Canvas/Level", "uiBattle/Canvas/Battle"}) {
                const Node& panel = marker->At(path);
                if (!panel.ActiveInTree()) continue;
                const Rect box = *Interface::ScreenRect(panel);
                ++labels;
                // Below the bar, or out of sight above the screen.
                EXPECT_TRUE(box.max.y <= barBottom || box.min.y >= Screen::Size().y)
                    << panel.Get<Label>("level").Text() << " with " << won << " won, " << where << ", from "
                    << box.min.y << " to " << box.max.y << " with the bar down to " << barBottom;
            }
        }
    };
    for (int won = 0; won < 12; ++won) {
        check(won, "on entry");
        // As far ahead as the map lets the player look: to the next level.
        for (int drag = 0; drag < 2; ++drag) Play("press 375,300\nmove 375,1300 0.3\nrelease\nwait 0.3");
        check(won, "looking ahead");
        EggShotMgr::Instance().CompleteLevel();
        Play("wait 0.3");
    }
    EXPECT_GT(labels, 60);
}

// Every tower and hen on the map, the player's own hen too, is whole across the screen wherever it stands, as far
// as the screen shows it from top to bottom.
TEST_P(EggShotMapOnScreen, EveryHenAndTowerOnTheMapIsWholeAcrossTheScreen) {
    Screen::SetSize(GetParam().first, GetParam().second);
    EnterMap(0);
    const Vec2 size = Screen::Size();
    int seen = 0;
    const auto check = [&](const Node& shown, int won) {
        for (const auto& model : shown.FindAllBelow<Model>()) {
            if (!model->node().ActiveInTree()) continue;
            const Bounds box = model->WorldBounds();
            float left = size.x, right = 0, top = 0, bottom = size.y;  // y up
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 at{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                              corner & 4 ? box.max.z : box.min.z};
                const Vec3 on = Ctrl().m_camera->WorldToScreen(at);
                left = std::min(left, on.x), right = std::max(right, on.x);
                bottom = std::min(bottom, on.y), top = std::max(top, on.y);
            }
            if (top < 0 || bottom > size.y) continue;  // out of sight above or below
            ++seen;
            EXPECT_TRUE(left >= 0 && right <= size.x) << shown.name << "/" << model->node().name << " with " << won
                                                      << " won, from " << left << " to " << right;
        }
    };
    for (int won = 0; won < 12; ++won) {
        for (const auto& marker : Find("EggShotCtrl").FindAllBelow<EggShotLevelModelView>()) {
            if (marker->node().ActiveInTree()) check(marker->At("model"), won);
        }
        check(*Ctrl().mapChiceknGO, won);
        EggShotMgr::Instance().CompleteLevel();
        Ctrl().Show(false);  // and back, with the hen on the level won
        Ctrl().Show(true);
        Play("wait 0.3");
    }
    EXPECT_GT(seen, 24);
}

INSTANTIATE_TEST_SUITE_P(Screens, EggShotMapOnScreen,
                         ::testing::Values(std::pair(750, 1334), std::pair(720, 1680), std::pair(768, 1024),
                                           std::pair(1080, 1920)));

}  // namespace
