/*
 * Poses a skeleton from the animations on its tracks and draws the result. Changes to the tracks
 * and each Animate step end in Pose, which works out bones, then slots, afresh from the set-up
 * pose, so nothing builds up between frames. Draw reads the resulting transforms and attachments.
 * Entries, skin and attachments point into m_Data, so replacing the data must drop them.
 */
#include "platform/animation/skeleton_animation.h"

#include "base/format.h"
#include "platform/animation/ease.h"
#include "platform/animation/keyframes.h"
#include "platform/scene/register.h"

#include <algorithm>
#include <cmath>

REGISTER_ELEMENT(Skeleton, SkeletonAnimation);

namespace {

// Values are applied to the set-up pose, not to what the pose already holds, so a higher track
// overrides a lower one. With a set-up x of 10, a key of 5 gives 15 whatever lay below. Parts
// without a curve keep what they had.
void ApplyCurves(const SkeletonData& data, const SkeletonMotion& motion, float time, std::vector<BonePose>& pose) {
    for (const auto& [bone, part, keys] : motion.curves) {
        const auto [from, to, progress] = FindKeySpan(keys, time);
        const float value = Blended(from.value, to.value, Eased(Ease::InOut, progress));
        const float setup = data.Bones()[bone].setup.*part;
        const bool isScale = part == &BonePose::scaleX || part == &BonePose::scaleY;
        pose[bone].*part = isScale ? setup * value : setup + value;
    }
}

void MixInto(std::vector<BonePose>& pose, const std::vector<BonePose>& target, float weight) {
    for (std::size_t bone = 0; bone < pose.size(); ++bone) {
        for (const auto& [name, part] : kBonePoseParts)
            pose[bone].*part = Blended(pose[bone].*part, target[bone].*part, weight);
    }
}

} // namespace

float SkeletonAnimation::Entry::MotionTime() const {
    // A looping time of 2.5 in a motion of 1 second gives 0.5. A duration of zero is kept from
    // fmod, which would return NaN.
    return static_cast<float>(isLooping && motion->duration > 0 ? std::fmod(time, motion->duration) : time);
}

void SkeletonAnimation::SetData(std::shared_ptr<SkeletonData> data) {
    m_Data = std::move(data);
    // The skin and the attachments point into the old data, which may just have been freed. The
    // emptied m_Pose also differs from the pose of any skeleton with bones, so PoseBones rebuilds
    // the transforms.
    m_Skin = nullptr;
    m_Pose.clear();
    m_BoneTransforms.clear();
    m_Attachments.clear();
    MarkChanged();
    ClearTracks();
}

std::string_view SkeletonAnimation::SkinName() const {
    return m_Skin ? m_Skin->name : std::string_view();
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
    const Skin* skin = m_Data ? m_Data->FindSkin(name) : nullptr;
    if (!skin)
        return false;
    m_Skin = skin;
    PoseSlots();
    return true;
}

void SkeletonAnimation::SetSlotsToSetupPose() {
    if (m_Data)
        Attach(SetupAttachments());
}

bool SkeletonAnimation::SetAnimation(std::size_t track, std::string_view name, bool loop) {
    const SkeletonMotion* motion = m_Data ? m_Data->FindAnimation(name) : nullptr;
    if (motion)
        AddEntry(track, {motion, loop, m_Data->DefaultMix()});
    return motion != nullptr;
}

void SkeletonAnimation::SetEmptyAnimation(std::size_t track, float mixSeconds) {
    if (m_Data)
        AddEntry(track, {nullptr, false, mixSeconds});
}

std::string_view SkeletonAnimation::AnimationName(std::size_t track) const {
    if (track >= m_Tracks.size() || m_Tracks[track].empty() || !m_Tracks[track].back().motion)
        return {};
    return m_Tracks[track].back().motion->name;
}

void SkeletonAnimation::ClearTracks() {
    m_Tracks.clear();
    Pose();
}

void SkeletonAnimation::Configure(Attributes& attributes) {
    Widget::Configure(attributes);
    // The data comes first, as SetData drops the skin and the tracks, and both names are looked up
    // in it.
    if (std::shared_ptr<SkeletonData> data; attributes.Read("data", data))
        SetData(std::move(data));
    if (std::string skin; attributes.Read("skin", skin) && !SetSkin(skin))
        attributes.Fail(Format("the skeleton has no skin {0}", skin));
    if (std::string animation; attributes.Read("animation", animation) && !SetAnimation(0, animation, true))
        attributes.Fail(Format("the skeleton has no animation {0}", animation));
}

