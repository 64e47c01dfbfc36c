#pragma once

#include "framework/objects/q_layer.h"

class Grid;

/// Links a guest's account to Google or Facebook. It stays open when the link fails.
class UIAccountLink final : public Quillmoor::QLayer {
public:
    void Initialization() override;
    void OnTouchGoogle();
    void OnTouchFacebook();
    void OnEscapeEvent() override;

private:
    [[nodiscard]] std::function<void(bool)> ResultCallback();
    void OnLinkResult();

    Ref<Grid> m_Grid;
    Ref<Node> m_RootOfGoogle;
    /// Holds the Facebook button.
    Ref<Node> m_RootOfTwitter;
    bool m_IsSuccess = false;

    BOOST_DESCRIBE_CLASS(UIAccountLink, (QLayer), (OnTouchGoogle, OnTouchFacebook), (),
                         (m_Grid, m_RootOfGoogle, m_RootOfTwitter))
};
