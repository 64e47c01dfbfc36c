#pragma once

#include "platform/scene/node.h"

/// Moves a node between two points. Called once a frame with a growing ratio, it eases the node toward one of them.
class TweenPosModular {
public:
    enum class kTWEEN_TYPE { ToBeginPoint, ToEndPoint };

    TweenPosModular(Node& target, const Vec3& beginPoint, const Vec3& endOffset)
        : m_BeginPoint(beginPoint), m_EndPoint(beginPoint + endOffset), m_TweenTarget(&target) {}

    /// Covers that share of the distance that is left.
    void Lerp(kTWEEN_TYPE type, float ratio) const;

private:
    static constexpr float kRATIO_MAX = 1;
    static constexpr float kRATIO_MIN = 0;

    Vec3 m_BeginPoint;
    Vec3 m_EndPoint;
    Ref<Node> m_TweenTarget;
};