void SkeletonAnimation::Animate(float deltaTime) {
    for (Track& track : m_Tracks) {
        for (Entry& entry : track)
            entry.time += deltaTime;
        // A newer entry at full weight hides the older one completely. The last entry stays, even
        // an empty one, so IsAnimating remains true until ClearTracks.
        while (track.size() > 1 && track[1].Weight() == 1)
            track.erase(track.begin());
    }
    Pose();
}

bool SkeletonAnimation::IsAnimating() const {
    return std::ranges::any_of(m_Tracks, [](const Track& track) { return !track.empty(); });
}

void SkeletonAnimation::Draw(DrawList& list) {
    for (std::size_t slot = 0; slot < m_Attachments.size(); ++slot) {
        const Attachment* attachment = m_Attachments[slot];
        if (!attachment || !attachment->sprite)
            continue;
        const Affine place = m_BoneTransforms[m_Data->Slots()[slot].bone] * attachment->placement;
        const Rect& source = attachment->sprite->source;
        list.AddQuad(attachment->sprite->texture.get(), place, Rect::Around({}, source.Size()), source);
    }
}

void SkeletonAnimation::AddEntry(std::size_t track, Entry entry) {
    m_Tracks.resize(std::max(m_Tracks.size(), track + 1));
    // With nothing to mix from, a mix of 0 gives the entry full weight at once.
    if (m_Tracks[track].empty())
        entry.mix = 0;
    m_Tracks[track].push_back(entry);
    Pose();
}

void SkeletonAnimation::Pose() {
    if (!m_Data)
        return;
    PoseBones();
    PoseSlots();
}

void SkeletonAnimation::PoseBones() {
    const std::vector<SkeletonData::Bone>& bones = m_Data->Bones();
    std::vector<BonePose> pose(bones.size());
    std::ranges::transform(bones, pose.begin(), &SkeletonData::Bone::setup);
    for (const Track& track : m_Tracks) {
        // Every entry of a track starts from this same pose, so parts that only the older entry
        // moved fade back to it. With x at 10 here and 30 from the old entry, an empty entry at
        // weight 0.25 gives 25.
        const std::vector<BonePose> below = pose;
        for (const Entry& entry : track) {
            std::vector<BonePose> target = below;
            if (entry.motion)
                ApplyCurves(*m_Data, *entry.motion, entry.MotionTime(), target);
            MixInto(pose, target, entry.Weight());
        }
    }
    if (!Change(m_Pose, pose))
        return;
    m_BoneTransforms.resize(bones.size());
    // Parents stand earlier in the list, so their transforms are already done.
    for (std::size_t i = 0; i < bones.size(); ++i)
        m_BoneTransforms[i] = (bones[i].parent ? m_BoneTransforms[*bones[i].parent] : Affine()) * pose[i].ToAffine();
}

// Names cannot be blended, so a track's newest entry alone decides, whatever its weight. Later
// tracks overwrite earlier ones.
void SkeletonAnimation::PoseSlots() {
    std::vector<std::string_view> names = SetupAttachments();
    for (const Track& track : m_Tracks) {
        if (track.empty() || !track.back().motion)
            continue;
        const float time = track.back().MotionTime();
        for (const auto& [slot, keys] : track.back().motion->switches) {
            // Before its first key a switch leaves the slot as it was: with that key at 0.5,
            // nothing happens at 0.3.
            if (time >= keys.front().time)
                names[slot] = FindKeySpan(keys, time).from.value;
        }
    }
    Attach(names);
}

void SkeletonAnimation::Attach(const std::vector<std::string_view>& names) {
    m_Attachments.resize(names.size());
    for (std::size_t slot = 0; slot < names.size(); ++slot)
        Change(m_Attachments[slot], m_Data->FindAttachment(m_Skin, slot, names[slot]));
}

std::vector<std::string_view> SkeletonAnimation::SetupAttachments() const {
    std::vector<std::string_view> names(m_Data->Slots().size());
    std::ranges::transform(m_Data->Slots(), names.begin(), &SkeletonData::Slot::setupAttachment);
    return names;
}
