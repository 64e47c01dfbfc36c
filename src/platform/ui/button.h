#pragma once

#include "platform/ui/sprite.h"

/// A sprite with a collider of its size, which sinks under the finger together with what lies on it. Without a
/// picture it is an invisible touch area.
class Button : public Sprite {
public:
    void SetOnClick(Action action) { m_OnClick = std::move(action); }

    [[nodiscard]] bool HasPressedLook() const { return m_HasPressedLook; }
    void SetPressedLook(bool hasLook) { Change(m_HasPressedLook, hasLook); }
    /// Whether it shows its pressed look now. A full-screen catcher never does.
    [[nodiscard]] bool LooksPressed() const;

    void OnClick() override;
    void Configure(Attributes& attributes) override;

protected:
    void OnCreate() override;

private:
    friend class TouchRouter;
    void SetHeld(bool isHeld);

    Action m_OnClick;
    bool m_HasPressedLook = true;
    bool m_IsHeld = false;
};
