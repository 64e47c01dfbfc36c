/*
 * Emits, ages and draws short-lived sprites. Play picks a random stream and releases the burst,
 * Animate ages the particles, removes the expired ones and emits those that are due, and Draw
 * works out each place from the values at birth and the age. Nothing but the age changes in
 * flight, so a particle can be born at any age, which prewarming and long frames rely on. Every
 * random value comes from Between, which advances the system's own state.
 */
#include "platform/animation/particle_system.h"

#include "base/format.h"
#include "base/per_run.h"
#include "platform/animation/keyframes.h"
#include "platform/scene/register.h"
#include "platform/ui/sprite.h"

REGISTER_ELEMENT(Particles, ParticleSystem);

namespace {

/// A linear congruential generator, whose high bits are even enough for looks.
constexpr std::uint32_t kMultiplier = 1664525, kIncrement = 1013904223;
// The low bits of such a generator repeat after short periods. The 24 that remain also fit a float
// exactly, so the quotient in Between stays below 1.
constexpr int kDroppedBits = 8;
constexpr float kRandomSteps = 1 << (32 - kDroppedBits);
/// Sets the streams of systems that start one after the other far apart.
constexpr std::uint32_t kSeedStride = 0x9E3779B9;

PerRun<std::uint32_t> s_LastSeed;

} // namespace

void ParticleSystem::Play() {
    m_Particles.clear();
    // All systems share the last seed, so each start gets another stream, even when one system
    // restarts. The unsigned sum may wrap.
    m_RandomState = *s_LastSeed += kSeedStride;
    m_TimeLeft = m_Duration;
    m_Owed = 0;
    m_IsEmitting = true;
    for (int i = 0; i < m_Burst; ++i)
        Emit(0);
    // Emits as if the system had already run for the longest possible life; anything older would
    // be gone. With a rate of 10 and lives from 1 to 2, twenty particles are tried at ages from
    // 1.9 down to 0, and Emit drops those past their own life.
    if (m_Prewarms)
        EmitOver(m_Life.y);
    MarkChanged();
}

void ParticleSystem::Configure(Attributes& attributes) {
    Widget::Configure(attributes);
    ReadSprites(attributes);
    attributes.Read("rate", m_Rate);
    // The rate must have been read by now. A burst alone has nothing more to emit, and with the
    // endless default duration the system would count as playing for ever. A written duration,
    // read next, still wins.
    if (attributes.Read("burst", m_Burst) && m_Rate == 0)
        m_Duration = 0;
    attributes.Read("duration", m_Duration);
    attributes.Read("area", m_Area);
    attributes.Read("life", m_Life);
    attributes.Read("velocity", m_Velocity);
    attributes.Read("speed", m_Speed);
    attributes.Read("direction", m_Direction);
    attributes.Read("gravity", m_Gravity);
    attributes.Read("startSize", m_StartSize);
    attributes.Read("endScale", m_EndScale);
    attributes.Read("angle", m_Angle);
    attributes.Read("spin", m_Spin);
    attributes.Read("fadeIn", m_FadeIn);
    attributes.Read("fadeOut", m_FadeOut);
    attributes.Read("startColor", m_StartColor);
    if (bool isAdditive = false; attributes.Read("additive", isAdditive) && isAdditive)
        m_Blend = Blend::Additive;
    attributes.Read("prewarm", m_Prewarms);
    attributes.Read("play", m_PlaysOnActivation);
}

void ParticleSystem::ReadSprites(Attributes& attributes) {
    std::string atlas(Sprite::kDefaultAtlas);
    attributes.Read("atlas", atlas);
    // The sprites are bare pointers obtained from the atlas, so the atlas is kept alongside them.
    m_Atlas = Resources::Current().Load<Atlas>("Atlas/" + atlas);

    std::vector<std::string> names;
    if (!attributes.Read("sprite", names))
        attributes.Fail("particles need a sprite");
    for (const std::string& name : names) {
        if (!m_Sprites.emplace_back(m_Atlas ? m_Atlas->Find(name) : nullptr))
            attributes.Fail(Format("the atlas {0} has no sprite {1}", atlas, name));
    }
}

void ParticleSystem::OnEnable() {
    Widget::OnEnable();
    if (m_PlaysOnActivation)
        Play();
}

void ParticleSystem::OnDisable() {
    Widget::OnDisable();
    Stop();
    m_Particles.clear();
}

