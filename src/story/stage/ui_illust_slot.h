#pragma once

#include "story_engine/layers/ui_base_illust_slot.h"

/// An illustration that hands its taps on to the story, which it would otherwise swallow.
class UIIllustSlot final : public Quillmoor::UIBaseIllustSlot {
public:
    void UpdateUI(const Quillmoor::VNIllustData& data) override;
    void OnTouch();
    void OnClick() override { OnTouch(); }

private:
    Ref<BoxCollider> m_BoxCollider;

    BOOST_DESCRIBE_CLASS(UIIllustSlot, (Quillmoor::UIBaseIllustSlot), (), (), (m_BoxCollider))
};
