/*
 * Binds the command line to the fields of one AppOptions object, which the callbacks keep pointing
 * at, so that object must outlive the parse.
 */
#include "app/app_options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

using engine::PixelSize;

void AppOptions::AddTo(CLI::App& commandLine) {
    // Parse leaves size empty for text it can't read, and the exception then turns the bad value
    // into an ordinary command line error.
    const auto readSize = [this](const std::string& text) {
        size = PixelSize::Parse(text);
        if (size) return;
        throw CLI::ValidationError("--size", fmt::format("'{}' is not WxH with sides from {} to {}", text,
                                                         PixelSize::shortestSide, PixelSize::longestSide));
    };
    commandLine.failure_message(CLI::FailureMessage::help);
    // The default shown in the help is captured here, so dataDir must have its value before AddTo
    // runs.
    commandLine.add_option("--data-dir", dataDir, "Where the save is kept")->type_name("DIR")->capture_default_str();
    commandLine.add_option("--cloud-dir", cloudDir, "Where cloud saves go; otherwise inside the data folder")
        ->type_name("DIR");
    commandLine.add_option("--assets", assetsDir, "Files here take the place of the shipped ones")
        ->type_name("DIR")
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
    commandLine.add_option_function<std::string>("--size", readSize, "The screen in pixels, such as 750x1334")
        ->type_name("WxH");
}
