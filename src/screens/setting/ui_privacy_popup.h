#pragma once

#include "framework/objects/q_layer.h"

class Label;
class Sprite;

/// Asks for the player's age and for consent to personalised ads, which a child cannot give. It closes only with an
/// age.
class UIPrivacyPopup final : public Quillmoor::QLayer {
public:
    void Initialization() override;
    void OnTouchAge();
    void OnTouchPersonalAd();
    void OnTouchTermOfService();
    void OnTouchPrivacyPolicy();
    void OnTouchContinue();

private:
    static constexpr int kNoAge = -1;

    void SetAge(int age);

    Ref<Label> m_LabelOfAge;
    Ref<Node> m_RootOfCheckPersonalAd;
    Ref<Sprite> m_SpriteOfBtnContinue;
    bool m_IsPersonalAd = false;
    int m_Age = kNoAge;

    BOOST_DESCRIBE_CLASS(UIPrivacyPopup, (QLayer),
                         (OnTouchAge, OnTouchPersonalAd, OnTouchTermOfService, OnTouchPrivacyPolicy, OnTouchContinue),
                         (), (m_LabelOfAge, m_RootOfCheckPersonalAd, m_SpriteOfBtnContinue))
};
