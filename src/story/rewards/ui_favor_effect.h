#pragma once

#include "framework/objects/q_layer.h"

class ParticleSystem;
class Sprite;

/// A character's gauge fills by the favour gained, and then the layer closes itself.
class UIFavorEffect final : public Quillmoor::QLayer {
public:
    void UpdateUI(int characterIndex, int addFavorValue);

    // For the template's clip.
    void OnAnimationPlayParticle();
    void OnAnimationUpdateGauge();
    void OnAnimationPlaySoundEffect();
    void OnAnimationReleaseObject() { Close(); }

private:
    /// Particles a second.
    static constexpr float kSMALL_PARTICLE_COUNT = 3;
    static constexpr float kMIDDLE_PARTICLE_COUNT = 8;
    static constexpr float kBIG_PARTICLE_COUNT = 15;
    /// The fill that stands for no favour.
    static constexpr float kFILL_MIN_VALUE = 0.05f;

    void Update(float deltaTime) override;
    [[nodiscard]] float ParticleCount() const;

    Ref<Sprite> m_SpriteOfGauge;
    Ref<Sprite> m_SpriteOfFace1;
    Ref<ParticleSystem> m_Particle;
    float m_ParticlePlayTime = 1.5f;
    int m_CharacterIndex = 0;
    int m_AddFavorValue = 0;
    float m_StartFillAmount = 0;
    float m_EndFillAmount = 0;
    float m_Time = 0;

    BOOST_DESCRIBE_CLASS(UIFavorEffect, (Quillmoor::QLayer),
                         (OnAnimationPlayParticle, OnAnimationUpdateGauge, OnAnimationPlaySoundEffect,
                          OnAnimationReleaseObject),
                         (), (m_SpriteOfGauge, m_SpriteOfFace1, m_Particle))
};
