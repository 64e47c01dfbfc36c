/*
 * Launches the game inside a harness and hands a driver standard input and output to steer it by.
 */
#include "app/launch.h"
#include "support/game/open_layers.h"
#include "support/host/driver.h"

#include <iostream>

int main(int argc, char** argv) {
    const LaunchOptions options = LaunchOptions::Parse({argv, argv + argc}, true);
    if (options.exitCode)
        return *options.exitCode;

    // The server reads the harness's clock, which stands still while a request is under way.
    std::optional<Harness> harness;
    // The clock refers to an optional that is still empty, so it must not be read before the
    // emplace below fills it.
    const auto launch = Launch::Prepare(options, [&harness] { return harness->Phone().Now(); });
    if (!launch)
        return EXIT_FAILURE;

    const ImageSize size = options.windowSize.value_or(ImageSize{720, 1280});
    harness.emplace(HarnessOptions{.dataFolder = options.dataFolder,
                                   .screenSize = Vec2(size.width, size.height),
                                   .seed = options.seed.value_or(1)});
    // Later variables win and empty ones are skipped: LANG=de with LC_ALL=fr gives fr.
    for (const char* variable : {"LANG", "LC_MESSAGES", "LC_ALL"}) {
        if (const char* locale = std::getenv(variable); locale && *locale)
            harness->Phone().locale = locale;
    }
    return launch->Play([&] { Driver(*harness, OpenLayers).Run(std::cin, std::cout); });
}
