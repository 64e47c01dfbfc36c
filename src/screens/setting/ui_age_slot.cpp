/*
 * Shows one age and, when touched, reports it to the callback it was given and closes the picker.
 */
#include "screens/setting/ui_age_slot.h"

#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "screens/setting/ui_age_popup.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIAgeSlot);

void UIAgeSlot::UpdateUI(int age, std::function<void(int)> callback) {
    m_Age = age;
    m_Callback = std::move(callback);
    m_LabelOfAge->SetText(std::to_string(age));
    GetNode().SetName(std::to_string(age));
    Show();
}

void UIAgeSlot::OnTouchSlot() {
    // The callback runs before the popup is closed, because disposing of the popup's slots clears
    // both the callback and the age.
    RunIfSet(m_Callback, m_Age);
    GameManager::Instance().Pop<UIAgePopup>();
}

void UIAgeSlot::DisposeObject() {
    m_Callback = nullptr;
    m_Age = 0;
    PoolManager::Instance().Push<UIAgeSlot>(this);
}
