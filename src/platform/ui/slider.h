#pragma once

#include "platform/ui/sprite.h"

/// A horizontal track on which the finger picks a value from 0 to 1. It keeps its drags to itself.
class Slider : public Sprite {
public:
    [[nodiscard]] float Value() const { return m_Value; }
    /// Does not call the `change` handler.
    void SetValue(float value);

    void OnPress(bool isDown) override;
    void OnDrag(Vec2 delta) override;
    void Configure(Attributes& attributes) override;

protected:
    void OnCreate() override;
    void OnResized() override { SetValue(m_Value); }
    [[nodiscard]] Rect TouchBounds() const override;

private:
    void FollowFinger();

    float m_Value = 1;
    int m_Steps = 0;
    Ref<Sprite> m_Bar;
    Ref<Node> m_Thumb;
    Action m_OnChange;
};
