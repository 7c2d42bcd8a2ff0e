/*
 * Checks the messages between parts of the game, and the scene services built around them. The
 * concepts and static assertions settle while compiling which payloads and handlers fit a message;
 * the tests then register listeners, send, and compare counts or strings that record who was
 * called and in what order. The tests with a scene also need Play, since destroyed nodes and due
 * delays are dealt with as frames pass.
 */
#include "framework/core/send.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/ui/button.h"
#include "framework/core/scene_singleton.h"
#include "framework/core/subscriptions.h"
#include "framework/shared_enums.h"
#include "framework/time/time_delay_ctrl.h"
#include "framework/time/time_mgr.h"
#include "support/game_test.h"

namespace {

// SendMsg sends it without items, while SendBoxed also sends it with some, as boxed payloads are
// checked only when they are read.
constexpr SendType message = SendType::TimeUpdate;

// Its two counting methods add different amounts, so that the sum tells which of them ran. The
// function in during is called from inside a handler, which lets a test change the registrations
// in the middle of a dispatch.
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

/// A view whose message and button come and go with it, as a board's do while it is shown.
struct Follower : Component, Subscriptions {
    void Start(Button& button) {
        Listen<message>(&Follower::Heard);
        Listen(button, &Follower::Pressed, false);
    }
    void Stop() { StopListening(); }
    void Heard() { *ran += "m"; }
    void Pressed() { *ran += "b"; }

