/*
 * Ties nodes to a moving skeleton. Both followers carry coordinates from a bone through the
 * skeleton's node and the world into the space they need. BoneFollower moves its node on Follow
 * and again in each LateUpdate, while BoundingBoxFollower keeps no shape and works out its polygon
 * anew for each query.
 */
#include "platform/animation/skeleton_followers.h"

#include "platform/animation/skeleton_animation.h"
#include "platform/scene/register.h"

#include <glm/common.hpp>

#include <cmath>
#include <numbers>

REGISTER_ELEMENT(BoneFollower, BoneFollower);
REGISTER_ELEMENT(BoundingBoxFollower, BoundingBoxFollower);

namespace {

constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

Affine BoneToSpaceOf(const Node& node, const SkeletonAnimation& skeleton, std::size_t bone) {
    return node.LocalToWorld().Inverse() * skeleton.GetNode().LocalToWorld() * skeleton.BoneTransform(bone);
}

} // namespace

void BoneFollower::Follow(SkeletonAnimation* skeleton, std::string boneName) {
    m_Skeleton = skeleton;
    m_BoneName = std::move(boneName);
    LateUpdate(0);
}

void BoneFollower::LateUpdate(float) {
    const auto bone = m_Skeleton && m_Skeleton->Data() ? m_Skeleton->Data()->FindBone(m_BoneName) : std::nullopt;
    if (!bone)
        return;
    // The position is set in the parent's space, so the node must have a parent.
    const Affine place = BoneToSpaceOf(*GetNode().Parent(), *m_Skeleton, *bone);
    GetNode().SetPosition(place.origin);
    // The turn is read from where the bone's x axis points: an axis of (0, 1) gives 90 degrees.
    // The bone's scale is not passed on.
    GetNode().SetRotation({0, 0, std::atan2(place.x.y, place.x.x) * kDegreesPerRadian});
}

void BoundingBoxFollower::Follow(SkeletonAnimation* skeleton) {
    m_Skeleton = skeleton;
}

Rect BoundingBoxFollower::Bounds() const {
    const std::vector<Vec2> polygon = Polygon();
    if (polygon.empty())
        return {};
    // Starting from a corner rather than an empty rectangle keeps the origin from stretching the
    // bounds.
    Rect bounds{polygon.front(), polygon.front()};
    for (const Vec2& corner : polygon)
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return bounds;
}

// A point is inside when a line from it to the right crosses an odd number of edges.
bool BoundingBoxFollower::Contains(Vec2 point) const {
    const std::vector<Vec2> polygon = Polygon();
    bool isInside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // Only an edge with its ends on either side of the point's height counts, so a level edge
        // never causes a division by zero. In a square from (0, 0) to (2, 2), the point (1, 1) is
        // left of one such edge, and so inside.
        if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            isInside = !isInside;
    }
    return isInside;
}

void BoundingBoxFollower::Configure(Attributes& attributes) {
    attributes.Read("slot", m_SlotName);
}

std::vector<Vec2> BoundingBoxFollower::Polygon() const {
    const auto slot = m_Skeleton && m_Skeleton->Data() ? m_Skeleton->Data()->FindSlot(m_SlotName) : std::nullopt;
    const Attachment* box = slot ? m_Skeleton->AttachmentIn(*slot) : nullptr;
    if (!box)
        return {};
    const Affine place =
        BoneToSpaceOf(GetNode(), *m_Skeleton, m_Skeleton->Data()->Slots()[*slot].bone) * box->placement;
    std::vector<Vec2> polygon;
    for (const Vec2& corner : box->polygon)
        polygon.push_back(place.Apply(corner));
    return polygon;
}
