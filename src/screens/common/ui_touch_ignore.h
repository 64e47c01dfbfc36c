#pragma once

#include "framework/objects/q_layer.h"

/// Swallows all input for a while, unseen, then closes itself.
class UITouchIgnore final : public Quillmoor::QLayer {
public:
    void UpdateUI(float duration);

private:
    void Update(float deltaTime) override;

    float m_Duration = 0;
    float m_Time = 0;

    BOOST_DESCRIBE_CLASS(UITouchIgnore, (QLayer), (), (), ())
};
