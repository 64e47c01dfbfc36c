/*
 * Runs the host frame by frame on scripted time. Waiting, the back key and focus changes build on
 * Frame, which first lets background work end, then moves the device's and the audio's clocks, and
 * then runs the host's frame inside the wrapper.
 */
#include "support/host/harness.h"

#include "base/files.h"
#include "base/log.h"
#include "platform/scene/template.h"

#include <cmath>

namespace {

constexpr double kLongestBackgroundWork = 60;
constexpr const char* kOwnResources = "resources";

} // namespace

// The run's own resource folder comes before the program's, which lets AddResource hide a real
// file.
Harness::Harness(const HarnessOptions& options)
    : m_DataFolder(options.dataFolder.empty() ? m_Folder / "data" : options.dataFolder),
      m_Host({.dataFolder = m_DataFolder,
              .resourceFolders = {m_Folder / kOwnResources, ProgramRoot() / "resources"},
              .screenSize = options.screenSize,
              .seed = options.seed}) {}

void Harness::Frame(float deltaTime) {
    if (!MainQueue::Current().WaitForWork(kLongestBackgroundWork))
        Log::Error("Background work did not end");
    m_Device.PassTime(deltaTime);
    m_Audio.PassTime(deltaTime);
    m_FrameWrapper([&] { m_Host.Frame(deltaTime); });
}

void Harness::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

void Harness::Wait(float seconds) {
    // Rounded to whole frames: 0.25 seconds are 15, and 0.005 seconds are none.
    Frames(static_cast<int>(std::lround(seconds / kFrameTime)));
}

bool Harness::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once after the last.
    for (auto frames = std::lround(seconds / kFrameTime); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Frame();
    }
    return true;
}

void Harness::Back() {
    Input::Current().Queue({InputEvent::Kind::Back});
    Frame();
}

void Harness::SetFocus(bool hasFocus) {
    Scene::Current().SetFocus(hasFocus);
}

void Harness::Away(double seconds) {
    SetFocus(false);
    // The whole absence is one long frame.
    Frame(static_cast<float>(seconds));
    SetFocus(true);
}

void Harness::AddResource(const std::string& path, std::string_view bytes) {
    WriteFile(m_Folder / kOwnResources / path, bytes);
}

Node* Harness::Build(std::string_view xml, Node* parent) {
    // The counter gives each build its own path, so none overwrites an earlier template.
    const std::string path = Format("Templates/Built{0}.xml", ++m_BuiltCount);
    AddResource(path, xml);
    const auto built = Resources::Current().Load<Template>(path);
    return built ? built->Instantiate(parent) : nullptr;
}
