#pragma once

#include "framework/objects/q_layer.h"
#include "screens/common/countdown.h"

class Label;
class Sprite;

/// The offer of a story package, which closes itself when its time is up.
class UIPackagePopup final : public Quillmoor::QLayer {
public:
    void UpdateUI(int shopIndex);
    void OnEscapeEvent() override;

    void OnTouchViewChance();

private:
    void Update(float deltaTime) override;
    void UpdateExpiry();

    Ref<Label> m_LabelOfName, m_LabelOfDesc, m_LabelOfExpire;
    Ref<Sprite> m_SpriteOfBanner;
    Countdown m_ExpireDT;

    BOOST_DESCRIBE_CLASS(UIPackagePopup, (QLayer), (OnTouchViewChance), (),
                         (m_LabelOfName, m_LabelOfDesc, m_LabelOfExpire, m_SpriteOfBanner))
};
