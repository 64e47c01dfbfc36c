#pragma once

#include "framework/objects/q_object.h"

class BoneFollower;
class BoundingBoxFollower;
class SkeletonAnimation;

/// A pooled touch area in the shape of a skeleton's bounding box.
class UISkeletonBoundingBox final : public Quillmoor::QObject {
public:
    /// An empty `slotName` keeps the slot that it has.
    void UpdateUI(SkeletonAnimation& skeletonRenderer, std::string slotName, std::string boneName);
    void SetTouchCallback(Action callback) { m_OnTouchCallback = std::move(callback); }
    void OnTouch() { RunIfSet(m_OnTouchCallback); }
    void OnClick() override { OnTouch(); }
    void DisposeObject() override;

private:
    Ref<BoneFollower> m_BoneFollwer;
    Ref<BoundingBoxFollower> m_BoundingBoxFollower;
    Action m_OnTouchCallback;

    BOOST_DESCRIBE_CLASS(UISkeletonBoundingBox, (Quillmoor::QObject), (), (), (m_BoneFollwer, m_BoundingBoxFollower))
};