    // The record belongs to the test and not to the view, so that it can still be read once the
    // view is destroyed.
    std::string* ran = nullptr;
};

// The payload of each message is checked as the game is compiled: what does not fit does not build.
template <SendType type, class... Items>
concept Sendable = requires(const Items&... items) {
    // This call is never made: the concept only asks whether it would compile. SendMsg therefore
    // has to refuse a payload in its declaration, since an error inside its body would not make
    // the concept false.
    Send::SendMsg<type>(items...);
};

static_assert(Sendable<SendType::FloorEarn, int, double> && Sendable<SendType::FloorUnlock>);
// Types have to match exactly. The language would turn a float into a double, or swap int and
// double by conversion, but the message takes neither.
static_assert(!Sendable<SendType::FloorEarn, int, float> && !Sendable<SendType::FloorEarn, double, int>);
static_assert(!Sendable<SendType::FloorEarn, int> && !Sendable<SendType::FloorEarn, int, double, int>);
static_assert(!Sendable<SendType::FloorUnlock, int> && !Sendable<SendType::ShowFlyCoin, AnimalType, Vec3, int>);
static_assert(Sendable<SendType::WorldChange, int> && Sendable<SendType::WorldChange, int, int>);
static_assert(Sendable<SendType::ShowTopClose, char[4]> && Sendable<SendType::ShowTopClose, std::string>);
static_assert(!Sendable<SendType::ShowTopClose, int> && !Sendable<SendType::ShowTip, int*>);

// Its methods are never run; they only lend their signatures to the checks below.
struct Hearer : Tracked {
    void Nothing() {}
    void Floor(int) {}
    void Upgrade(int, int) {}
    void Earn(int, float) {}
    void Text(const std::string&) {}
};

template <SendType type, auto method>
concept Hearable = requires(Hearer* hearer) {
    Send::RegisterMsg<type>(hearer, method);
};

// A handler may take fewer items than the message carries, counted from the front: FloorUpgrade
// has two, and Floor hears just the first.
static_assert(Hearable<SendType::FloorUpgrade, &Hearer::Upgrade> && Hearable<SendType::FloorUpgrade, &Hearer::Floor>);
static_assert(Hearable<SendType::FloorUnlock, &Hearer::Nothing> && Hearable<SendType::ShowTopClose, &Hearer::Text>);
// It may not take an item as another type, such as float for double, nor one that the message does
// not carry.
static_assert(!Hearable<SendType::FloorEarn, &Hearer::Earn> && !Hearable<SendType::FloorUnlock, &Hearer::Floor>);
// The second item of `WorldChange` comes from one sender only.
static_assert(Hearable<SendType::WorldChange, &Hearer::Floor> && !Hearable<SendType::WorldChange, &Hearer::Upgrade>);

// A message chosen at run time is chosen among those of one payload.
static_assert(std::is_same_v<decltype(MessageOf<SendType::CBStart>()), Message<bool>>);
// Otherwise a message with a payload could be passed on as one without, and be sent with its item
// missing.
static_assert(!std::is_convertible_v<Message<bool>, Message<>>);
template <class Chosen, class... Items>
concept SendableAs = requires(Chosen message, const Items&... items) {
    Send::SendMsg(message, items...);
};

static_assert(SendableAs<Message<Vec3, int>, Vec3, int> && !SendableAs<Message<Vec3, int>, Vec3, double>);

TEST(Send, AHandlerIsItsObjectAndMethod) {
    Listener first, second;
    Send::RegisterMsg(message, &first, &Listener::Count);
    // Registering the same object and method again adds nothing. The first send gives 1 + 10 and
    // the second, with Count gone, 10 more, which makes 21; a double entry would give at least 22.
    Send::RegisterMsg(message, &first, &Listener::Count);
    Send::RegisterMsg(message, &first, &Listener::CountByTen);
    Send::RegisterMsg(message, &second, &Listener::Count);
    Send::SendMsg<message>();
    Send::UnregisterMsg(message, &first, &Listener::Count);
    Send::SendMsg<message>();
    EXPECT_EQ(first.calls, 21);
    EXPECT_EQ(second.calls, 2);
}

TEST(Send, ChangesDuringADispatchCountFromTheNextExceptForADeath) {
    Listener changer, removed, added;
    auto destroyed = std::make_unique<Listener>();
    destroyed->during = [] { ADD_FAILURE() << "called after its death"; };
    // Runs on both sends. The second time the removal, the registration and the reset find their
    // work already done and change nothing, so added is called once and not twice.
    changer.during = [&] {
        Send::UnregisterMsg(message, &removed, &Listener::Count);
        Send::RegisterMsg(message, &added, &Listener::Count);
        destroyed.reset();
    };
    // The order matters: changer comes first, so its changes are made before the other two have
    // their turn. The dispatch still calls removed, which was registered when it began, but skips
    // the object that has died.
    for (Listener* listener : {&changer, &removed, destroyed.get()}) {
        Send::RegisterMsg(message, listener, &Listener::Count);
    }
    Send::SendMsg<message>();
    EXPECT_EQ(removed.calls, 1);
    EXPECT_EQ(added.calls, 0);
    Send::SendMsg<message>();
    EXPECT_EQ(removed.calls, 1);
    EXPECT_EQ(added.calls, 1);
}

TEST(Send, PayloadsAreReadByExactType) {
    Listener listener, later;
    Send::RegisterBoxed(message, BroadcastCallBack(&listener, &Listener::Typed));
    Send::RegisterMsg(message, &later, &Listener::Count);
    // Typed takes three items, so the surplus 4.0 is left unread. The 2 in the result is the y of
    // the vector.
    Send::SendBoxed(message, CurrencyType::Diamond, Vec3(1, 2, 3), "eggs", 4.0);
    EXPECT_EQ(listener.heard, "Diamond 2 eggs");

    EXPECT_THAT([] { Send::SendBoxed(message, 1, Vec3(), "eggs"); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("int was read as CurrencyType")));
    EXPECT_THROW(Send::SendBoxed(message, AnimalType::Cow, Vec3(), "eggs"), std::logic_error);
    EXPECT_THROW(Send::SendBoxed(message, CurrencyType::Cash), std::logic_error);
    // An exception from a handler ends the dispatch. The listener registered behind it heard the
    // first message but none of the three that threw.
    EXPECT_EQ(later.calls, 1);

    Send::RegisterBoxed(SendType::WorldChange, BroadcastCallBack(&listener, &Listener::Positional));
    Send::SendBoxed(SendType::WorldChange, 101, 4);
    EXPECT_EQ(listener.heard, "101 of 2");
}

using SceneServices = GameTest;

TEST_F(SceneServices, ASceneSingletonIsMadeOnDemandAndASecondOneGoes) {
    Lonely& first = Lonely::Instance();
    EXPECT_EQ(first.node().name, "Lonely");
    // The second one is added while the first stands. It is gone only after some time has passed,
    // which the handle shows by turning false.
    const Handle<Lonely> second = Scene::Create("Other").Add<Lonely>();
    Play("wait 0.1");
    EXPECT_FALSE(second);
    EXPECT_EQ(&Lonely::Instance(), &first);
}

TEST_F(SceneServices, WhatAViewListensToEndsWithStopListeningOrWithTheView) {
    Button& button = Scene::Create("button").Add<Button>();
    Follower& follower = Scene::Create("follower").Add<Follower>();
    std::string ran;
    follower.ran = &ran;
    // The comma closes each round, so that a round in which nothing was heard still leaves its
    // mark.
    const auto both = [&] {
        Send::SendMsg<message>();
        button.Click();
        ran += ",";
    };
    follower.Start(button);
    both();
    follower.Stop();
    both();
    follower.Start(button);
    both();
    const Handle<Follower> gone = follower;
    follower.node().Destroy();
    Play("wait 0.1");
    EXPECT_FALSE(gone);
    both();
    // Round by round: both heard, none after Stop, both again after a new Start, and none once the
    // view is destroyed.
    EXPECT_EQ(ran, "mb,,mb,,");
}

TEST_F(SceneServices, DelaysFireOnceInOrderAndEndWithTheirOwner) {
    std::string fired;
    Tracked owner;
    // The first delay added in here is due at once, yet it fires after b, which was already
    // waiting. The other 99 are set for nine seconds and lie beyond the one second played.
    TimeDelayCtrl::AddDelay(0.2f, owner, [&] {
        // Enough to make the list grow under the walk.
        for (int i = 0; i < 100; ++i) TimeDelayCtrl::AddDelay(i == 0 ? 0 : 9.f, owner, [&] { fired += "c"; });
        fired += "a";
    });
    TimeDelayCtrl::AddDelay(0.2f, owner, [&] { fired += "b"; });
    // An exception in one delay is reported as an error and does not keep the others from firing.
    TimeDelayCtrl::AddDelay(0, owner, [&] {
        fired += "!";
        throw std::runtime_error("a rotten egg");
    });
    // The temporary owner dies at the end of this statement, and its delay with it.
    TimeDelayCtrl::AddDelay(0.1f, Tracked(), [&] { fired += "orphan"; });
    TimeDelayCtrl::StopDelay(TimeDelayCtrl::AddDelay(0.1f, owner, [&] { fired += "stopped"; }));
    // Even a delay of 0 does not fire from within AddDelay.
    EXPECT_EQ(fired, "");
    Play("expect error rotten\nwait 1");
    EXPECT_EQ(fired, "!abc");
}

TEST(TimeMgr, StampsRoundHalvesToEven) {
    constexpr int noon = 36 * 3600;
    // A half goes to the even neighbour: 129600.5 gives 129600, and 129601.5 further down gives
    // 129602. Milliseconds keep the half as 500.
    Clock::SetNow(noon + 0.5);
    EXPECT_EQ(TimeMgr::GetTimeStamp(true), noon);
    EXPECT_EQ(TimeMgr::GetTimeStamp(false), noon * 1000LL + 500);
    EXPECT_EQ(TimeMgr::TimeSpanToDateTime(noon), (DateTime{1970, 1, 2, 12}));
    EXPECT_EQ(TimeMgr::GetTimeDesc(), "1/2/1970 12:00:00 PM");
    Clock::SetNow(noon + 1.5);
    EXPECT_EQ(TimeMgr::GetTimeStamp(true), noon + 2);
}

}  // namespace
