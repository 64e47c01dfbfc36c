#pragma once

#include "base/main_queue.h"
#include "platform/io/assets.h"
#include "platform/io/bundle_cache.h"
#include "platform/io/data_folder.h"
#include "platform/io/preferences.h"
#include "platform/scene/input.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"
#include "platform/scene/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/touch_router.h"

/// What a run is handed from outside. Time and input come in frame by frame.
struct HostOptions {
    std::filesystem::path dataFolder;
    std::vector<std::filesystem::path> resourceFolders;
    Vec2 screenSize{720, 1280};
    std::uint64_t seed = 0;
};

/// One run of a game: owns the scene and every service that code reaches through `Current()`.
/// The window drives it in real time, the test harness on a virtual clock. Each makes its `Device` first.
class Host {
public:
    explicit Host(const HostOptions& options);
    ~Host();

    /// Runs one frame, up to but without drawing. Without focus only real time passes.
    void Frame(float deltaTime);

private:
    MainQueue m_MainQueue;
    Random m_Random;
    Screen m_Screen;
    Input m_Input;
    Resources m_Resources;
    DataFolder m_DataFolder;
    Preferences m_Preferences{m_DataFolder.PreferencesFile()};
    HttpClient m_HttpClient;
    BundleCache m_BundleCache{m_DataFolder.BundleCache()};
    Canvas m_Canvas;
    TouchRouter m_TouchRouter;
    Scene m_Scene;
};
