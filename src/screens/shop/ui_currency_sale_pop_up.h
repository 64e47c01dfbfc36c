#pragma once

#include "base/per_run.h"
#include "framework/objects/q_layer.h"

class Label;
class Sprite;
struct CurrencySaleData;

/// Announces the offerwall's sale, once in a run. At any other time it closes as it opens.
class UICurrencySalePopUp final : public Quillmoor::QLayer {
public:
    /// Outlasts a soft restart.
    static inline PerRun<bool> kIS_SHOW;

    void Initialization() override;
    void OnEscapeEvent() override { Close(); }

    void OnTouchConfirm();

private:
    void UpdateUI(const CurrencySaleData& sale);

    Ref<Label> m_LabelTitle, m_LabelSub, m_LabelEventTime;
    Ref<Sprite> m_Sprite;

    BOOST_DESCRIBE_CLASS(UICurrencySalePopUp, (QLayer), (OnTouchConfirm), (),
                         (m_LabelTitle, m_LabelSub, m_LabelEventTime, m_Sprite))
};
