/*
 * Adds a lasting state to a button and shows it by activating one of two nodes.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/register.h"
#include "platform/scene/scene.h"

REGISTER_ELEMENT(Toggle, Toggle, BoxCollider);

void Toggle::SetOn(bool isOn) {
    m_IsOn = isOn;
    // Cannot loop: the others are set to off, and that branch never looks at the group.
    if (isOn && !m_Group.empty())
        SwitchOthersOff();
    if (m_WhenOn)
        m_WhenOn->SetActive(isOn);
    if (m_WhenOff)
        m_WhenOff->SetActive(!isOn);
}

void Toggle::SwitchOthersOff() {
    // Collected first, so that no node is activated or deactivated during the walk.
    std::vector<Toggle*> others;
    Scene::Current().Root().ForEach([&](const Node& node) {
        if (Toggle* const toggle = node.Get<Toggle>(); toggle && toggle != this && toggle->m_Group == m_Group)
            others.push_back(toggle);
    });
    for (Toggle* other : others)
        other->SetOn(false);
}

void Toggle::OnClick() {
    // In a group, tapping the toggle that is on skips this, yet still clicks.
    if (!m_IsOn || m_Group.empty()) {
        SetOn(!m_IsOn);
        RunIfSet(m_OnChange);
    }
    Button::OnClick();
}

void Toggle::Configure(Attributes& attributes) {
    Button::Configure(attributes);
    attributes.Read("on", m_IsOn);
    attributes.Read("group", m_Group);
    attributes.Read("whenOn", m_WhenOn);
    attributes.Read("whenOff", m_WhenOff);
    attributes.Read("change", m_OnChange);
}

void Toggle::OnCreate() {
    Button::OnCreate();
    SetOn(m_IsOn);
}
