/*
 * Fills a scroll list with the ages 1 to 99 and scrolls it to the age passed in. Each slot gets
 * the caller's callback and reports the pick itself, so the popup keeps neither the callback nor
 * the age.
 */
#include "screens/setting/ui_age_popup.h"

#include "data/sounds.h"
#include "platform/scene/register.h"
#include "platform/ui/scroll_view.h"
#include "screens/common/cells.h"
#include "screens/setting/ui_age_slot.h"

#include <ranges>

using namespace Quillmoor;

REGISTER_COMPONENT(UIAgePopup);

namespace {

/// The first age that is not listed.
constexpr int kAgeLimit = 100;
// The same place as age 14, since (14 - 1) / 100 is 0.13.
constexpr float kDragAmountWithoutAge = 0.13f;

} // namespace

void UIAgePopup::Initialization() {
    QLayer::Initialization();
    PoolManager::Instance().Create<UIAgeSlot>(Constants::kTEMPLATE_UI_COMMON_AGE_SLOT, 1);
}

void UIAgePopup::UpdateUI(const std::function<void(int)>& callback, int age) {
    FillGrid<UIAgeSlot>(m_ListOfAgeSlot, *m_GridOfAge, std::views::iota(1, kAgeLimit),
                        [&](UIAgeSlot& slot, int listed) { slot.UpdateUI(listed, callback); });
    m_ScrollViewOfAge->ResetPosition();
    // Age 1 gives 0 and age 31 gives 0.3.
    m_ScrollViewOfAge->SetDragAmount(age > 0 ? static_cast<float>(age - 1) / kAgeLimit : kDragAmountWithoutAge);
}

void UIAgePopup::OnEscapeEvent() {
    PlaySound(kSFX::CANCEL);
    Close();
}

void UIAgePopup::DisposeObject() {
    GameManager::DisposeObjectList(m_ListOfAgeSlot);
    QLayer::DisposeObject();
}
