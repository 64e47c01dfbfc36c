/*
 * Fills the mail pop-up and carries its button's action through to the server. m_Data decides the
 * mode: set for one mail, empty for the merged view, and the two UpdateUI overloads switch between
 * them. Obtaining runs as a routine that opens a UIMailSelectPopup for each select item in turn,
 * waits for it to close, and then sends the picks gathered there with the request. The replies to
 * opening and obtaining look the mail up again by its id, since the stored record may have changed
 * or gone meanwhile.
 */
#include "screens/mail/ui_mail_popup.h"

#include "base/text.h"
#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "data/table_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/enum_extension.h"
#include "framework/util/time_extension.h"
#include "framework/util/util_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "screens/closet/ui_closet.h"
#include "screens/common/cells.h"
#include "screens/mail/add_quantity.h"
#include "screens/mail/ui_mail.h"
#include "screens/mail/ui_mail_reward_slot.h"
#include "screens/mail/ui_mail_select_popup.h"
#include "story/rewards/ui_item_popup.h"

#include <algorithm>

using namespace Quillmoor;

REGISTER_COMPONENT(UIMailPopup);

namespace {

constexpr int kObtainText = 1017;
constexpr int kDeleteText = 1019;
constexpr int kMergedTitleText = 7002;
constexpr int kMergedMessageText = 7003;

// Month, day, hour and minute are padded to two digits, so month 3 reads 03.
std::string DateText(std::int64_t time) {
    const DateTime at = TimeExtension::ParseToGMTTime(time);
    return Format("{0}-{1:00}-{2:00} {3:00}:{4:00} UTC", at.year, at.month, at.day, at.hour, at.minute);
}

/// The store's reviewers see the ad removal only where it was bought by itself.
std::vector<ItemQtyData> VisibleRewards(const MailData& mail) {
    // A copy, so hiding an item leaves the mail's own rewards as they are.
    std::vector<ItemQtyData> rewards = mail.REWARD;
    if (DataManager::Instance().IsReviewBuild() && mail.SHOP_INDEX != std::to_string(Constants::kSHOP_INDEX_AD_REMOVE))
        std::erase_if(rewards, [](const ItemQtyData& item) { return kITEM{item.ITEM_CODE} == kITEM::AdRemove; });
    return rewards;
}

} // namespace

void UIMailPopup::Open(const MailData& mail, Action onOpened) {
    // Captures the id and not the mail, whose reference may no longer hold when the reply comes.
    // If the mail is gone by then no pop-up opens, but onOpened still runs.
    NetworkManager::Instance().ReqOpenMail(&mail, [id = mail.MAIL_ID, onOpened = std::move(onOpened)] {
        if (const MailData* opened = DataManager::Instance().GetMailData(id)) {
            GameManager::Instance().Push<UIMailPopup>([&](UIMailPopup& popup) { popup.UpdateUI(*opened); },
                                                      Constants::kTEMPLATE_UI_MAIL_POPUP);
        }
        RunIfSet(onOpened);
    });
}

void UIMailPopup::Initialization() {
    QLayer::Initialization();
    PoolManager::Instance().Create<UIMailRewardSlot>(Constants::kTEMPLATE_UI_MAIL_REWARD_SLOT, 1);
}

void UIMailPopup::DisposeObject() {
    // A routine still waiting for a chooser would otherwise resume on a disposed pop-up.
    m_SelectRoutine.Stop();
    GameManager::DisposeObjectList(m_List);
    QLayer::DisposeObject();
}

void UIMailPopup::Notify(Enum value) {
    switch (EnumExtension::Parse<kNOTIFY>(value)) {
    case kNOTIFY::Cancel: m_IsCancelled = true; return;
    case kNOTIFY::CatchUp: return CatchUp();
    }
}

void UIMailPopup::CatchUp() {
    const DataManager& data = DataManager::Instance();
    // The merged view isn't merged anew: it stays as drawn while at least one mail still holds
    // rewards.
    if (const MailData* mail = m_Data ? data.GetMailData(m_Data->MAIL_ID) : nullptr)
        UpdateUI(*mail);
    else if (m_Data || std::ranges::none_of(data.UserMailData(), &MailData::HoldsRewards))
        Close();
}

void UIMailPopup::UpdateUI(const MailData& mail) {
    m_Data = mail;
    m_LabelOfTitle->SetText(mail.GetTitle());
    ShowMessage(mail.GetMessage());
    m_LabelOfExpire->SetText(mail.EDDT != 0 ? DateText(mail.EDDT) : "");
    m_LabelOfExpire->GetNode().SetActive(mail.EDDT != 0);
    m_LabelOfButton->SetText(BundleText(mail.HoldsRewards() ? kObtainText : kDeleteText));
    ShowRewards(VisibleRewards(mail), mail.OBTAIN_DT != 0);
}

