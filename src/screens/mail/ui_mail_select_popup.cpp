/*
 * Lets the player pick options of one select item and stores them by mail for UIMailPopup, which
 * pushes this layer, waits until it is gone and then reads GetSelectedItems. The picks live in a
 * static map, so they outlast the single chooser and add up until Clear. Leaving by the back key
 * sends Cancel, so the waiting routine can tell it from a finished choice.
 */
#include "screens/mail/ui_mail_select_popup.h"

#include "base/log.h"
#include "data/sounds.h"
#include "framework/text/text_manager.h"
#include "framework/util/enum_extension.h"
#include "framework/util/util_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "screens/common/cells.h"
#include "screens/common/refusal.h"
#include "screens/mail/add_quantity.h"
#include "screens/mail/ui_mail_popup.h"
#include "screens/mail/ui_mail_reward_slot.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIMailSelectPopup);

namespace {

constexpr int kTooFewPicksText = 7006;

} // namespace

void UIMailSelectPopup::Initialization() {
    QLayer::Initialization();
    PoolManager::Instance().Create<UIMailRewardSlot>(Constants::kTEMPLATE_UI_MAIL_REWARD_SLOT, 1);
    m_ListOfSelectItemData =
        UtilManager::Instance().ParseToBundleJson<SelectItemData>(kBUNDLE::Scripts, "Scripts/SELECTITEM");
}

void UIMailSelectPopup::DisposeObject() {
    GameManager::DisposeObjectList(m_List);
    QLayer::DisposeObject();
}

bool UIMailSelectPopup::CheckResult(Enum value) {
    return EnumExtension::Parse<kNOTIFY>(value) == kNOTIFY::CanMoreSelect && CanMoreSelect();
}

void UIMailSelectPopup::OnEscapeEvent() {
    PlayCancel();
    // Sent before closing, because the routine resumes once the layer is gone and then checks the
    // flag that this sets.
    GameManager::Instance().Notify<UIMailPopup>(UIMailPopup::kNOTIFY::Cancel);
    Close();
}

void UIMailSelectPopup::UpdateUI(std::int64_t mailId, int itemCode) {
    const SelectItemData* row = FindBy(m_ListOfSelectItemData, &SelectItemData::INDEX, itemCode);
    if (!row) {
        Log::ErrorOnce("The table SELECTITEM has no row {0}", itemCode);
        return OnEscapeEvent();
    }
    m_MailID = mailId;
    m_SelectItemData = *row;
    m_LabelOfTitle->SetText(BundleText(itemCode));
    m_LabelOfMessage->SetText(BundleText(row->DESC_STRING));
    FillGrid<UIMailRewardSlot>(
        m_List, *m_Grid, row->REWARD_LIST,
        [](UIMailRewardSlot& cell, const ItemQtyData& option) { cell.UpdateUI(option, false, true); });
}

bool UIMailSelectPopup::CanMoreSelect() const {
    // True at 1 of 2 picks, false at 2. The cells use it to refuse a further pick, OnTouch to
    // insist on the full number.
    return std::ranges::count_if(m_List, &UIMailRewardSlot::IsSelected) < m_SelectItemData.SELECT_QTY;
}

void UIMailSelectPopup::OnTouch() {
    if (CanMoreSelect())
        return Refuse(BundleText(kTooFewPicksText, m_SelectItemData.SELECT_QTY));
    // Creates the mail's entry on first use. A second select item of the same mail adds to it.
    std::vector<SelectRewardData>& picks = (*m_DictionaryOfSelectItems)[m_MailID];
    // Cell i shows option i, because UpdateUI filled the cells from this same list.
    for (std::size_t i = 0; i < m_List.size(); ++i) {
        if (m_List[i]->IsSelected())
            AddQuantity(picks, m_SelectItemData.REWARD_LIST[i]);
    }
    Close();
    PlayConfirm();
}
