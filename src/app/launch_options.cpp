/*
 * Turns the command line into LaunchOptions with CLI11. The parser writes straight into the
 * options, whose starting values are the defaults; only the window's size goes through a string
 * first and is converted after parsing. Each check function answers with an empty string to accept
 * a text and with the error message to refuse it.
 */
#include "app/launch.h"

#include "platform/desktop/window.h"
#include "platform/io/data_folder.h"

#include <CLI/CLI.hpp>
#include <filesystem>

namespace {

std::string CheckWebAddress(const std::string& text) {
    return text.starts_with("http://") || text.starts_with("https://") ? "" : "must start with http:// or https://";
}

// Asks the same ParseSize that converts the text later, so what passes here can also be converted.
std::string CheckWindowSize(const std::string& text) {
    return Window::ParseSize(text) ? "" : "must be a size such as 540x960";
}

} // namespace

LaunchOptions LaunchOptions::Parse(std::span<char*> arguments, bool takesSeed) {
    LaunchOptions options{.dataFolder = DataFolder::DefaultRoot()};
    std::string windowSize;

    CLI::App app("Quillmoor, a story of letters that were never sent. The mouse is a finger, Escape the back key.");
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("error: ") + error.what() + " (see --help)\n";
    });
    app.add_option("--data-dir", options.dataFolder, "Where progress and downloads are kept")->capture_default_str();
    app.add_option("--backend", options.backend, "A game server, in place of the built-in one")
        ->type_name("URL")
        ->check(CheckWebAddress);
    app.add_option("--content-url", options.contentUrl, "Where content is downloaded from, in place of the server")
        ->type_name("URL")
        ->check(CheckWebAddress);
    app.add_option("--window", windowSize, "The window's size")->type_name("WxH")->check(CheckWindowSize);
    // Where a seed is not taken the option is not even registered, and --seed is refused like any
    // unknown argument.
    if (takesSeed)
        app.add_option("--seed", options.seed, "Seeds every random draw");

    // The program's own name, not the path that it was started by.
    if (!arguments.empty() && arguments.front())
        app.name(std::filesystem::path(arguments.front()).filename().string());
    try {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
        options.windowSize = Window::ParseSize(windowSize);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as an exception too. `exit` prints the help or the error and
        // answers the code, 0 for help, so the caller has only to return it.
        options.exitCode = app.exit(error);
    }
    return options;
}
