/*
 * Declares the settings screen as a set of touch handlers over a smaller set of private update
 * methods. Initialization fills the widgets from the stored settings, the handlers change them,
 * and DisposeObject writes the last slider positions back. The three bool members hold the state
 * of the switches between touches.
 */
#pragma once

#include "framework/objects/q_layer.h"

class Label;
class Slider;
class Sprite;

/// The settings, on a general tab and a privacy tab. Switches are saved at once, the volumes when the screen closes.
class UISetting final : public Quillmoor::QLayer {
public:
    void Initialization() override;
    void OnEscapeEvent() override;
    // Reads both sliders, so their references must still be valid when it runs.
    void DisposeObject() override;

    void OnTouchDefault();
    void OnTouchBGM();
    void OnTouchSFX();
    void OnTouchPush();
    void OnTouchVIB();
    void OnTouchLanguage();
    void OnTouchAccountLink();
    void OnTouchInquiry();
    void OnTouchReset();
    void OnTouchSignOut();
    void OnTouchDropAccount();

    void OnTouchPrivacy();
    void OnTouchPersonalAdInfo();
    // Turning consent on is confirmed in a popup first, turning it off is not.
    void OnTouchPersonalAd();
    void OnTouchDoNotSell();
    void OnTouchToS();
    void OnTouchPrivacyPolicy();

private:
    void ShowTab(bool isPrivacy);
    // Sends both slider positions to the sound manager without storing them; used on opening and
    // on closing.
    void ApplyVolumes() const;
    // Saves all settings and informs the backend on each call, even when the value is unchanged.
    void UpdatePush(bool isOn);
    void UpdateVibrate(bool isOn);
    /// With `isInit` it only draws the switch.
    void UpdatePersonalAd(bool isInit);

    Ref<Slider> m_SliderOfBGMVol, m_SliderOfSFXVol;
    Ref<Node> m_RootOfCheckPush, m_RootOfCheckVibrate;
    // Opening the screen shows the AOS roots and hides the IOS ones, here and on the privacy tab.
    Ref<Node> m_RootOfDefaultAOS, m_RootOfDefaultIOS;
    Ref<Sprite> m_SpriteOfResetButton;
    Ref<Label> m_LabelOfResetButton;
    Ref<Sprite> m_SpriteOfAosAccountLink;
    Ref<Label> m_LabelOfAosAccountLink;
    Ref<Sprite> m_SpriteOfIosAccountLink;
    Ref<Label> m_LabelOfIosAccountLink;
    Ref<Sprite> m_SpriteOfBtnDefault;
    Ref<Node> m_RootOfDefault;
    Ref<Sprite> m_SpriteOfBtnPrivacy;
    Ref<Node> m_RootOfPrivacy;
    Ref<Label> m_LabelOfPersonalAd;
    Ref<Node> m_RootOfActivePersonalAd, m_RootOfDeactivePersonalAd;
    Ref<Node> m_RootOfPersonalAdInfo;
    Ref<Node> m_RootOfPrivacyAOS, m_RootOfPrivacyIOS;
    // Working copy of the stored consent. It is flipped first, and UpdatePersonalAd then draws and
    // stores it.
    bool m_IsPersonalAd = false;
    bool m_IsActivePush = false;
    bool m_IsActiveVib = false;

    // Boost.Describe knows only the members named here, so a handler or reference added above
    // stays invisible to reflection until it is listed too.
    BOOST_DESCRIBE_CLASS(UISetting, (QLayer),
                         (OnTouchDefault, OnTouchBGM, OnTouchSFX, OnTouchPush, OnTouchVIB, OnTouchLanguage,
                          OnTouchAccountLink, OnTouchInquiry, OnTouchReset, OnTouchSignOut, OnTouchDropAccount,
                          OnTouchPrivacy, OnTouchPersonalAdInfo, OnTouchPersonalAd, OnTouchDoNotSell, OnTouchToS,
                          OnTouchPrivacyPolicy),
                         (),
                         (m_SliderOfBGMVol, m_SliderOfSFXVol, m_RootOfCheckPush, m_RootOfCheckVibrate,
                          m_RootOfDefaultAOS, m_RootOfDefaultIOS, m_SpriteOfResetButton, m_LabelOfResetButton,
                          m_SpriteOfAosAccountLink, m_LabelOfAosAccountLink, m_SpriteOfIosAccountLink,
                          m_LabelOfIosAccountLink, m_SpriteOfBtnDefault, m_RootOfDefault, m_SpriteOfBtnPrivacy,
                          m_RootOfPrivacy, m_LabelOfPersonalAd, m_RootOfActivePersonalAd, m_RootOfDeactivePersonalAd,
                          m_RootOfPersonalAdInfo, m_RootOfPrivacyAOS, m_RootOfPrivacyIOS))
};
