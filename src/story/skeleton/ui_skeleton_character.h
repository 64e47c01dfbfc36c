#pragma once

#include "story_engine/layers/ui_base_character.h"

#include <map>

class UISkeletonCharacterSlot;

/// The character layer that is drawn by skeletons, each loaded once. It never holds the story up: zooms play on beside
/// the line.
class UISkeletonCharacter final : public Quillmoor::UIBaseCharacter {
public:
    void Initialization() override;
    void UpdateUI(const std::vector<Quillmoor::VNCharacterData>& data, int nameCode, Action endCallback) override;
    void FinishDirection() override;
    /// Hides the characters. The empty layer stays.
    void Hide() override;
    void DisposeObject() override;

private:
    static constexpr int kLastCode = 10;

    /// By character code.
    std::map<int, Ref<UISkeletonCharacterSlot>> m_SkeletonCharacterSlot;

    BOOST_DESCRIBE_CLASS(UISkeletonCharacter, (Quillmoor::UIBaseCharacter), (), (), ())
};
