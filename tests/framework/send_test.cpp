#include "framework/core/send.h"

#include <gmock/gmock.h>

#include <functional>

#include "framework/core/scene_singleton.h"
#include "framework/shared_enums.h"
#include "framework/time/time_delay_ctrl.h"
#include "framework/time/time_mgr.h"
#include "support/game_test.h"

namespace {

constexpr SendType message = SendType::TimeUpdate;

struct Listener : Tracked {
    void Count() {
        ++calls;
        if (during) during();
    }
    void CountByTen() { calls += 10; }
    void Typed(CurrencyType currency, Vec3 start, const std::string& text) {
        heard = Format("{0} {1} {2}", EnumName(currency), start.y, text);
    }
    void Positional(const MsgArgs& objs) { heard = Format("{0} of {1}", objs.Get<int>(0), objs.size()); }

    int calls = 0;
    std::string heard;
    std::function<void()> during;
};

struct Lonely : SceneSingleton<Lonely> {};

TEST(Send, AHandlerIsItsObjectAndMethod) {
    Listener first, second;
    Send::RegisterMsg(message, &first, &Listener::Count);
    Send::RegisterMsg(message, &first, &Listener::Count);
    Send::RegisterMsg(message, &first, &Listener::CountByTen);
    Send::RegisterMsg(message, &second, &Listener::Count);
    Send::SendMsg(message);
    Send::UnregisterMsg(message, &first, &Listener::Count);
    Send::SendMsg(message);
    EXPECT_EQ(first.calls, 21);
    EXPECT_EQ(second.calls, 2);
}

TEST(Send, ChangesDuringADispatchCountFromTheNextExceptForADeath) {
    Listener changer, removed, added;
    auto destroyed = std::make_unique<Listener>();
    destroyed->during = [] { ADD_FAILURE() << "called after its death"; };
    changer.during = [&] {
        Send::UnregisterMsg(message, &removed, &Listener::Count);
        Send::RegisterMsg(message, &added, &Listener::Count);
        destroyed.reset();
    };
    for (Listener* listener : {&changer, &removed, destroyed.get()}) {
        Send::RegisterMsg(message, listener, &Listener::Count);
    }
    Send::SendMsg(message);
    EXPECT_EQ(removed.calls, 1);
    EXPECT_EQ(added.calls, 0);
    Send::SendMsg(message);
    EXPECT_EQ(removed.calls, 1);
    EXPECT_EQ(added.calls, 1);
}

TEST(Send, PayloadsAreReadByExactType) {
    Listener listener, later;
    Send::RegisterMsg(message, &listener, &Listener::Typed);
    Send::RegisterMsg(message, &later, &Listener::Count);
    Send::SendMsg(message, CurrencyType::Diamond, Vec3(1, 2, 3), "eggs", 4.0);
    EXPECT_EQ(listener.heard, "Diamond 2 eggs");

    EXPECT_THAT([] { Send::SendMsg(message, 1, Vec3(), "eggs"); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("int was read as CurrencyType")));
    EXPECT_THROW(Send::SendMsg(message, AnimalType::Cow, Vec3(), "eggs"), std::logic_error);
    EXPECT_THROW(Send::SendMsg(message, CurrencyType::Cash), std::logic_error);
    EXPECT_EQ(later.calls, 1);

    Send::RegisterMsg(SendType::WorldChange, &listener, &Listener::Positional);
    Send::SendMsg(SendType::WorldChange, 101, 4);
    EXPECT_EQ(listener.heard, "101 of 2");
}

using SceneServices = GameTest;

TEST_F(SceneServices, ASceneSingletonIsMadeOnDemandAndASecondOneGoes) {
    Lonely& first = Lonely::Instance();
    EXPECT_EQ(first.node().name, "Lonely");
    const Handle<Lonely> second = Scene::Create("Other").Add<Lonely>();
    Play("wait 0.1");
    EXPECT_FALSE(second);
    EXPECT_EQ(&Lonely::Instance(), &first);
}

TEST_F(SceneServices, DelaysFireOnceInOrderAndEndWithTheirOwner) {
    std::string fired;
    Tracked owner;
    TimeDelayCtrl::AddDelay(0.2f, owner, [&] {
        // Enough to make the list grow under the walk.
        for (int i = 0; i < 100; ++i) TimeDelayCtrl::AddDelay(i == 0 ? 0 : 9.f, owner, [&] { fired += "c"; });
        fired += "a";
    });
    TimeDelayCtrl::AddDelay(0.2f, owner, [&] { fired += "b"; });
    TimeDelayCtrl::AddDelay(0, owner, [&] {
        fired += "!";
        throw std::runtime_error("a rotten egg");
    });
    TimeDelayCtrl::AddDelay(0.1f, Tracked(), [&] { fired += "orphan"; });
    TimeDelayCtrl::StopDelay(TimeDelayCtrl::AddDelay(0.1f, owner, [&] { fired += "stopped"; }));
    EXPECT_EQ(fired, "");
    Play("expect error rotten\nwait 1");
    EXPECT_EQ(fired, "!abc");
}

TEST(TimeMgr, StampsRoundHalvesToEven) {
    constexpr int noon = 36 * 3600;
    Clock::SetNow(noon + 0.5);
    EXPECT_EQ(TimeMgr::GetTimeStamp(true), noon);
    EXPECT_EQ(TimeMgr::GetTimeStamp(false), noon * 1000LL + 500);
    EXPECT_EQ(TimeMgr::TimeSpanToDateTime(noon), (DateTime{1970, 1, 2, 12}));
    EXPECT_EQ(TimeMgr::GetTimeDesc(), "1/2/1970 12:00:00 PM");
    Clock::SetNow(noon + 1.5);
    EXPECT_EQ(TimeMgr::GetTimeStamp(true), noon + 2);
}

}  // namespace
