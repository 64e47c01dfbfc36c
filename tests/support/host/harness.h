#pragma once

#include "platform/graphics/image.h"
#include "platform/host.h"
#include "support/basics/temp_folder.h"
#include "support/host/scripted_audio.h"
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
    /// From now on `wrapper` runs each of the host's frames, and so can time it or draw after it.
    void WrapFrames(std::function<void(const Action& frame)> wrapper) { m_FrameWrapper = std::move(wrapper); }

    /// Something that a tap can reach now, and a screen point at which it does.
    struct Target {
        Ref<Node> node;
        Vec2 screenPoint;
    };

    /// In drawing order, lowest first.
    [[nodiscard]] std::vector<Target> Targets();
    /// The `index`-th of those of that name, counted from the top left in reading order.
    [[nodiscard]] std::optional<Target> FindTarget(std::string_view name, int index = 0);
    [[nodiscard]] bool CanTap(std::string_view name) { return FindTarget(name).has_value(); }
    /// The labels on the stage, lowest first, as they read: without tags, and as far as they are typed.
    [[nodiscard]] std::vector<std::string> Texts();
    /// Whether one of them contains `part`.
    [[nodiscard]] bool ShowsText(std::string_view part);

    /// Each presses for a frame and releases in the next, through real picking. Where there is nothing of the kind to
    /// reach, it logs an error and answers false.
    bool Tap(std::string_view name, int index = 0);
    /// Taps the node's own collider or the first one below it.
    bool Tap(const Node& node);
    /// Taps the top label that reads exactly so.
    bool TapText(std::string_view text);

    /// Points are design pixels from the screen's centre, y up, as in a template.
    void TapAt(Vec2 point);
    void PressAt(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    /// Presses, moves in even steps, comes to rest and releases, so that nothing glides on.
    void Drag(Vec2 from, Vec2 to);
    void Wheel(Vec2 point, float notches);
    [[nodiscard]] static Vec2 ToDesign(Vec2 screenPoint);
    /// Types into the open text field, then presses Enter.
    void Type(std::string_view text);
    /// Queues one event and runs a frame.
    void Send(InputEvent event);

    /// Draws the scene, at the screen's size unless another is given.
    [[nodiscard]] Image Picture(std::optional<ImageSize> size = {});
    bool SavePicture(const std::filesystem::path& file);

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
    [[nodiscard]] ScriptedAudio& Speaker() { return m_Audio; }

private:
    TempFolder m_Folder;
    std::filesystem::path m_DataFolder;
    ScriptedDevice m_Device;
    ScriptedAudio m_Audio;
    Host m_Host;
    std::function<void(const Action&)> m_FrameWrapper = [](const Action& frame) { frame(); };
    int m_BuiltCount = 0;
};
