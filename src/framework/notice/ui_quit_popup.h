#pragma once

#include "framework/objects/q_layer.h"

class Grid;
class ScrollView;
class Template;
class TextureWidget;

namespace Quillmoor {

/// A promotion of another game. Its banner is the picture `BANNER_NAME` of the bundle `BUNDLE_NAME`.
struct BaseAdData {
    std::string AOS_URL, IOS_URL;
    std::string IMAGE_NAME, BANNER_NAME, BUNDLE_NAME;
    std::string AOS_SCHEME, IOS_SCHEME;
    int ITEM_CODE = 0, ITEM_QTY = 0;
};
BOOST_DESCRIBE_STRUCT(BaseAdData, (),
                      (AOS_URL, IOS_URL, IMAGE_NAME, BANNER_NAME, BUNDLE_NAME, AOS_SCHEME, IOS_SCHEME, ITEM_CODE,
                       ITEM_QTY))

/// A pooled promotion banner, which opens its link.
class UIQuitBanner final : public QObject {
public:
    void UpdateUI(const BaseAdData& data);
    void DisposeObject() override;

private:
    void OnTouch();

    Ref<TextureWidget> m_Texture;
    std::string m_Url;

    BOOST_DESCRIBE_CLASS(UIQuitBanner, (QObject), (), (), (m_Texture, OnTouch))
};

/// Asks whether to leave the game, under a list of promotion banners.
class UIQuitPopup final : public QLayer {
public:
    void Initialization() override;
    void DisposeObject() override;
    void OnEscapeEvent() override { Close(); }

    void UpdateUI(const std::vector<BaseAdData>& list);

private:
    void OnTouchExit();

    std::shared_ptr<Template> m_BannerTemplate;
    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_Grid;
    std::vector<Ref<UIQuitBanner>> m_List;

    BOOST_DESCRIBE_CLASS(UIQuitPopup, (QLayer), (), (), (m_BannerTemplate, m_ScrollView, m_Grid, OnTouchExit))
};

} // namespace Quillmoor
