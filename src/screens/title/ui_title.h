/*
 * Declares a layer driven by kNOTIFY messages for results and by touch handlers for the player's
 * choices, with the nodes it switches between signed in and not.
 */
#pragma once

#include "framework/objects/q_layer.h"

class Grid;
class TextureWidget;
class UITitleVideo;

/// The title screen. It waits under the bundle screen, loads the tables, signs the player in, and on a touch opens the
/// lobby.
class UITitle final : public Quillmoor::QLayer {
public:
    enum class kNOTIFY { SignInSuccess, SignInFailure, CompleteBundle, ClearEnding };

    void Initialization() override;
    void Notify(Enum value) override;
    /// Asks whether to quit.
    void OnEscapeEvent() override;

    void OnTouchGoogle();
    void OnTouchFacebook();
    void OnTouchTwitter();
    void OnTouchApple();
    void OnTouchGuest();
    void OnTouchSetting();
    void OnTouchStart();

private:
    void CompleteBundle();
    void SignInSuccess();
    // Also called directly when no login kind is saved, so it does not imply that a request
    // failed.
    void SignInFailure() { ShowButtons(false); }
    void ShowButtons(bool isSignedIn);

    Ref<Node> m_RootOfSignInButtons;
    Ref<Node> m_RootOfBtnApple, m_RootOfBtnGoogle;
    Ref<Grid> m_GridOfSignIn;
    // Off from Initialization until ShowButtons first runs. After that, either
    // m_RootOfSignInButtons or m_RootOfBtnTouchToStart is switched on, not both.
    Ref<Node> m_RootOfButtons;
    Ref<Node> m_RootOfBtnTouchToStart;
    Ref<TextureWidget> m_TextureOfLogo;
    Ref<UITitleVideo> m_TitleVideo;

    // Boost.Describe sees only the members listed here, so a new handler or node must be added to
    // be found by reflection.
    BOOST_DESCRIBE_CLASS(UITitle, (QLayer),
                         (OnTouchGoogle, OnTouchFacebook, OnTouchTwitter, OnTouchApple, OnTouchGuest, OnTouchSetting,
                          OnTouchStart),
                         (),
                         (m_RootOfSignInButtons, m_RootOfBtnApple, m_RootOfBtnGoogle, m_GridOfSignIn, m_RootOfButtons,
                          m_RootOfBtnTouchToStart, m_TextureOfLogo, m_TitleVideo))
};
