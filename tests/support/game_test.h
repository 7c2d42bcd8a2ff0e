#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

/// The real game on a temporary save, with a fixed clock and seed, played by playtest's script lines. Nothing is
/// launched before a `start` line. An error in the log fails the test, unless an `expect error` line allows it.
class GameTest : public ::testing::Test {
public:
    /// A file or folder of the project, such as "src".
    static std::filesystem::path ProjectPath(std::string_view relative);

protected:
    GameTest();
    ~GameTest() override;

    /// Starts a factory of three lines, with every feature open, and plays its first half second.
    static constexpr std::string_view threeOpenLines = R"(
        set 1_Floor_1 int 5
        set 1_Floor_2 int 1
        set 1_Floor_3 int 1
        set FeaturesOpenID int 11
        start
        wait 0.5
    )";

    /// Gives what the lines printed. A line that does not hold throws, which ends the test with the reason.
    std::string Play(std::string_view lines);
    /// The node at a script's PATH; throws when there is none.
    static engine::Node& Find(std::string_view path);

    /// Shadows the shipped assets with a folder of the project, such as "tests/fixtures/cheap_floors".
    static void UseAssets(const std::string& folder);
    /// Shadows or adds one asset, for as long as the test runs.
    void WriteAsset(const std::string& path, std::string_view text);

private:
    struct Run;
    std::unique_ptr<Run> run;
};
