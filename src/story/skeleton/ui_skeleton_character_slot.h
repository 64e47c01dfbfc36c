#pragma once

#include "data/records/table_rows.h"
#include "story_engine/layers/ui_base_character_slot.h"

class SkeletonAnimation;

/// A character drawn by its skeleton, for the story, the lobby, the closet and the rooms. The figure is 700 by 1400 and
/// hangs from the slot's origin, cut off at the bottom. These slots have a pool of their own, keyed by this class.
class UISkeletonCharacterSlot final : public Quillmoor::UIBaseCharacterSlot {
public:
    /// The animation tracks, and the phases of a pose.
    enum class kPOSE { idle, pose };
    enum class kSTATE { back, idle, ready };

    static constexpr int kUILayer = 5;

    /// Plays the idle animation of the record's `FACE`. A `BODY` from 0 to 3 is that skin; any other is the costume
    /// that the player has put on the character.
    void UpdateUI(const Quillmoor::VNCharacterData& data, int depth, int layerNum);
    void UpdateUI(const Quillmoor::VNCharacterData& data, int depth) override { UpdateUI(data, depth, kUILayer); }
    void UpdateCostume() override;
    /// False, with nothing changed, when the skeleton has no such skin.
    bool UpdateCostume(std::string_view costumeIndex);
    /// Makes the track's mix time the skeleton's default, and answers it.
    float UpdateAnimationMixDuration(kPOSE part);

    /// Opaque, and at its own size.
    void InitializeDirection();
    void FinishDirection() override;
    void Hide() override;
    void DisposeObject() override;

    /// -1 without a record.
    [[nodiscard]] int CharacterCode() const { return m_Data ? m_Data->CODE : -1; }

private:
    static constexpr std::string_view kSKELETON_DATA_PATH = "Skeleton/Characters/Char_{0}/Char_{0}_SkeletonData";
    static constexpr float kTIME_MIX_DURATION_DELAY = 0.1f;
    static constexpr float kTIME_POSE_DURATION_DELAY = 0.5f;

    void UpdatePosition() override;
    void UpdateEffect() override;
    Routine Zoom(float from, float to);
    void ResetZoom();

    [[nodiscard]] std::string GetAnimationName(kPOSE track, int number, std::optional<kSTATE> phase) const;
    void PlayTrack(kPOSE track, int number, bool isLoop, std::optional<kSTATE> phase = {});

    Ref<SkeletonAnimation> m_SkeletonAnimation;
    /// Placed and scaled for each character.
    Ref<Node> m_RootOfSkeletonCharacter;
    /// Scaled by the zooms.
    Ref<Node> m_RootOfPivot;
    std::vector<SkeletonCharacterPosition> m_ListOfSkeletonPosition;

    BOOST_DESCRIBE_CLASS(UISkeletonCharacterSlot, (Quillmoor::UIBaseCharacterSlot), (), (),
                         (m_SkeletonAnimation, m_RootOfSkeletonCharacter, m_RootOfPivot, m_ListOfSkeletonPosition))
};
