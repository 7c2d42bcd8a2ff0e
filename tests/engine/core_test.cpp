/*
 * Checks the engine's small building blocks by their results: number text, enum names, the ordered
 * map, signals, input, the clock and rotations. Input and Clock keep their state in static
 * members, so their tests first feed them events or a time, and BeginFrame then makes these
 * visible.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/core/input.h"
#include "engine/core/number_text.h"
#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"

namespace engine {
namespace {

TEST(NumberText, RoundsToSignificantDigitsAndThenAwayFromZero) {
    // The value is first rounded to 15 significant digits, then to the pattern. 1.005 is stored
    // slightly below that number, but the first step restores 1.005 and the second takes the half
    // up to 1.01. A result that rounds to zero loses its minus sign, as -0.2 does.
    const struct {
        double value;
        const char *pattern, *text;
    } cases[] = {{2.5, "0", "3"},
                 {-2.5, "0", "-3"},
                 {-0.2, "0", "0"},
                 {1.005, "0.00", "1.01"},
                 {999.999, "##.##", "1000"},
                 {0.5, "##.##", ".5"},
                 {0, "##.##", ""},
                 {0.04, "#0.0", "0.0"},
                 {0.006, "0.0", "0.0"},
                 {0.06, "F1", "0.1"},
                 {7, "0000", "0007"},
                 {0.256, "0%", "26%"},
                 {0, "0%", "0%"},
                 {0.1 + 0.2, "", "0.3"},
                 {0, "", "0"},
                 {1e15, "", "1E+15"},
                 {1e14, "", "100000000000000"},
                 {0.0001, "", "0.0001"},
                 {-1.5e-5, "", "-1.5E-05"},
                 {1234567890123456789.0, "0", "1234567890123460000"}};
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(NumberText(value, pattern), text) << value << " " << pattern;
    EXPECT_EQ(NumberText(0.05f * 3 * 100), "15");
    EXPECT_EQ(NumberText(-42, "000"), "-042");
    // The largest double has 309 digits before the point, and none may be cut off.
    EXPECT_EQ(NumberText(std::numeric_limits<double>::max(), "0").size(), 309u);
}

TEST(NumberText, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseDouble(" +1.5E+3 "), 1500);
    for (const char* text : {"", "1,5", "2x", "inf", "nan", "1e999", "+-1"}) EXPECT_FALSE(ParseDouble(text)) << text;
    // 2147483648 is one more than the largest int; a fraction is refused too, not rounded.
    for (const char* text : {"2.5", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(NumberText, FillsPlaceholders) {
    // Doubled braces stand for single ones, so the last part reads as a brace, argument 2 and a
    // brace.
    EXPECT_EQ(Format("{1}:{0:00} {{{2}}}", 5, "a", true), "a:05 {True}");
    const FormatArg one[] = {1};
    // In turn: an index past the one argument, a brace left open, a brace never opened and an
    // index that is no number.
    for (const char* text : {"{1}", "{0", "}", "{x}"}) EXPECT_FALSE(TryFormat(text, one)) << text;
}

// The gap between the values shows that names are found by value and not by position.
enum class Fruit { Apple = 1, Pear_2 = 7 };

TEST(EnumNames, ConvertBothWays) {
    EXPECT_EQ(EnumName(Fruit::Pear_2), "Pear_2");
    EXPECT_EQ(EnumName(static_cast<Fruit>(3)), "3");
    EXPECT_EQ(ParseEnum<Fruit>("apple"), Fruit::Apple);
    EXPECT_FALSE(ParseEnum<Fruit>("Plum"));
    EXPECT_EQ(EnumValues<Fruit>().size(), 2u);
}

TEST(OrderedMap, AReplacedKeyKeepsItsPlaceAndACopyStandsAlone) {
    OrderedMap<int, char> map{{9, 'a'}, {1, 'b'}, {5, 'c'}};
    map.Set(9, 'x');
    map.erase(1);
    OrderedMap<int, char> copy = map;
    map.clear();
    // Key 1 was erased before the copy was made, so it returns at the end, after 9 and 5, which
    // gives x, c, y.
    copy[1] = 'y';
    std::string order;
    for (const auto& [key, value] : copy) order += value;
    EXPECT_EQ(order, "xcy");
    EXPECT_EQ(copy.at(5), 'c');
}

TEST(Signal, SkipsAListenerWhoseOwnerDiesDuringTheCall) {
    Signal<int> signal;
    auto second = std::make_unique<Tracked>();
    int sum = 0;
    // The first listener destroys the second one's owner while Emit is still running, so the
    // second must be skipped in this same call.
    signal.Add(Owner::Forever(), [&](int n) { sum += n, second.reset(); });
    signal.Add(*second, [&](int) { ADD_FAILURE(); });
    signal.Emit(2);
    EXPECT_EQ(sum, 2);
}

TEST(Input, ATapWithinOneFrameIsSeenOverTwo) {
    Input::Press({10, 20});
    // Both events arrive before the first BeginFrame. The release is held back for the second
    // frame, and until then the position stays where the press was.
    Input::Release({30, 40});
    Input::BeginFrame();
    EXPECT_TRUE(Input::Pressed() && Input::Held());
    EXPECT_EQ(Input::Position(), Vec2(10, 20));
    Input::BeginFrame();
    EXPECT_TRUE(Input::Released() && !Input::Held());
}

TEST(Clock, CapsTheFrameButNotTheCalendar) {
    Clock::SetNow(static_cast<double>(DateTime{2024, 2, 28, 23, 59, 59}.ToUnix()));
    // Two seconds pass at once. Delta is held at maxFrameTime, but the date moves the full two
    // seconds, over midnight into the leap day.
    Clock::BeginFrame(2);
    EXPECT_EQ(Clock::Delta(), Clock::maxFrameTime);
    EXPECT_EQ(Clock::Local(), (DateTime{2024, 2, 29, 0, 0, 1}));
}

TEST(Quat, AnglesSurviveTheRoundTripAndTurnLeftHanded) {
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so many triples describe one
    // rotation; the one with no roll is expected back.
    for (const Vec3& angles : {Vec3(30, 200, 10), Vec3(350, 45, 300), Vec3(90, 30, 0)}) {
        EXPECT_LT(glm::distance(Quat::Euler(angles).ToEuler(), angles), 0.01f);
    }
    EXPECT_LT(glm::distance(Quat::Euler({0, 90, 0}) * Vec3(0, 0, 1), Vec3(1, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(Quat::LookRotation({0, -1, 1}).ToEuler(), Vec3(45, 0, 0)), 0.01f);
}

}  // namespace
}  // namespace engine
