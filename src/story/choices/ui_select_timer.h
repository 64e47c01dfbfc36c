#pragma once

#include "framework/objects/q_layer.h"

class Sprite;

/// The countdown of a timed choice. It waits while a request or the hint offer is up.
class UISelectTimer final : public Quillmoor::QLayer {
public:
    enum class kNOTIFY { Pause, Resume };

    void Initialization() override;
    void Notify(Enum value) override;
    void UpdateUI(float time);

private:
    void FixedUpdate(float deltaTime) override;

    Ref<Sprite> m_SpriteOfSlider;
    float m_Duration = 0;
    float m_RemainTime = 0;
    bool m_IsPause = false;

    BOOST_DESCRIBE_CLASS(UISelectTimer, (Quillmoor::QLayer), (), (), (m_SpriteOfSlider))
};
