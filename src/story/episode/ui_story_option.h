#pragma once

#include "framework/objects/q_layer.h"

/// The buttons that stay on screen during an episode: give up, skip, auto and backlog. The story advances only while
/// this is the top layer.
class UIStoryOption final : public Quillmoor::QLayer {
public:
    enum class kNOTIFY { RefreshAuto };

    void Initialization() override;
    void Notify(Enum value) override;
    /// Asks whether to give up.
    void OnEscapeEvent() override;

    void OnTouchSkip();
    void OnTouchAuto();
    void OnTouchLog();

private:
    void RefreshAuto();

    Ref<Node> m_RootOfEscapeButton;
    Ref<Node> m_RootOfSkip;
    Ref<Node> m_RootOfAutoMark;

    BOOST_DESCRIBE_CLASS(UIStoryOption, (Quillmoor::QLayer), (OnTouchSkip, OnTouchAuto, OnTouchLog), (),
                         (m_RootOfEscapeButton, m_RootOfSkip, m_RootOfAutoMark))
};
