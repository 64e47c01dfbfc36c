#pragma once

#include "framework/objects/q_object.h"

namespace Quillmoor {

/// Moves its node once, toward an edge, by the room that the device adds there. Then it removes itself.
class FixedPosition final : public QObject {
public:
    enum class kTYPE { None, Top, Bottom, HalfTop, HalfBottom, Left, Right };

    void UpdateFixedPosition();
    void UpdatePosition(kTYPE type);
    void DisposeObject() override { Destroy(); }

private:
    void OnCreate() override;
    /// How much of the added room the node moves by, and which way.
    [[nodiscard]] float Share() const;

    float m_StartDelay = 0;
    bool m_IsAutoStart = true;
    kTYPE m_Type = kTYPE::None;

    BOOST_DESCRIBE_CLASS(FixedPosition, (QObject), (), (), (m_StartDelay, m_IsAutoStart, m_Type))
};

/// Scales its node once, by how far the design size stretches on the device. Then it removes itself.
class FixedRatio final : public QObject {
public:
    enum class kTYPE { FitToRatio, FitToPortrait, FitToHorizontal, FitToTablet };

    void UpdateFixedRatio();
    void DisposeObject() override { Destroy(); }

private:
    void OnCreate() override;
    [[nodiscard]] Vec2 Stretch() const;

    float kSTART_DELAY = 0;
    kTYPE m_Type = kTYPE::FitToRatio;

    BOOST_DESCRIBE_CLASS(FixedRatio, (QObject), (), (), (kSTART_DELAY, m_Type))
};

} // namespace Quillmoor
