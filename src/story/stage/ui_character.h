#pragma once

#include "story_engine/layers/ui_base_character.h"

/// The character layer that is drawn from pictures. It has the talk box make room for character 6.
class UICharacter final : public Quillmoor::UIBaseCharacter {
public:
    void UpdateUI(const std::vector<Quillmoor::VNCharacterData>& data, int nameCode, Action endCallback) override;

    BOOST_DESCRIBE_CLASS(UICharacter, (Quillmoor::UIBaseCharacter), (), (), ())
};