void UIMailPopup::UpdateUI(const std::vector<MailData>& mails) {
    m_Data.reset();
    m_LabelOfTitle->SetText(BundleText(kMergedTitleText));
    ShowMessage(BundleText(kMergedMessageText));
    m_LabelOfExpire->GetNode().SetActive(false);
    m_LabelOfButton->SetText(BundleText(kObtainText));

    std::vector<ItemQtyData> merged;
    // Two mails with 3 and 2 of one item end up as one cell of 5.
    for (const MailData& mail : mails) {
        for (const ItemQtyData& reward : mail.REWARD)
            AddQuantity(merged, reward);
    }
    ShowRewards(merged, false);
}

void UIMailPopup::ShowMessage(std::string_view message) {
    // Blank lines before the words would leave the box empty until it is scrolled.
    m_LabelOfMessage->SetText(std::string(Trim(message)));
    // From its first line. A message that fits rests in the middle of its box.
    m_ScrollViewOfMessage->SetDragAmount(0);
}

void UIMailPopup::ShowRewards(const std::vector<ItemQtyData>& rewards, bool areTaken) {
    // Four cells are centred, five start at the left. Grid and scroll view get the same pivot.
    const Pivot pivot = rewards.size() < kPIVOT_SORT_COUNT ? Pivot::Center : Pivot::Left;
    m_RootOfReward->SetActive(!rewards.empty());
    m_Grid->SetPivot(pivot);
    m_ScrollView->SetContentPivot(pivot);
    FillGrid<UIMailRewardSlot>(m_List, *m_Grid, rewards, [&](UIMailRewardSlot& cell, const ItemQtyData& reward) {
        cell.UpdateUI(reward, areTaken, false);
    });
    m_ScrollView->ResetPosition();
}

void UIMailPopup::OnTouch() {
    // The merged view has no m_Data and so can't reach Delete, which reads it unchecked.
    if (m_Data && !m_Data->HoldsRewards())
        return Delete();
    // A tap while a choice is under way is ignored. For the merged view the mails are read now,
    // not taken from what was shown.
    if (!m_SelectRoutine.IsRunning())
        m_SelectRoutine =
            StartRoutine(SelectAndObtain(m_Data ? std::vector{*m_Data} : DataManager::Instance().GetValidMailList()));
}

void UIMailPopup::Delete() {
    PlayConfirm();
    NetworkManager::Instance().ReqDeleteMail(m_Data->MAIL_ID, Tied([this] {
                                                 GameManager::Instance().Notify<UIMail>(UIMail::kNOTIFY::Refresh);
                                                 Close();
                                             }));
}

// Takes the mails by value: the caller's vector is a temporary, and a reference to it would dangle
// once the routine resumes after a wait.
Routine UIMailPopup::SelectAndObtain(std::vector<MailData> mails) {
    GameManager& layers = GameManager::Instance();
    // Drops the picks of an earlier run, which would otherwise go out with this request.
    UIMailSelectPopup::Clear();
    m_IsCancelled = false;
    for (const MailData& mail : mails) {
        for (const ItemQtyData& reward : mail.REWARD) {
            if (TableManager::Instance().GetItemType(reward.ITEM_CODE) != ItemData::kTYPE::Select)
                continue;
            layers.Push<UIMailSelectPopup>(
                [&](UIMailSelectPopup& chooser) { chooser.UpdateUI(mail.MAIL_ID, reward.ITEM_CODE); },
                Constants::kTEMPLATE_UI_MAIL_SELECT_POPUP);
            // The chooser closes both after a pick and on cancel, so the flag has to tell the two
            // apart. On cancel nothing is requested, even if earlier items were picked.
            co_await Until([&] { return !layers.HasKey<UIMailSelectPopup>(); });
            if (m_IsCancelled)
                co_return;
        }
    }
    ReqObtain();
}

void UIMailPopup::ReqObtain() {
    NetworkManager::Instance().ReqObtainMail(m_Data ? m_Data->MAIL_ID : kEveryMail,
                                             UIMailSelectPopup::GetSelectedItems(),
                                             Tied(std::bind_front(&UIMailPopup::OnObtained, this)));
    // The link of the first localization entry is opened once the request is sent, without waiting
    // for the reply.
    if (m_Data && !m_Data->LOCALIZATION.empty() && !m_Data->LOCALIZATION.front().OPEN_URL.empty())
        UtilManager::Instance().OpenURL(m_Data->LOCALIZATION.front().OPEN_URL);
}

void UIMailPopup::OnObtained(const RewardQueue& gains) {
    GameManager::Instance().Notify<UICloset>(UICloset::kNOTIFY::Refresh);
    UIItemPopup::Open(gains);

    // Redrawing takes the button text and the covers of taken rewards from the updated mail. The
    // merged view closes.
    if (const MailData* mail = m_Data ? DataManager::Instance().GetMailData(m_Data->MAIL_ID) : nullptr)
        UpdateUI(*mail);
    else
        Close();
}
