/*
 * Reads the command line, opens the script and lets a ScriptRunner play it against one Session.
 * Play returns or throws, and main turns the exception into a message and a failing exit status,
 * so a calling program can tell the outcome from the status.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "playtest/script_error.h"
#include "playtest/script_runner.h"
#include "playtest/session.h"

namespace {

void Play(const playtest::Session::Options& options, const std::string& script) {
    const bool piped = script == "-";
    std::ifstream file;
    // The script is opened before the session exists, so a wrong path fails without one being
    // built.
    if (!piped) {
        if (std::filesystem::is_directory(script)) playtest::Fail("{} is a folder, not a script", script);
        file.open(script);
        if (!file) playtest::Fail("{} cannot be read", script);
    }
    playtest::Session session(options);
    playtest::ScriptRunner(session, std::cout).Run(piped ? std::cin : file, piped ? "script" : script);
    // A line that fails leaves Play by exception, so this is reached only after a script that ran
    // to its end.
    session.Quit();
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): outside the try only a mistake in the options can throw.
int main(int argc, char** argv) {
    playtest::Session::Options options;
    std::string script;

    CLI::App commandLine("Plays the game off screen from a script; docs/playtest.md lists the lines.", "playtest");
    options.AddTo(commandLine);
    commandLine.add_option("--seed", options.seed, "Of the game's chance, and of the monkey's")->type_name("N");
    commandLine.add_option("--now", options.now, "The clock at the start")->type_name("UNIX_SECONDS");
    commandLine.add_flag("--verbose", options.verbose, "Prints the whole of the game's log");
    commandLine.add_option("SCRIPT", script, "A file, or - for the standard input")->required();
    try {
        commandLine.parse(argc, argv);
        Play(options, script);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError; exit prints the text and returns 0 for
        // it.
        return commandLine.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::cerr << "FAILED " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
