#pragma once

#include "framework/objects/q_layer.h"

class Sprite;

/// Darkens the screen, then closes itself. Callers chain the next screen in its dispose callback.
class UIFade final : public Quillmoor::QLayer {
public:
    void Initialization() override;

private:
    void Update(float deltaTime) override;

    static constexpr float kDURING = 1.5f;
    Ref<Sprite> m_SpriteBG;
    float m_Time = 0;

    BOOST_DESCRIBE_CLASS(UIFade, (QLayer), (), (), (m_SpriteBG))
};
