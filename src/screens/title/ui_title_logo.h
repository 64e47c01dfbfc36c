#pragma once

#include "framework/objects/q_layer.h"

class Widget;

/// The splash: fades the studio's mark in and out, then closes itself. The back key cuts it short.
class UITitleLogo final : public Quillmoor::QLayer {
public:
    void Initialization() override;
    void OnEscapeEvent() override { Close(); }

private:
    Routine Splash();

    Ref<Widget> m_Logo;

    BOOST_DESCRIBE_CLASS(UITitleLogo, (QLayer), (), (), (m_Logo))
};
