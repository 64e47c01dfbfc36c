#pragma once

#include "base/record.h"
#include "framework/objects/name.h"
#include "framework/objects/singleton.h"
#include "framework/resources/resource_manager.h"

class Animation;
class AnimationState;
class Camera;
class ScrollView;

namespace Quillmoor {

/// Odds and ends that every part of the game needs: tables, picking, time windows, links and the device.
/// Times are milliseconds since 1970 UTC.
class UtilManager final : public SingletonObject<UtilManager> {
public:
    enum class kALIGN_TYPE { Center, LT };

    static constexpr std::string_view kANDROID_API_LEVEL_CLASS = "android/os/Build$VERSION";
    static constexpr std::string_view kANDROID_API_LEVEL_CLASS_FIELD_NAME = "SDK_INT";
    static constexpr std::string_view kANDROID_API_LEVEL_CLASS_FIELD_SIG = "I";

    /// The largest UI area, in design pixels.
    Vec2 ScreenMaxSize{720, 1560};

    // Tables: JSON arrays of records. One that is missing or broken is logged and has no rows.

    template <class T>
    [[nodiscard]] std::vector<T> ParseToJsonData(std::string_view json) const {
        return ParseTable<T>(json, "from a text");
    }
    template <class T>
    [[nodiscard]] std::vector<T> ParseToResourceJson(std::string_view path) const {
        return ParseTable<T>(ResourceManager::Instance().LoadResourceJson(path).value_or(""), path);
    }
    template <class T>
    [[nodiscard]] std::vector<T> ParseToBundleJson(Name bundle, std::string_view path) const {
        return ParseTable<T>(ResourceManager::Instance().LoadBundleJson(bundle, path).value_or(""), path);
    }
    template <class T>
    [[nodiscard]] std::vector<T> ParseToBundleData(Name bundle, std::string_view path,
                                                   std::string_view extension) const {
        const auto asset = ResourceManager::Instance().LoadBundle<TextAsset>(bundle, path, extension);
        return ParseTable<T>(asset ? asset->text : "", path);
    }
    /// Appends to `list`.
    template <class T>
    void ParseToData(const TextAsset& asset, std::vector<T>& list) const {
        for (T& row : ParseTable<T>(asset.text, asset.Name()))
            list.push_back(std::move(row));
    }

    // The scene.

    /// The first active node with that tag, or its component T.
    template <class T>
    [[nodiscard]] T* FindObject(Name tag) const {
        Node* node = Scene::Current().FindWithTag(tag);
        if constexpr (std::same_as<T, Node>)
            return node;
        else
            return node ? node->Get<T>() : nullptr;
    }

    /// The node of the topmost collider under the finger. With a tag, only if it carries that tag.
    [[nodiscard]] Node* GetTouchObject(const Camera* cam, Name tag = "") const;
    /// The topmost T under the finger.
    template <class T>
    [[nodiscard]] T* GetTouchObject() const {
        for (const Node* node : NodesUnderFinger()) {
            if (T* found = node->Get<T>())
                return found;
        }
        return nullptr;
    }

    [[nodiscard]] Vec2 ScreenToWorldPoint(Vec2 screenPos) const;
    [[nodiscard]] Vec2 ClampPositionWithScreenSize(Vec2 worldPos) const;
    [[nodiscard]] Vec2 InputPosToUIPos(Vec2 pos) const;
    /// Shrinks a size, in proportion, until it fits. It never enlarges.
    [[nodiscard]] Vec2 FixedToMaxSize(int maxWidth, int maxHeight, int currentWidth, int currentHeight) const;
    /// The sum of the local positions of the node and of its ancestors below the top level.
    [[nodiscard]] Vec3 GetObjectPosition(const Node& node) const;
    /// The centre of the first cell of a centred row, or column.
    [[nodiscard]] float GetFirstObjectPositionX(float cellWidth, int count) const;
    [[nodiscard]] float GetFirstObjectPositionY(float cellHeight, int count) const;
    /// Makes the scroll view's clip region as much taller as the screen is.
    void CalculateScrollArea(ScrollView& scrollView) const;

    /// `findIndex` counts from 1.
    [[nodiscard]] AnimationState* GetAnimationState(Animation& animation, int findIndex) const;
    [[nodiscard]] AnimationState* GetAnimationState(Animation& animation, std::string_view name) const;

    // Time and chance.

    /// Both ends are included, and a window from 0 to 0 is always open.
    [[nodiscard]] bool IsValidTime(std::int64_t stdt, std::int64_t curTime, std::int64_t eddt) const;
    /// By the device's calendar. A `compareDT` of 0 is always another day.
    [[nodiscard]] bool IsDifferentDay(std::int64_t curTime, std::int64_t compareDT) const;
    /// Seconds until `compareDT`; negative once it has passed.
    [[nodiscard]] double GetRemainTime(std::int64_t curTime, std::int64_t compareDT) const;
    [[nodiscard]] bool CheckRandom(int min, int max, int rate) const;

    // The device.

    /// `resumeCallback` runs once, when the game next regains focus.
    void OpenURL(const std::string& path, Action resumeCallback = {});
    /// Opens a mail whose text is a footer of account and device facts, and then `body`.
    void SendToMail(std::string_view emailAddress, std::string_view subject, std::string_view body,
                    std::string_view uuid, std::string_view loginType, int bundleVer) const;
    [[nodiscard]] std::string EscapeURL(std::string_view url) const;
    void Vibrator() const;
    [[nodiscard]] int GetAndoridAPILevel() const;
    void KillApp() const;
    [[nodiscard]] std::string Clipboard() const;
    void SetClipboard(const std::string& text) const;
    /// Saves a PNG in the persistent folder, named by the milliseconds of the UTC day.
    void ScreenShot() const;

private:
    template <class T>
    [[nodiscard]] static std::vector<T> ParseTable(std::string_view json, std::string_view origin) {
        auto rows = ParseRecord<std::vector<T>>(json);
        if (!rows)
            ReportBadTable(origin);
        return std::move(rows).value_or(std::vector<T>());
    }
    static void ReportBadTable(std::string_view origin);
    [[nodiscard]] static std::vector<Node*> NodesUnderFinger();

    Action m_OpenURLCallback;
};

} // namespace Quillmoor
