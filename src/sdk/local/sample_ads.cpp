#include "sdk/local/sample_ads.h"

#include "base/main_queue.h"
#include "platform/ui/sprite.h"
#include "sdk/local/sample_screens.h"

void SampleAds::Initialize(const std::string&) {
    MainQueue::Current().Post([this] {
        m_IsInitialized = true;
        OnInitialized.Raise();
    });
}

void SampleAds::CreateBanner(const std::string&, Color background) {
    if (!m_Banner)
        m_Banner = OpenSample("Banner");
    if (m_Banner)
        m_Banner->GetInChildren<Sprite>()->SetColor(background);
    Send(AdKind::Banner, m_Banner ? AdEvent::Loaded : AdEvent::LoadFailed);
}

void SampleAds::SetBannerVisible(bool isVisible) {
    if (m_Banner)
        m_Banner->SetActive(isVisible);
}

void SampleAds::Load(AdKind kind, const std::string&) {
    if (!m_Busy.insert(kind).second)
        return;
    MainQueue::Current().Post([this, kind] {
        m_Busy.erase(kind);
        m_Ready.insert(kind);
        OnAdEvent.Raise(kind, AdEvent::Loaded);
    });
}

void SampleAds::Show(AdKind kind, const std::string&) {
    if (!m_Ready.erase(kind))
        return Send(kind, AdEvent::DisplayFailed);

    m_Busy.insert(kind);
    Send(kind, AdEvent::Displayed);
    const bool isRewarded = kind == AdKind::Rewarded;
    SampleScreen::Open<SampleVideo>(isRewarded ? "RewardedVideo" : "Interstitial", [=, this](bool isWatched) {
        m_Busy.erase(kind);
        if (isRewarded && isWatched)
            Send(kind, AdEvent::RewardReceived);
        Send(kind, AdEvent::Hidden);
    });
}

void SampleAds::Send(AdKind kind, AdEvent event) {
    MainQueue::Current().Post([=, this] { OnAdEvent.Raise(kind, event); });
}
