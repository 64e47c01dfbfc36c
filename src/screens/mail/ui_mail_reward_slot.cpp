/*
 * Fills a reward cell and, in the chooser, toggles its pick on a tap. The pick has no field of its
 * own: it is the selector's active state, which UIMailSelectPopup reads to count and collect the
 * picks.
 */
#include "screens/mail/ui_mail_reward_slot.h"

#include "data/sounds.h"
#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/text/text_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/common/refusal.h"
#include "screens/mail/ui_mail_select_popup.h"
#include "story/art/sprite_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIMailRewardSlot);

namespace {

constexpr int kTooManyPicksText = 7007;

} // namespace

void UIMailRewardSlot::UpdateUI(const ItemQtyData& data, bool isDisable, bool isSelectable) {
    m_Data = data;
    m_IsSelectable = isSelectable;
    SpriteManager::Instance().UpdateItem(*m_SpriteOfIcon, data.ITEM_CODE, true, kMAX_CELL_SIZE);
    m_LabelOfName->SetText(BundleText(data.ITEM_CODE));
    m_LabelOfQTY->SetText(std::to_string(data.QTY));
    // A cell from the pool may still carry the mark of its last use.
    m_RootOfSelector->SetActive(false);
    m_RootOfDisable->SetActive(isDisable);
}

void UIMailRewardSlot::DisposeObject() {
    PoolManager::Instance().Push<UIMailRewardSlot>(this);
}

void UIMailRewardSlot::OnTouch() {
    if (!m_IsSelectable)
        return;
    // A picked cell can be cleared even at the limit: with 2 of 2 picked, a tap on a third is
    // refused, but a tap on one of the two frees it.
    if (IsSelected() ||
        GameManager::Instance().CheckResult<UIMailSelectPopup>(UIMailSelectPopup::kNOTIFY::CanMoreSelect)) {
        PlayConfirm();
        m_RootOfSelector->SetActive(!IsSelected());
    } else {
        Refuse(kTooManyPicksText);
    }
}
