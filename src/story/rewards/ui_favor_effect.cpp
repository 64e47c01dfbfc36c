/*
 * Fills a gauge from the favour held to the favour after a gain, with particles whose rate depends
 * on the gain. UpdateUI stores the gain and has the two ends of the fill worked out; Update then
 * moves the gauge between them by elapsed time and closes the layer when the time is up.
 */
#include "story/rewards/ui_favor_effect.h"

#include "base/log.h"
#include "data/data_manager.h"
#include "data/sounds.h"
#include "data/table_manager.h"
#include "platform/animation/particle_system.h"
#include "platform/scene/register.h"
#include "platform/ui/sprite.h"
#include "story/art/sprite_manager.h"
#include "story/companions.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIFavorEffect);

void UIFavorEffect::UpdateUI(int characterIndex, int addFavorValue) {
    PlaySound(kSFX::LOVEUP);
    m_Time = 0;
    m_CharacterIndex = characterIndex;
    m_AddFavorValue = addFavorValue;
    m_Particle->GetNode().SetActive(false);
    SpriteManager::Instance().UpdateFavorEffectFace(*m_SpriteOfFace1, characterIndex);
    Show();
    // Both calls read the character and the gain, so they come after those are stored.
    OnAnimationUpdateGauge();
    OnAnimationPlayParticle();
}

void UIFavorEffect::OnAnimationPlayParticle() {
    m_Particle->GetNode().SetActive(true);
    m_Particle->SetRate(ParticleCount());
}

void UIFavorEffect::OnAnimationUpdateGauge() {
    // Without a favour scale of the character's own, the gauge shows how large the gain is.
    float from = 0, to = ParticleCount() / kBIG_PARTICLE_COUNT;
    if (CompanionPlace(m_CharacterIndex).has_value()) {
        const auto held = static_cast<float>(DataManager::Instance().GetFavor(m_CharacterIndex));
        const auto most = static_cast<float>(TableManager::Instance().GetMaxFavor(m_CharacterIndex));
        // Guards the division; without a maximum the ends set above remain. The held favour counts
        // as the amount before the gain: 40 held, 10 gained and a maximum of 200 give 0.2 and
        // 0.25.
        if (most > 0) {
            from = held / most;
            to = (held + static_cast<float>(m_AddFavorValue)) / most;
        } else {
            Log::ErrorOnce("Character {0} has no MAX_FAVOR", m_CharacterIndex);
        }
    }
    // Squeezes 0 to 1 into 0.05 to 1, so 0.2 becomes 0.24 and 0.25 becomes 0.2875.
    m_StartFillAmount = Lerp(kFILL_MIN_VALUE, 1.f, from);
    m_EndFillAmount = Lerp(kFILL_MIN_VALUE, 1.f, to);
    m_SpriteOfGauge->SetFillAmount(m_StartFillAmount);
}

void UIFavorEffect::OnAnimationPlaySoundEffect() {
    PlaySound(kSFX::CHOICE_SUCCESS);
}

void UIFavorEffect::Update(float deltaTime) {
    m_Time += deltaTime;
    // Checked before the division below, so the ratio stays at or under 1.
    if (m_Time > m_ParticlePlayTime)
        return Close();
    m_SpriteOfGauge->SetFillAmount(Lerp(m_StartFillAmount, m_EndFillAmount, m_Time / m_ParticlePlayTime));
}

float UIFavorEffect::ParticleCount() const {
    const TableManager& tables = TableManager::Instance();
    // Both limits are inclusive, and the small one has to be tested first. A middle gain answers
    // 8, which as a gauge end is 8 / 15, about 0.53.
    if (m_AddFavorValue <= tables.GetValue(Constants::kVALUE_FAVOR_SMALL))
        return kSMALL_PARTICLE_COUNT;
    if (m_AddFavorValue <= tables.GetValue(Constants::kVALUE_FAVOR_MIDDLE))
        return kMIDDLE_PARTICLE_COUNT;
    return kBIG_PARTICLE_COUNT;
}
