/*
 * Starts the desktop game: reads the options, prepares the launch, opens the window, creates the
 * host and runs the window's loop from within Launch::Play. The order matters, since the host
 * takes its screen size from the open window and Play must be called inside a host.
 */
#include "app/launch.h"
#include "base/files.h"
#include "base/log.h"
#include "platform/desktop/window.h"
#include "platform/device/desktop_device.h"
#include "platform/graphics/text_layout.h"
#include "platform/host.h"
#include "platform/media/desktop_audio.h"

#include <random>

int main(int argc, char** argv) {
    const LaunchOptions options = LaunchOptions::Parse({argv, argv + argc}, false);
    if (options.exitCode)
        return *options.exitCode;
    const auto launch = Launch::Prepare(options);
    if (!launch)
        return EXIT_FAILURE;
    const TextWarmUp warmUp;

    std::string error;
    const auto window = Window::Open({.title = "Quillmoor", .size = options.windowSize}, error);
    if (!window) {
        Log::Error("{0}", error);
        return EXIT_FAILURE;
    }

    DesktopDevice device;
    DesktopAudio audio;
    Host host({.dataFolder = options.dataFolder,
               .resourceFolders = {ProgramRoot() / "resources"},
               .screenSize = window->ScreenSize(),
               .seed = std::random_device()()});
    // Comes after the host, which is given the resource folders. The icon is optional: without an
    // image the game starts all the same.
    if (const auto icon = Image::DecodeOwnPng(Resources::Current().Read("Textures/Icon.png").value_or("")))
        window->SetIcon(*icon);
    return launch->Play([&] { window->Run(host); });
}
