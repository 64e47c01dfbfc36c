#pragma once

#include "platform/graphics/atlas.h"
#include "platform/io/assets.h"

/// Where a bone stands in its parent, or a picture on its bone. Degrees are counter-clockwise.
struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

    [[nodiscard]] Affine ToAffine() const { return Affine::From({x, y}, rotation, {scaleX, scaleY}); }
    bool operator==(const BonePose&) const = default;
};

/// With their names in a file.
inline constexpr std::pair<std::string_view, float BonePose::*> kBonePoseParts[] = {{"x", &BonePose::x},
                                                                                    {"y", &BonePose::y},
                                                                                    {"rotation", &BonePose::rotation},
                                                                                    {"scaleX", &BonePose::scaleX},
                                                                                    {"scaleY", &BonePose::scaleY}};

/// What a slot shows: a picture, or a bounding box that is not drawn.
struct Attachment {
    const AtlasSprite* sprite = nullptr;
    Affine placement;
    std::vector<Vec2> polygon;
};

struct Skin {
    [[nodiscard]] const Attachment* Find(std::size_t slot, std::string_view attachment) const;

    std::string name;
    /// For each slot, its attachments by name.
    std::map<std::size_t, std::map<std::string, Attachment, std::less<>>> slots;
};

/// One animation of a skeleton. Every list of keys has at least one, in order of time.
struct SkeletonMotion {
    template <class Value>
    struct Key {
        float time;
        Value value;
    };

    /// Its values are added to the set-up pose; scales multiply it.
    struct BoneCurve {
        std::size_t bone;
        float BonePose::*part;
        std::vector<Key<float>> keys;
    };

    /// An empty name hides the slot.
    struct SlotSwitches {
        std::size_t slot;
        std::vector<Key<std::string>> keys;
    };

    std::string name;
    float duration = 0;
    std::vector<BoneCurve> curves;
    std::vector<SlotSwitches> switches;
};

/// A character's bones, slots, skins and animations, shared by all who show it. docs/skeletons.md tells the format.
class SkeletonData : public Asset {
public:
    struct Bone {
        std::string name;
        /// Always an earlier bone.
        std::optional<std::size_t> parent;
        BonePose setup;
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        std::string setupAttachment;
    };

    static constexpr std::string_view kExtensions = ".asset";
    [[nodiscard]] static std::shared_ptr<SkeletonData> Load(AssetSource& source, const std::string& path);

    [[nodiscard]] const std::vector<Bone>& Bones() const { return m_Bones; }
    /// In drawing order, back first.
    [[nodiscard]] const std::vector<Slot>& Slots() const { return m_Slots; }

    [[nodiscard]] std::optional<std::size_t> FindBone(std::string_view name) const;
    [[nodiscard]] std::optional<std::size_t> FindSlot(std::string_view name) const;
    [[nodiscard]] const Skin* FindSkin(std::string_view name) const;
    [[nodiscard]] const SkeletonMotion* FindAnimation(std::string_view name) const;
    /// Looks in `skin`, if there is one, and then in the default skin.
    [[nodiscard]] const Attachment* FindAttachment(const Skin* skin, std::size_t slot, std::string_view name) const;

    /// The seconds over which a newly set animation takes over its track.
    [[nodiscard]] float DefaultMix() const { return m_DefaultMix; }
    void SetDefaultMix(float seconds) { m_DefaultMix = seconds; }

private:
    class Reader;

    std::shared_ptr<Atlas> m_Atlas;
    std::vector<Bone> m_Bones;
    std::vector<Slot> m_Slots;
    std::vector<Skin> m_Skins;
    std::vector<SkeletonMotion> m_Animations;
    float m_DefaultMix = 0;
};
