#pragma once

#include "platform/animation/ease.h"
#include "platform/io/assets.h"

#include <glm/ext/vector_float4.hpp>

class Attributes;
class Node;

/// The keyframes of one property of one node.
struct AnimationTrack {
    enum class Property { Position, Scale, Rotation, Alpha, Color, Fill, Active, Enabled };

    struct Key {
        float time = 0;
        glm::vec4 value{0};
        /// Of the way to this key.
        Ease ease = Ease::Linear;
    };

    /// The node to animate at or below `root`. Empty when there is none, or when it lacks the property.
    [[nodiscard]] Node* FindTarget(Node& root) const;
    void Apply(Node& target, float time) const;

    /// Empty for the animated node itself.
    std::string node;
    Property property = Property::Position;
    /// At least one, in order of time.
    std::vector<Key> keys;
};

/// Tracks and timed events, as a `<Clip>` in a template or in a file of its own. docs/templates.md tells the format.
class AnimationClip : public Asset {
public:
    struct TimedEvent {
        float time = 0;
        std::string message;
    };

    static constexpr std::string_view kExtensions = ".xml";
    [[nodiscard]] static std::shared_ptr<AnimationClip> Load(AssetSource& source, const std::string& path);
    [[nodiscard]] static std::shared_ptr<AnimationClip> Read(Attributes& attributes);

    /// In seconds.
    [[nodiscard]] float Length() const { return m_Length; }
    [[nodiscard]] bool IsLooping() const { return m_IsLooping; }
    [[nodiscard]] const std::vector<AnimationTrack>& Tracks() const { return m_Tracks; }
    /// In order of time.
    [[nodiscard]] const std::vector<TimedEvent>& Events() const { return m_Events; }

private:
    void ReadTracks(Attributes& attributes);
    void ReadEvent(Attributes& attributes);

    std::vector<AnimationTrack> m_Tracks;
    std::vector<TimedEvent> m_Events;
    float m_Length = 0;
    bool m_IsLooping = false;
};
