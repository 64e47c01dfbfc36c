#pragma once

#include "platform/ui/button.h"

/// A button that is on or off. Of the toggles of one group at most one is on, and a tap only ever switches on.
/// A tap switches first, then calls the `change` handler if it did switch, then the `click` handler.
class Toggle : public Button {
public:
    [[nodiscard]] bool IsOn() const { return m_IsOn; }
    /// Calls no handler.
    void SetOn(bool isOn);

    void OnClick() override;
    void Configure(Attributes& attributes) override;

protected:
    void OnCreate() override;

private:
    void SwitchOthersOff();

    bool m_IsOn = false;
    std::string m_Group;
    Ref<Node> m_WhenOn, m_WhenOff;
    Action m_OnChange;
};
