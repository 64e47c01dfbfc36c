/*
 * Holds the two kinds of row that the odds popup stacks: a title, and a line of three texts. Each
 * goes back to the pool of its own type when disposed.
 */
#include "screens/shop/ui_view_chance_slots.h"

#include "framework/pools/pool_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIViewChanceTitle);
REGISTER_COMPONENT(UIViewChanceElementSlot);

// The collider's size sets the spacing, so a change to it moves the rows below.
float UIViewChanceBaseSlot::GetHeight() const {
    return m_BoxCollider->Size().y;
}

void UIViewChanceTitle::UpdateUI(const std::string& name) {
    m_Label->SetText(name);
}

void UIViewChanceTitle::DisposeObject() {
    PoolManager::Instance().Push<UIViewChanceTitle>(this);
}

void UIViewChanceElementSlot::UpdateUI(const std::string& name, const std::string& qty, const std::string& prob) {
    m_LabelOfName->SetText(name);
    m_LabelOfQty->SetText(qty);
    m_LabelOfProb->SetText(prob);
}

void UIViewChanceElementSlot::DisposeObject() {
    PoolManager::Instance().Push<UIViewChanceElementSlot>(this);
}
