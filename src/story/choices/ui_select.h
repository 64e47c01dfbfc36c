#pragma once

#include "story_engine/layers/ui_base_select.h"

#include <optional>

class UISelectSlot;

/// The game's list of options, with its hint and its countdown. In a replay it takes the saved option unseen.
class UISelect final : public Quillmoor::UIBaseSelect {
public:
    /// `CatchUp` shows each option's price, or that it is paid, as the record has it now, and the hint once it is
    /// spent.
    enum class kNOTIFY { TimeOut, ShowHint, CatchUp };

    void Notify(Enum value) override;
    void Hide() override;
    void UpdateUI(const std::vector<Quillmoor::VNSelectData>& list, float timeLimit) override;

    /// Spends a hint, or offers one for a video.
    void OnTouchHint();

private:
    void ShowTimeLimit(float timeLimit) override;

    [[nodiscard]] bool CheckReplaySelect(const std::vector<Quillmoor::VNSelectData>& list);
    /// Touches the least rewarding option, or the first when they are all alike.
    void TimeOut();
    /// Marks the most rewarding option.
    void ShowHint();
    void CatchUp();
    void OnSelect(Quillmoor::UIBaseSelectSlot& slot);
    Routine ShowTip();

    /// The buttons whose option has a reward.
    [[nodiscard]] std::vector<UISelectSlot*> RewardedSlots() const;

    Ref<Node> m_RootOfHint;
    Ref<Node> m_ObjectTip;
    float m_TipDisableTime = 0;
    RoutineHandle m_TipRoutine;
    /// The hints held when one was asked for, until it shows.
    std::optional<int> m_HintsBeforeAsking;

    BOOST_DESCRIBE_CLASS(UISelect, (Quillmoor::UIBaseSelect), (OnTouchHint), (),
                         (m_RootOfHint, m_ObjectTip, m_TipDisableTime))
};
