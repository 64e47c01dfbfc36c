#pragma once

#include "framework/objects/q_layer.h"

class UIEndingSlot;

/// Lets the player choose among the endings that they have earned.
class UIEnding final : public Quillmoor::QLayer {
public:
    void Initialization() override;
    void DisposeObject() override;

    /// The close button. The back key does nothing here.
    void OnTouchEsc();

private:
    std::vector<Ref<UIEndingSlot>> m_EndingSlots;

    BOOST_DESCRIBE_CLASS(UIEnding, (QLayer), (OnTouchEsc), (), (m_EndingSlots))
};
