#pragma once

#include "platform/animation/skeleton_data.h"
#include "platform/ui/widget.h"

/// Shows a skeleton with its origin on the node, tinted by the widget's colour, and plays its animations on numbered
/// tracks. A higher track overrides what it animates of a lower.
class SkeletonAnimation final : public Widget {
public:
    [[nodiscard]] const std::shared_ptr<SkeletonData>& Data() const { return m_Data; }
    /// Starts afresh: the set-up pose, no skin, empty tracks. Without data nothing shows.
    void SetData(std::shared_ptr<SkeletonData> data);

    /// Empty while no skin is worn.
    [[nodiscard]] std::string_view SkinName() const;
    /// False, with nothing changed, when there is no such skin.
    bool SetSkin(std::string_view name);
    /// Each slot takes its set-up attachment, until the next frame's animations switch it.
    void SetSlotsToSetupPose();

    /// Takes over the track within the data's default mix. False, with nothing changed, when there is no such
    /// animation.
    bool SetAnimation(std::size_t track, std::string_view name, bool loop);
    /// Lets the track fade into what lies below it.
    void SetEmptyAnimation(std::size_t track, float mixSeconds);
    /// Empty when the track plays nothing, or the empty animation.
    [[nodiscard]] std::string_view AnimationName(std::size_t track) const;
    /// Back to the set-up pose at once.
    void ClearTracks();

    /// From the bone's space to the node's.
    [[nodiscard]] const Affine& BoneTransform(std::size_t bone) const { return m_BoneTransforms[bone]; }
    /// What the slot holds now, if anything.
    [[nodiscard]] const Attachment* AttachmentIn(std::size_t slot) const { return m_Attachments[slot]; }

    void Configure(Attributes& attributes) override;

private:
    struct Entry {
        /// How far it has taken over, from 0 to 1.
        [[nodiscard]] float Weight() const { return time < mix ? static_cast<float>(time / mix) : 1; }
        [[nodiscard]] float MotionTime() const;

        /// Null for the empty animation.
        const SkeletonMotion* motion;
        bool isLooping;
        float mix;
        double time = 0;
    };
    /// Oldest first: the last one is current, and the others are being mixed out.
    using Track = std::vector<Entry>;

    void Animate(float deltaTime) override;
    [[nodiscard]] bool IsAnimating() const override;
    void Draw(DrawList& list) override;

    void AddEntry(std::size_t track, Entry entry);
    void Pose();
    void PoseBones();
    void PoseSlots();
    void Attach(const std::vector<std::string_view>& names);
    [[nodiscard]] std::vector<std::string_view> SetupAttachments() const;

    std::shared_ptr<SkeletonData> m_Data;
    const Skin* m_Skin = nullptr;
    std::vector<Track> m_Tracks;
    std::vector<BonePose> m_Pose;
    std::vector<Affine> m_BoneTransforms;
    std::vector<const Attachment*> m_Attachments;
};