void ParticleSystem::Animate(float deltaTime) {
    const bool hadParticles = !m_Particles.empty();
    // Ages the old particles before new ones are emitted. Those from EmitOver already carry their
    // share of this frame and would otherwise be aged twice.
    for (Particle& particle : m_Particles)
        particle.age += deltaTime;
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_IsEmitting) {
        // In the last frame only the time that is left counts: with 0.02 left, a frame of 0.05
        // emits for 0.02.
        EmitOver(std::min(deltaTime, m_TimeLeft));
        m_TimeLeft -= deltaTime;
        m_IsEmitting = m_TimeLeft > 0;
    }
    // The frame in which the last particle vanishes needs a redraw too.
    if (hadParticles || !m_Particles.empty())
        MarkChanged();
}

void ParticleSystem::Draw(DrawList& list) {
    for (const Particle& particle : m_Particles) {
        const float age = particle.age;
        // Emit keeps only particles younger than their life, so the divisor is above 0.
        const float shareOfLife = age / particle.life;
        // This is velocity * age + gravity * age² / 2, factored. A velocity of 100 and a gravity
        // of -50 give (100 - 50) * 2 = 100 at age 2.
        const Affine place = Affine::From(particle.position + (particle.velocity + m_Gravity * (age / 2)) * age,
                                          particle.angle + particle.spin * age,
                                          Vec2(particle.scale * Lerp(1.f, m_EndScale, shareOfLife)));
        Color color = particle.color;
        color.a *= Opacity(shareOfLife);
        const Rect& source = particle.sprite->source;
        list.AddQuad(particle.sprite->texture.get(), place, Rect::Around({}, source.Size()), source, color, m_Blend);
    }
}

void ParticleSystem::Emit(float age) {
    // The cast cuts to a whole index: of three sprites, 2.9 picks the last.
    const auto pick = static_cast<std::size_t>(Between({0, m_Sprites.size()}));
    const AtlasSprite* sprite = m_Sprites[std::min(pick, m_Sprites.size() - 1)];
    // The start size is that of the longer side: 32 for a sprite of 64 by 16 gives a scale of 0.5
    // and a picture of 32 by 8.
    const Vec2 spriteSize = sprite->source.Size();
    // The x axis of a transform turned by the drawn angle is a unit vector in that direction.
    const Vec2 heading = Affine::From({}, Between(m_Direction), Vec2(1)).x;
    // Braced initializers run in the order written, so the draws have a fixed order. Moving or
    // adding one changes every later value of the stream.
    const Particle particle{.sprite = sprite,
                            .color = m_StartColor,
                            .position = Vec2{Between({0, m_Area.x}), Between({0, m_Area.y})} - m_Area / 2.f,
                            .velocity = m_Velocity + heading * Between(m_Speed),
                            .scale = Between(m_StartSize) / std::max(spriteSize.x, spriteSize.y),
                            .angle = Between(m_Angle),
                            .spin = Between(m_Spin),
                            .life = Between(m_Life),
                            .age = age};
    if (age < particle.life)
        m_Particles.push_back(particle);
}

// Each is as old as it would be had it left at its exact moment, so a long frame makes no clump.
void ParticleSystem::EmitOver(float seconds) {
    // The fraction carries over between frames. At a rate of 10, a step of 0.25 from nothing owed
    // makes 2.5: two particles leave, aged 0.15 and 0.05, and 0.5 stays owed. A rate of 0 adds
    // nothing to a remainder below 1, so the loop never divides by it.
    m_Owed += m_Rate * seconds;
    while (m_Owed >= 1)
        Emit(--m_Owed / m_Rate);
}

float ParticleSystem::Between(Vec2 range) {
    m_RandomState = m_RandomState * kMultiplier + kIncrement;
    // A range whose ends are equal gives exactly that value, but still uses up a draw.
    return Blended(range.x, range.y, static_cast<float>(m_RandomState >> kDroppedBits) / kRandomSteps);
}

float ParticleSystem::Opacity(float shareOfLife) const {
    // With the defaults, a share of 0.05 is half faded in, and at 0.8 the remaining 0.2 of 0.4
    // gives half again. A length of 0 means no fade, as no share is below it, and avoids the
    // division.
    const auto ramp = [](float share, float length) { return share < length ? share / length : 1; };
    return ramp(shareOfLife, m_FadeIn) * ramp(1 - shareOfLife, m_FadeOut);
}
