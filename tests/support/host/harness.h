#pragma once

#include "platform/host.h"
#include "support/basics/temp_folder.h"
#include "support/scripted_device.h"

#include <functional>

struct HarnessOptions {
    /// Empty for a temporary folder of the run's own.
    std::filesystem::path dataFolder;
    Vec2 screenSize{720, 1280};
    std::uint64_t seed = 1;
};

/// A host on a virtual clock, with scripted input. Before each frame it waits for the background work in flight, so
/// the same seed and input repeat exactly. A test also keeps a `LogWatch`; `HostTest` has both.
class Harness {
public:
    static constexpr float kFrameTime = 1.f / 60;

    explicit Harness(const HarnessOptions& options = {});

    void Frame(float deltaTime = kFrameTime);
    void Frames(int count);
    void Wait(float seconds);
    /// Runs frames until the condition holds. False when `seconds` pass first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Presses the back key and runs a frame.
    void Back();
    void SetFocus(bool hasFocus);
    /// Loses focus for that long and comes back.
    void Away(double seconds);

    /// Adds a built-in resource for this run, or hides the real one of that path.
    void AddResource(const std::string& path, std::string_view bytes);
    /// Instantiates a template that is given as text.
    Node* Build(std::string_view xml, Node* parent = nullptr);

    [[nodiscard]] const std::filesystem::path& DataFolder() const { return m_DataFolder; }
    /// Its clock moves with the frames.
    [[nodiscard]] ScriptedDevice& Phone() { return m_Device; }

private:
    TempFolder m_Folder;
    std::filesystem::path m_DataFolder;
    ScriptedDevice m_Device;
    Host m_Host;
    int m_BuiltCount = 0;
};
