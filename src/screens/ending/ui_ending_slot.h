#pragma once

#include "framework/objects/q_object.h"
#include "story/episode/ending_kind.h"

class Label;
class Sprite;
struct DirectionData;

/// One ending on the ending screen. It can be entered once its condition holds.
class UIEndingSlot final : public Quillmoor::QObject {
public:
    using kTYPE = EndingKind;

    /// Hides the slot when the story has no ending of its kind.
    void UpdateUI();
    void DisposeObject() override { m_Data = nullptr; }

    void OnTouch();

private:
    Ref<Sprite> m_SpriteOfBG;
    Ref<Node> m_RootOfEnableButton, m_RootOfDisableButton;
    Ref<Label> m_LabelOfName;
    kTYPE m_Type = kTYPE::Normal;
    const DirectionData* m_Data = nullptr;

    BOOST_DESCRIBE_CLASS(UIEndingSlot, (QObject), (OnTouch), (),
                         (m_SpriteOfBG, m_RootOfEnableButton, m_RootOfDisableButton, m_LabelOfName, m_Type))
};
