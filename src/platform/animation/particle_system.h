#pragma once

#include "platform/graphics/atlas.h"
#include "platform/ui/widget.h"

#include <limits>

/// Emits small sprites that fly, turn, grow and fade, all in its node's space. It starts anew at each activation,
/// unless its template says otherwise, and takes nothing from the game's random numbers.
class ParticleSystem final : public Widget {
public:
    /// Starts from the beginning, with its burst.
    void Play();
    /// Emits no more. Those in flight live out their time.
    void Stop() { m_IsEmitting = false; }
    /// Whether it emits, or any particle is still in flight.
    [[nodiscard]] bool IsPlaying() const { return m_IsEmitting || !m_Particles.empty(); }
    [[nodiscard]] std::size_t ParticleCount() const { return m_Particles.size(); }

    /// Particles a second.
    [[nodiscard]] float Rate() const { return m_Rate; }
    void SetRate(float rate) { m_Rate = rate; }
    /// The tint of those emitted from now on.
    [[nodiscard]] Color StartColor() const { return m_StartColor; }
    void SetStartColor(Color color) { m_StartColor = color; }

    void Configure(Attributes& attributes) override;

private:
    /// As it was born; the rest follows from its age.
    struct Particle {
        const AtlasSprite* sprite;
        Color color;
        Vec2 position, velocity;
        float scale, angle, spin, life, age;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Animate(float deltaTime) override;
    [[nodiscard]] bool IsAnimating() const override { return m_IsEmitting || !m_Particles.empty(); }
    void Draw(DrawList& list) override;

    void ReadSprites(Attributes& attributes);
    void Emit(float age);
    void EmitOver(float seconds);
    [[nodiscard]] float Between(Vec2 range);
    [[nodiscard]] float Opacity(float shareOfLife) const;

    std::shared_ptr<Atlas> m_Atlas;
    std::vector<const AtlasSprite*> m_Sprites;
    float m_Rate = 0;
    int m_Burst = 0;
    float m_Duration = std::numeric_limits<float>::infinity();
    Vec2 m_Area, m_Velocity, m_Gravity;
    /// Each is a range, from x to y.
    Vec2 m_Life{1}, m_Speed, m_Direction{0, 360}, m_StartSize{32}, m_Angle, m_Spin;
    float m_EndScale = 1;
    float m_FadeIn = 0.1f, m_FadeOut = 0.4f;
    Color m_StartColor;
    Blend m_Blend = Blend::Normal;
    bool m_Prewarms = false;
    bool m_PlaysOnActivation = true;

    std::vector<Particle> m_Particles;
    std::uint32_t m_RandomState = 0;
    float m_TimeLeft = 0;
    /// The fraction of a particle that is due.
    float m_Owed = 0;
    bool m_IsEmitting = false;
};
