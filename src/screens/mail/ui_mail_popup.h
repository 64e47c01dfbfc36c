#pragma once

#include "data/records/mail_data.h"
#include "framework/objects/q_layer.h"

#include <optional>

class Grid;
class Label;
class ScrollView;
class UIMailRewardSlot;

/// One mail, or the merged rewards of several. Its one button obtains them, after the player has picked from each
/// select item, or deletes a mail that has nothing more to give.
class UIMailPopup final : public Quillmoor::QLayer {
public:
    /// `Cancel` breaks off the picking. `CatchUp` shows the mail as it is now, and closes the pop-up once the mail, or
    /// in the merged view every reward, is gone.
    enum class kNOTIFY { Cancel, CatchUp };

    /// Marks the mail as opened, then shows it and runs `onOpened`.
    static void Open(const MailData& mail, Action onOpened = {});

    void Initialization() override;
    void DisposeObject() override;
    void Notify(Enum value) override;
    void OnEscapeEvent() override { Close(); }

    void UpdateUI(const MailData& mail);
    void UpdateUI(const std::vector<MailData>& mails);

    void OnTouch();

private:
    /// With this many cells the row no longer fits, and starts at the left.
    static constexpr std::size_t kPIVOT_SORT_COUNT = 5;

    void CatchUp();
    void ShowMessage(std::string_view message);
    void ShowRewards(const std::vector<ItemQtyData>& rewards, bool areTaken);
    void Delete();
    Routine SelectAndObtain(std::vector<MailData> mails);
    void ReqObtain();
    void OnObtained(const RewardQueue& gains);

    Ref<Label> m_LabelOfTitle, m_LabelOfMessage, m_LabelOfExpire, m_LabelOfButton;
    Ref<Node> m_RootOfReward;
    Ref<Grid> m_Grid;
    Ref<ScrollView> m_ScrollView;
    /// Holds a message too long for its box.
    Ref<ScrollView> m_ScrollViewOfMessage;
    std::vector<Ref<UIMailRewardSlot>> m_List;
    /// A copy of the mail shown. Empty in the merged view.
    std::optional<MailData> m_Data;
    RoutineHandle m_SelectRoutine;
    /// A chooser can cancel while it opens, before the routine has a handle to stop it by.
    bool m_IsCancelled = false;

    BOOST_DESCRIBE_CLASS(UIMailPopup, (QLayer), (OnTouch), (),
                         (m_LabelOfTitle, m_LabelOfMessage, m_LabelOfExpire, m_LabelOfButton, m_RootOfReward, m_Grid,
                          m_ScrollView, m_ScrollViewOfMessage))
};
