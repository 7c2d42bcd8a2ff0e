/*
 * Runs one game per process for a test: the constructor opens a playtest session, Play feeds it
 * script lines, and the destructor quits it and removes the assets the test wrote. Assets are
 * overlaid by adding folders to the engine's search.
 */
#include "support/game_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/assets/assets.h"
#include "playtest/node_search.h"
#include "playtest/script_error.h"
#include "playtest/script_runner.h"
#include "playtest/session.h"

namespace fs = std::filesystem;

// The runner is built on the session and the output, so both must be declared above it: members
// are made in this order and destroyed in reverse.
struct GameTest::Run {
    playtest::Session session{{}};
    std::ostringstream output;
    playtest::ScriptRunner runner{session, output};
    std::string writtenAssets;  // a temporary folder, once there are any
};

GameTest::GameTest() {
    static bool used = false;
    // The exchange gives false for the first fixture and true for any later one.
    if (std::exchange(used, true)) playtest::Fail("A process can play one game: use ctest, or --gtest_filter.");
    run = std::make_unique<Run>();
    Play("set 100_WorldUnlock int 1");  // or the welcome tip would cover every test
}

// Not TearDown, which a fixture derived from this one could forget to call.
GameTest::~GameTest() {
    // An exception that left a destructor would end the process, so it becomes a test failure
    // instead.
    try {
        run->session.Quit();
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
    }
    if (!run->writtenAssets.empty()) fs::remove_all(run->writtenAssets);
}

std::string GameTest::Play(std::string_view lines) {
    std::istringstream script{std::string(lines)};
    // Drops what earlier calls printed, so the result holds this call's output alone.
    run->output.str("");
    run->runner.Run(script, "Play");
    return run->output.str();
}

engine::Node& GameTest::Find(std::string_view path) {
    return playtest::NodeAt(path);
}

fs::path GameTest::ProjectPath(std::string_view relative) {
    return fs::path(PROJECT_FOLDER) / relative;
}

void GameTest::UseAssets(const std::string& folder) {
    const fs::path path = ProjectPath(folder);
    if (!fs::is_directory(path)) playtest::Fail("{} is not a folder", folder);
    engine::Assets::AddFolder(path);
}

void GameTest::WriteAsset(const std::string& path, std::string_view text) {
    if (run->writtenAssets.empty()) {
        // mkdtemp replaces the six X's in place, so the string holds the real name afterwards.
        // Later assets share this folder.
        std::string folder = fs::temp_directory_path() / "yolkmere-assets-XXXXXX";
        if (!mkdtemp(folder.data())) playtest::Fail("{} cannot be made", folder);
        engine::Assets::AddFolder(run->writtenAssets = folder);
    }
    const fs::path file = fs::path(run->writtenAssets) / path;
    // An ofstream makes no folders, so a path such as "refdata/spin.txt" needs its parent first.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}
