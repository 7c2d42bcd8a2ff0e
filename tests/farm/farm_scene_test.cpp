#include "economy/factories/factory_mgr.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "farm/scene/farm_ai_ctrl.h"
#include "farm_fixture.h"
#include "framework/core/send.h"
#include "framework/time/time_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/ui/window_mgr.h"

namespace {

class FarmScene : public FarmFixture {
protected:
    /// In long frames, for what takes minutes.
    static void Hurry(int seconds) {
        for (int i = 0; i < seconds * 10; ++i) Scene::Step(0.1f);
    }
    static Vec3 Eye() { return View().m_camera->node().Position(); }
};

TEST_F(FarmScene, TheOfferOfAPenShowsWhatItWillEarn) {
    Play("set Farm_1_Decoration_Road int 3\nset Diamond string 5\nstart");
    Enter();
    Play("tap Chicken/unlockUI_farmBuild_animal/Canvas/Btns/btnUpgrade\nwait 0.5");
    const std::string offer = Find("txtSkillDesc").Get<Label>().Text();
    Play("tap btnHire");
    ASSERT_GT(Pen().GetIncome(), 0);
    EXPECT_EQ(offer, Format("Get {0} cash every 1 minutes", AcNumMgr::ACNum(Pen().GetIncome())));
}

TEST_F(FarmScene, ALateAdvertisementBuysNothingElse) {
    Play("set Farm_1_Decoration_Road int 1\nstart");
    Enter();
    Play("tap unlockUI_farmBuild/Canvas/btnUpgradeAD\nwait 0.2");
    Road().LvUp(true);
    Play("ad finish\nexpect pref Farm_1_Decoration_Road = 2");
    EXPECT_EQ(Farm().GetDecorationInfo(FarmDecorationType::Pumpkin)->Lv.Value(), 0);

    Road().LvUp(true);
    Play("wait 0.2\ntap Chicken/unlockUI_farmBuild_animal/Canvas/Btns/btnUpgradeAD\nwait 0.2");
    Pen().Upgrade(true);
    Play("ad finish");
    EXPECT_EQ(Pen().Lv(), 1);
}

TEST_F(FarmScene, TheCameraStaysWhereItWasSentAndWithinBounds) {
    Play("start");
    Enter();
    const Vec3 start = Eye();
    for (const char* place : {"building5", "AnimalUI/Cow", "AnimalUI/Sheep", "Collect/collectUI"}) {
        View().CameraLookAt(Find(place).Position());
        Play("wait 2");
        const Vec2 onScreen = View().m_camera->WorldToScreen(Find(place).Position());
        EXPECT_LT(glm::distance(onScreen, Vec2(375, 667)), 5) << place;
    }
    for (int i = 0; i < 6; ++i) Play("press 700,700\nmove 20,700 0.1\nrelease");
    Play("wait 2");
    EXPECT_LT(glm::distance(Eye(), Vec3(45, start.y, -25)), 0.01f);

    Play("tap btnFarmer\nwait 0.5\npress 20,1250\nmove 700,1250\nrelease\nwait 1");
    EXPECT_NEAR(Eye().x, 45, 0.01f);
}

TEST_F(FarmScene, LeavingWithoutTheTopBarClosesTheFarmWindow) {
    Play("start");
    Enter();
    ASSERT_TRUE(WindowMgr::IsOpen("FarmWindow"));
    Send::SendMsg(SendType::ShowFarm, false);
    EXPECT_FALSE(WindowMgr::IsOpen("FarmWindow"));
}

TEST_F(FarmScene, FarmersWhoStrollBetweenJobsGiveTheirPointsBack) {
    SeedPens(1, 10);
    Play("set Farm_1_AI_1_Lv int 10\nset Farm_1_AI_2_Lv int 10\nset Farm_1_AI_3_Lv int 10\nstart");
    for (int minute = 0; minute < 10; ++minute) {
        Hurry(60);
        // Two stroll, and each holds the point that it leaves until it reaches the next.
        ASSERT_LE(View().aiCtrl->inUsePointList.size(), 4u) << minute;
    }
}

TEST_F(FarmScene, NoFarmerGetsStuckInAnHour) {
    SeedPens(3, 10);
    Play("set Farm_1_AI_1_Lv int 1\nset Farm_1_AI_2_Lv int 5\nset Farm_1_AI_3_Lv int 10\nstart");
    Enter();
    for (int period = 0; period < 12; ++period) {
        std::array<bool, 3> sold{};
        for (int second = 0; second < 300; ++second) {
            Hurry(1);
            for (int i = 0; i < 3; ++i) {
                const Vec3 place = View().At("FarmBuild/char").Child(i).Position();
                sold[i] = sold[i] || glm::distance(place, View().salePoint->Position()) < 0.3f;
            }
        }
        ASSERT_EQ(sold, (std::array{true, true, true})) << period;
        View().Show(period % 2 == 1);
    }
}

TEST_F(FarmScene, WithoutFarmersAPenCountsDownFillsAndIsCollectedByHand) {
    Play("start");
    UseOldMode();
    Pen().SetLastTime(TimeMgr::GetTimeStamp() - 150);
    Send::SendMsg(SendType::ShowFarm, true);
    Play("expect text buidingUI/fillBg/Text 00:02:30");
    Send::SendMsg(SendType::ShowFarm, false);
    Enter();
    Play("expect hidden Win_FarmWindow\ntap buidingUI/fillBg/btnUpgrade\nad finish\nexpect visible chicken1");

    const double gold = CurrencyMgr::Instance().Gold();
    Play("tap getMoneyUI/Canvas/bg\nuntil visible Win_MsgTipWindow\nuntil hidden Win_MsgTipWindow");
    Hurry(61);
    Play("tap getMoneyUI/Canvas/bg");
    EXPECT_GT(Pen().GetIncome(), 0);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), gold + Pen().GetIncome());
    EXPECT_LT(Pen().CheckProgress(), 0.1f);
}

}  // namespace
