#pragma once

#include "story_engine/layers/reserved_layers.h"

class Label;

/// Shows a writer which record is on stage. The game does not register it: call `OnDebug<UIDebug>` to see it.
class UIDebug final : public Quillmoor::UIBaseVNDebug {
public:
    void UpdateUI(const Quillmoor::VNStoryData& data, int length, Action endCallback) override;
    void FinishDirection() override {}

private:
    Ref<Label> m_LabelOfIndex;

    BOOST_DESCRIBE_CLASS(UIDebug, (Quillmoor::UIBaseVNDebug), (), (), (m_LabelOfIndex))
};
