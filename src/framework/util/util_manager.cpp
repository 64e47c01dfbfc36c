/*
 * Answers everyday questions of the game by asking the current canvas, scene, view and device, and
 * the `GameManager` for screen sizes. `OpenURL` is the call that leaves something pending: it
 * stores a callback and listens for focus, and both are settled when the game regains it.
 */
#include "framework/util/util_manager.h"

#include "base/files.h"
#include "base/log.h"
#include "framework/layers/game_manager.h"
#include "framework/util/time_extension.h"
#include "platform/animation/animation.h"
#include "platform/device/device.h"
#include "platform/io/data_folder.h"
#include "platform/io/url.h"
#include "platform/scene/input.h"
#include "platform/scene/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/snapshot.h"
#include "platform/ui/view.h"

#include <glm/common.hpp>

namespace Quillmoor {

namespace {

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

// The placeholder numbers follow the order of the arguments in `SendToMail`, so change both
// together.
constexpr std::string_view kMailFooter = "<br>\n-------------------------------------"
                                         "<br>\nID : {0}"
                                         "<br>\nDEVICE MODEL : {1}"
                                         "<br>\nVERSION : {2}"
                                         "<br>\nBUNDLE VERSION : {3}"
                                         "<br>\nPLATFORM : {4}"
                                         "<br>\nLOGIN : {5}"
                                         "<br>\n-------------------------------------<br>\n";

} // namespace

void UtilManager::ReportBadTable(std::string_view origin) {
    Log::ErrorOnce("The table {0} is missing or no JSON array", origin);
}

Node* UtilManager::GetTouchObject(const Camera* cam, Name tag) const {
    // The camera only decides whether to look at all: a null one gives no node, and the ray itself
    // goes through the canvas.
    const Collider* hit = cam ? Canvas::Current().Raycast(Input::Current().PointerPosition()) : nullptr;
    // Only the topmost collider counts. If its tag differs the result is null, even when a node
    // beneath it carries the tag.
    return hit && (tag.empty() || hit->GetNode().Tag() == tag) ? &hit->GetNode() : nullptr;
}

std::vector<Node*> UtilManager::NodesUnderFinger() {
    std::vector<Node*> nodes;
    // The order of the hits must be kept, as `GetTouchObject<T>` takes the first match for the
    // topmost.
    for (const Collider* hit : Canvas::Current().RaycastAll(Input::Current().PointerPosition()))
        nodes.push_back(&hit->GetNode());
    return nodes;
}

Vec2 UtilManager::ScreenToWorldPoint(Vec2 screenPos) const {
    const Node* root = GameManager::Instance().GetUIRoot();
    // Dividing by the root's scale gives a position in the units of the UI root. The x scale
    // serves both axes, and without a root the scale counts as 1.
    return View::Current().worldToScreen.Inverse().Apply(screenPos) / (root ? root->Scale().x : 1);
}

Vec2 UtilManager::ClampPositionWithScreenSize(Vec2 worldPos) const {
    // The area is centred on the origin: at 720 by 1560, x stays within 360 and y within 780 on
    // either side.
    return glm::clamp(worldPos, -ScreenMaxSize / 2.f, ScreenMaxSize / 2.f);
}

Vec2 UtilManager::InputPosToUIPos(Vec2 pos) const {
    const GameManager& game = GameManager::Instance();
    // The position becomes a fraction of the device screen, limited to 0 to 1, and taking off a
    // half moves the origin to the centre. The middle of the screen gives (0, 0).
    return game.GameScreenSize() * game.Ratio() * (glm::clamp(pos / game.DeviceScreenSize(), 0.f, 1.f) - 0.5f);
}

// Cross-multiplying in 64 bits compares the proportions without rounding or overflow. To fit 200
// by 100 into 100 by 100, 100 * 100 is at most 100 * 200, so the width limits and the result is
// 100 by 50.
Vec2 UtilManager::FixedToMaxSize(int maxWidth, int maxHeight, int currentWidth, int currentHeight) const {
    const Vec2 size(currentWidth, currentHeight);
    if (currentWidth <= maxWidth && currentHeight <= maxHeight)
        return size;
    // Multiplying before dividing makes the side that limits come out whole, for callers that truncate.
    const bool widthLimits = std::int64_t{maxWidth} * currentHeight <= std::int64_t{maxHeight} * currentWidth;
    return widthLimits ? size * static_cast<float>(maxWidth) / size.x : size * static_cast<float>(maxHeight) / size.y;
}

Vec3 UtilManager::GetObjectPosition(const Node& node) const {
    const Node* sceneRoot = &Scene::Current().Root();
    Vec3 sum;
    // The walk ends at a node directly below the scene root, whose own position is left out. Scale
    // and rotation on the way are not applied.
    for (const Node* at = &node; at->Parent() && at->Parent() != sceneRoot; at = at->Parent())
        sum += at->Position();
    return sum;
}

float UtilManager::GetFirstObjectPositionX(float cellWidth, int count) const {
    // A row starts at its negative end and a column at its positive end: three cells of 100 start
    // at x = -100 or y = 100.
    return -GetFirstObjectPositionY(cellWidth, count);
}

float UtilManager::GetFirstObjectPositionY(float cellHeight, int count) const {
    return static_cast<float>(count - 1) * cellHeight / 2;
}

void UtilManager::CalculateScrollArea(ScrollView& scrollView) const {
    const Rect region = scrollView.ClipRegion();
    // The region grows about its centre, equally up and down, and keeps its width.
    scrollView.SetClipRegion(Rect::Around(region.Center(), region.Size() * Vec2(1, GameManager::Instance().Ratio().y)));
}

AnimationState* UtilManager::GetAnimationState(Animation& animation, int findIndex) const {
    const auto& states = animation.States();
    // An index outside 1 to the number of states, 0 included, gives null.
    return findIndex >= 1 && findIndex <= std::ssize(states) ? states[findIndex - 1].get() : nullptr;
}

AnimationState* UtilManager::GetAnimationState(Animation& animation, std::string_view name) const {
    return animation.FindState(name);
}

bool UtilManager::IsValidTime(std::int64_t stdt, std::int64_t curTime, std::int64_t eddt) const {
    // Only two zeros mean no limits. An end of 0 with a later start is not open-ended.
    return (stdt == 0 && eddt == 0) || (stdt <= curTime && curTime <= eddt);
}

bool UtilManager::IsDifferentDay(std::int64_t curTime, std::int64_t compareDT) const {
    const DateTime a = TimeExtension::ParseToLocalTime(curTime);
    const DateTime b = TimeExtension::ParseToLocalTime(compareDT);
    // Dates are compared, not elapsed time: 23:59 and 00:01 two minutes later are different days.
    return compareDT == 0 || a.year != b.year || a.month != b.month || a.day != b.day;
}

double UtilManager::GetRemainTime(std::int64_t curTime, std::int64_t compareDT) const {
    // Between the instants, not the wall-clock readings: those jump an hour when summer time begins or ends.
    return (static_cast<double>(compareDT) - static_cast<double>(curTime)) / 1000;
}

bool UtilManager::CheckRandom(int min, int max, int rate) const {
    // With 1 to 100 and a rate of 30, rolls of 1 to 30 pass, which is 30 in 100. An empty or
    // single-value range always fails.
    return min < max && rate >= Random::Range(min, max + 1);
}

void UtilManager::OpenURL(const std::string& path, Action resumeCallback) {
    Event<bool>& focusEvent = *GameManager::OnApplicationFocusEvent;
    // Drops any earlier wait, so at most one callback is pending. A replaced callback never runs.
    focusEvent.Unsubscribe(this);
    m_OpenURLCallback = std::move(resumeCallback);
    if (m_OpenURLCallback) {
        focusEvent.Subscribe(this, [this](bool hasFocus) {
            if (!hasFocus)
                return;
            // Unsubscribing before the callback runs lets it call `OpenURL` again without losing
            // the new subscription.
            GameManager::OnApplicationFocusEvent->Unsubscribe(this);
            RunOnce(m_OpenURLCallback);
        });
    }
    // The link is opened last, so that the subscription is already in place when the game loses
    // focus.
    Device::Current().OpenLink(path);
}

void UtilManager::SendToMail(std::string_view emailAddress, std::string_view subject, std::string_view body,
                             std::string_view uuid, std::string_view loginType, int bundleVer) const {
    Device& device = Device::Current();
    const std::string footer =
        Format(kMailFooter, uuid, device.Model(), QUILLMOOR_VERSION, bundleVer, device.PlatformName(), loginType);
    // The footer is filled in before it is escaped, so an `&` or a line break in its values cannot
    // cut the query short.
    device.OpenLink(Format("mailto:{0}?subject={1}&body={2}{3}", emailAddress, EscapeURL(subject), EscapeURL(footer),
                           EscapeURL(body)));
}

std::string UtilManager::EscapeURL(std::string_view url) const {
    return PercentEncode(url);
}

void UtilManager::Vibrator() const {
    Device::Current().Vibrate();
}

int UtilManager::GetAndoridAPILevel() const {
    return Device::Current().ApiLevel();
}

void UtilManager::KillApp() const {
    Device::Current().Quit();
}

std::string UtilManager::Clipboard() const {
    return Device::Current().Clipboard();
}

void UtilManager::SetClipboard(const std::string& text) const {
    Device::Current().SetClipboard(text);
}

void UtilManager::ScreenShot() const {
    // The remainder is the time since midnight UTC: one second past it gives "1000.png". The count
    // starts again each day, so names can recur.
    const std::string name = Format("{0}.png", Device::Current().Now() % kMillisecondsPerDay);
    WriteFile(DataFolder::Current().Persistent() / name, TakeSnapshot().EncodePng());
}

} // namespace Quillmoor
