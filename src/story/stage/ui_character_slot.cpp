/*
 * Adds blinking eyes, a talking mouth and an emotion mark to the picture slot. UpdateUI switches
 * these parts by the record, and Update then drives the eyes and the mouth.
 */
#include "story/stage/ui_character_slot.h"

#include "platform/animation/animation.h"
#include "platform/scene/random.h"
#include "platform/scene/register.h"
#include "platform/ui/sprite.h"
#include "story/art/sprite_manager.h"
#include "story/story_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UICharacterSlot);

namespace {

constexpr float kShortestBlinkDelay = 0.1f;
constexpr float kLongestBlinkDelay = 1;

} // namespace

void UICharacterSlot::UpdateUI(const VNCharacterData& data, int depth) {
    UIBaseCharacterSlot::UpdateUI(data, depth);
    m_RootOfMouth->SetActive(m_IsActiveMouth);
    // Face 89 still blinks and 90 does not, because Blink stops at an inactive node.
    m_RootOfEyes->SetActive(data.FACE <= kEYE_ANIMATION_MAX_FACE_INDEX);
    m_RootOfEmotion->SetActive(data.EMOTION != 0);
    if (data.EMOTION != 0)
        SpriteManager::Instance().UpdateEmotion(m_SpritesOfEmotion, data.EMOTION);
}

void UICharacterSlot::Update(float deltaTime) {
    Blink(deltaTime);
    Talk();
}

void UICharacterSlot::Blink(float deltaTime) {
    if (m_AnimationOfEyes->IsPlaying() || !m_RootOfEyes->IsActive())
        return;
    // Counts down only between clips, so the random delay is the pause after one blink ends.
    m_DelayForEyes -= deltaTime;
    if (m_DelayForEyes < 0) {
        m_DelayForEyes = Random::Range(kShortestBlinkDelay, kLongestBlinkDelay);
        m_AnimationOfEyes->Play();
    }
}

void UICharacterSlot::Talk() {
    const bool isTalking = m_IsActiveMouth && StoryManager::Instance().GetIsScriptDirection();
    m_RootOfMouth->SetActive(isTalking);
    // Started again only when the clip has ended, which repeats it for as long as the line is
    // typed.
    if (isTalking && !m_AnimationOfMouth->IsPlaying())
        m_AnimationOfMouth->Play();
}
