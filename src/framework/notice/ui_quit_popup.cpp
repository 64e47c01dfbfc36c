/*
 * Fills a grid with pooled banners, each of which shows a bundled picture and opens its own
 * address when touched. `Initialization` creates the banner pool, so it has to run before
 * `UpdateUI`. Disposed banners return to that pool for the next filling.
 */
#include "framework/notice/ui_quit_popup.h"

#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/util/util_manager.h"
#include "platform/scene/register.h"
#include "platform/scene/template.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/texture_widget.h"

namespace Quillmoor {

REGISTER_COMPONENT(UIQuitBanner);
REGISTER_COMPONENT(UIQuitPopup);

void UIQuitBanner::UpdateUI(const BaseAdData& data) {
    m_Url = data.AOS_URL;
    m_Texture->SetTexture(ResourceManager::Instance().LoadBundle<Texture>(data.BUNDLE_NAME, data.BANNER_NAME, ".png"));
    Show();
}

void UIQuitBanner::DisposeObject() {
    // Lets go of the picture before pooling, so an idle banner does not keep it in memory.
    m_Texture->SetTexture(nullptr);
    PoolManager::Instance().Push<UIQuitBanner>(this);
}

void UIQuitBanner::OnTouch() {
    if (!m_Url.empty())
        UtilManager::Instance().OpenURL(m_Url);
}

void UIQuitPopup::Initialization() {
    QLayer::Initialization();
    PoolManager::Instance().Create<UIQuitBanner>(m_BannerTemplate, 1);
}

void UIQuitPopup::DisposeObject() {
    GameManager::DisposeObjectList(m_List);
    QLayer::DisposeObject();
}

void UIQuitPopup::UpdateUI(const std::vector<BaseAdData>& list) {
    // Returns the earlier banners first, so a second call replaces them and can take the same ones
    // again.
    GameManager::DisposeObjectList(m_List);
    for (const BaseAdData& data : list) {
        if (auto* banner = PoolManager::Instance().Pop<UIQuitBanner>(&m_Grid->GetNode())) {
            m_List.emplace_back(banner);
            banner->UpdateUI(data);
        }
    }
    // Laid out once, after the last banner has been added and shown.
    m_Grid->Reposition();
    m_ScrollView->ResetPosition();
}

void UIQuitPopup::OnTouchExit() {
    UtilManager::Instance().KillApp();
}

} // namespace Quillmoor
