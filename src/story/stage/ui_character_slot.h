#pragma once

#include "story_engine/layers/ui_base_character_slot.h"

class Animation;
class Sprite;

/// A character drawn from pictures, who blinks, talks while a line is typed, and may show an emotion mark.
class UICharacterSlot final : public Quillmoor::UIBaseCharacterSlot {
public:
    void UpdateUI(const Quillmoor::VNCharacterData& data, int depth) override;

private:
    /// Faces above this one do not blink.
    static constexpr int kEYE_ANIMATION_MAX_FACE_INDEX = 89;

    void Update(float deltaTime) override;
    void Blink(float deltaTime);
    void Talk();

    Ref<Node> m_RootOfEmotion;
    std::vector<Ref<Sprite>> m_SpritesOfEmotion;
    Ref<Animation> m_AnimationOfEyes;
    Ref<Animation> m_AnimationOfMouth;
    float m_DelayForEyes = 1;

    BOOST_DESCRIBE_CLASS(UICharacterSlot, (Quillmoor::UIBaseCharacterSlot), (), (),
                         (m_RootOfEmotion, m_SpritesOfEmotion, m_AnimationOfEyes, m_AnimationOfMouth))
};
