#pragma once

#include "platform/scene/collider.h"

#include <string>

class SkeletonAnimation;

/// Keeps its node on a bone of a skeleton.
class BoneFollower final : public Component {
public:
    /// Without a skeleton, or while it lacks the bone, the node stays where it is.
    void Follow(SkeletonAnimation* skeleton, std::string boneName = {});

private:
    void LateUpdate(float deltaTime) override;

    Ref<SkeletonAnimation> m_Skeleton;
    std::string m_BoneName;
};

/// A touch area in the shape of the bounding box that a slot of a skeleton holds, wherever that is now.
class BoundingBoxFollower final : public Collider {
public:
    [[nodiscard]] const std::string& SlotName() const { return m_SlotName; }
    void SetSlotName(std::string name) { m_SlotName = std::move(name); }
    /// Without a skeleton, or while the slot holds no box, nothing can be hit.
    void Follow(SkeletonAnimation* skeleton);

    [[nodiscard]] Rect Bounds() const override;
    [[nodiscard]] bool Contains(Vec2 point) const override;
    void Configure(Attributes& attributes) override;

private:
    /// In this node's space.
    [[nodiscard]] std::vector<Vec2> Polygon() const;

    Ref<SkeletonAnimation> m_Skeleton;
    std::string m_SlotName;
};
