#pragma once

#include "framework/objects/q_object.h"

class ParticleSystem;

/// The pooled sparkle that appears where a finger is lifted.
class UITouchEffect final : public Quillmoor::QObject {
public:
    void DisposeObject() override;

private:
    void Update(float deltaTime) override;

    Ref<ParticleSystem> m_Particle;

    BOOST_DESCRIBE_CLASS(UITouchEffect, (QObject), (), (), (m_Particle))
};
