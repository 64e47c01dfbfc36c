// The harness's finger, keyboard and eyes.
#include "support/host/harness.h"

#include "base/files.h"
#include "base/log.h"
#include "platform/ui/snapshot.h"
#include "platform/ui/text_field.h"
#include "platform/ui/view.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace {

// The inverse of ToDesign. On a 720 by 1280 screen the design's origin lands at (360, 640),
// whatever the scale.
Vec2 ToScreen(Vec2 design) {
    return Screen::Current().size / 2.f + design * View::Current().pixelScale;
}

/// A point at which the collider is on top: its centre if that is free, or else one of a grid.
std::optional<Vec2> FindFreePoint(const Canvas::Shown<Collider>& shown) {
    // The centre comes first, then points ever nearer the edges, 49 in all. A collider that is
    // free only between them counts as out of reach.
    constexpr float kFractions[]{0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            const Vec2 point = shown.screenBounds.min + shown.screenBounds.Size() * Vec2{x, y};
            if (Canvas::Current().Raycast(point) == shown.item)
                return point;
        }
    }
    return std::nullopt;
}

std::vector<Harness::Target> TargetsWhere(const std::function<bool(const Node&)>& isWanted) {
    std::vector<Harness::Target> targets;
    for (const auto& shown : Canvas::Current().ShownColliders()) {
        Node& node = shown.item->GetNode();
        // The filter is asked first, so that the raycasts are spent on wanted nodes alone. A
        // collider that is covered at all the tried points is left out.
        if (const std::optional<Vec2> point = isWanted(node) ? FindFreePoint(shown) : std::nullopt)
            targets.push_back({&node, *point});
    }
    return targets;
}

// Climbs the parents until it meets the ancestor or runs out. A node counts as within itself.
bool IsWithin(const Node* node, const Node& ancestor) {
    return node && (node == &ancestor || IsWithin(node->Parent(), ancestor));
}

} // namespace

std::vector<Harness::Target> Harness::Targets() {
    return TargetsWhere([](const Node&) { return true; });
}

std::optional<Harness::Target> Harness::FindTarget(std::string_view name, int index) {
    std::vector<Target> targets = TargetsWhere([name](const Node& node) { return node.Name() == name; });
    std::ranges::stable_sort(targets, {}, [](const Target& target) {
        const Vec2 position = target.node->WorldPosition();
        // World y points up, so its negative puts the top first. Rounding joins nodes that differ
        // by a fraction into one row: 100.2 and 99.8 both become 100 and are then ordered by x.
        // The stable sort leaves full ties in drawing order.
        return std::pair(-std::round(position.y), position.x);
    });
    // A negative index finds nothing, on which the driver's tap command relies.
    return index >= 0 && index < std::ssize(targets) ? std::optional(targets[index]) : std::nullopt;
}

std::vector<std::string> Harness::Texts() {
    std::vector<std::string> texts;
    for (const auto& shown : Canvas::Current().ShownWidgets()) {
        const auto* const label = dynamic_cast<const Label*>(shown.item);
        // Widgets that are no labels give an empty text, and are skipped along with labels that
        // show nothing.
        if (std::string text = label ? label->ShownText() : ""; !text.empty())
            texts.push_back(std::move(text));
    }
    return texts;
}

bool Harness::ShowsText(std::string_view part) {
    return std::ranges::any_of(Texts(), [part](const std::string& text) { return text.find(part) != text.npos; });
}

bool Harness::Tap(std::string_view name, int index) {
    const std::optional<Target> target = FindTarget(name, index);
    if (target)
        TapAt(ToDesign(target->screenPoint));
    else
        Log::Error("No tap can reach {0} number {1}", name, index);
    return target.has_value();
}

bool Harness::Tap(const Node& node) {
    std::vector<Target> targets = TargetsWhere([&](const Node& other) { return &other == &node; });
    // Only when the node's own collider is missing or covered do its descendants count, the lowest
    // drawn first.
    if (targets.empty())
        targets = TargetsWhere([&](const Node& other) { return IsWithin(&other, node); });
    if (targets.empty())
        Log::Error("No tap can reach {0}", node.Name());
    else
        TapAt(ToDesign(targets.front().screenPoint));
    return !targets.empty();
}

bool Harness::TapText(std::string_view text) {
    const auto widgets = Canvas::Current().ShownWidgets();
    // Widgets come lowest first, so going backwards finds the topmost of several equal labels. The
    // tap goes to the label's centre, and whatever is on top there receives it; true means that
    // the label was found.
    for (const auto& shown : widgets | std::views::reverse) {
        if (const auto* label = dynamic_cast<const Label*>(shown.item); label && label->ShownText() == text) {
            TapAt(ToDesign(shown.screenBounds.Center()));
            return true;
        }
    }
    Log::Error("No label reads {0}", text);
    return false;
}

void Harness::TapAt(Vec2 point) {
    PressAt(point);
    Release();
}

// Both branches run one frame, so a press that is left out takes as long as a real one.
void Harness::PressAt(Vec2 point) {
    // As in the window, a press on the bars beside the stage is none.
    if (View::Current().stage.Contains(ToScreen(point)))
        Send({InputEvent::Kind::Press, ToScreen(point)});
    else
        Frame();
}

void Harness::MoveTo(Vec2 point) {
    Send({InputEvent::Kind::Move, ToScreen(point)});
}

void Harness::Release() {
    // Lets go where the pointer last was, so after MoveTo the release lands at the new place.
    Send({InputEvent::Kind::Release, Input::Current().PointerPosition()});
}

// Takes 27 frames: one for the press, ten moves, fifteen at rest and one for the release. From (0,
// 0) to (0, 100) the moves go to y 10, 20 and so on up to 100.
void Harness::Drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 10;
    constexpr float kRest = 0.25f;
    PressAt(from);
    for (int step = 1; step <= kSteps; ++step)
        MoveTo(Lerp(from, to, static_cast<float>(step) / kSteps));
    Wait(kRest);
    Release();
}

void Harness::Wheel(Vec2 point, float notches) {
    Send({InputEvent::Kind::Wheel, ToScreen(point), notches});
}

Vec2 Harness::ToDesign(Vec2 screenPoint) {
    return (screenPoint - Screen::Current().size / 2.f) / View::Current().pixelScale;
}

void Harness::Type(std::string_view text) {
    if (!TextField::Open())
        Log::Error("No text field is open for {0}", text);
    // Sent even after the error above, as two events in two frames, so that the text is in before
    // Enter arrives.
    Send({.kind = InputEvent::Kind::Text, .text = std::string(text)});
    Send({.kind = InputEvent::Kind::Key, .key = InputEvent::Key::Enter});
}

void Harness::Send(InputEvent event) {
    // Without focus the event is dropped, not kept for later, but the frame still runs and time
    // goes on.
    if (Scene::Current().HasFocus())
        Input::Current().Queue(std::move(event));
    Frame();
}

Image Harness::Picture(std::optional<ImageSize> size) {
    return TakeSnapshot(size);
}

bool Harness::SavePicture(const std::filesystem::path& file) {
    return WriteFile(file, Picture().EncodePng());
}
