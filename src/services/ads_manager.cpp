/*
 * Carries each ad request from the call to its callback, over an SDK that answers through events.
 * A request for an ad that is not loaded stores its callback and starts a load; the Loaded event
 * then finds the callback and shows the ad, and an end event runs it and schedules the next load.
 * A stored callback thus marks that someone is waiting. Initialization must come first, because no
 * ad is loaded or shown until the SDK is initialized.
 */
#include "services/ads_manager.h"

#include "sdk/sdk.h"
#include "services/ads_setting.h"

namespace Quillmoor {

namespace {

constexpr float kReloadSeconds = 1;
constexpr Color kBannerBackground{0, 0, 0};

AdSdk& Ads() {
    return *Sdk::Current().ads;
}

const std::string& UnitOf(AdKind kind) {
    return kind == AdKind::Banner         ? AdsSetting::AOSBannerPlacement()
           : kind == AdKind::Interstitial ? AdsSetting::AOSInterstitialPlacement()
                                          : AdsSetting::AOSRewardedVideoPlacement();
}

bool IsAvailable(AdKind kind) {
    return Ads().IsInitialized() && !UnitOf(kind).empty();
}

bool IsLoaded(AdKind kind) {
    return IsAvailable(kind) && Ads().IsReady(kind, UnitOf(kind));
}

void LoadAd(AdKind kind) {
    if (IsAvailable(kind) && !IsLoaded(kind))
        Ads().Load(kind, UnitOf(kind));
}

void ShowAd(AdKind kind) {
    Ads().Show(kind, UnitOf(kind));
}

} // namespace

void AdsManager::DisposeObject() {
    // The event is static and outlives this object, so its subscribers have to be dropped by hand.
    OnConnect->Clear();
    HideBanner();
    Ads().OnInitialized.Unsubscribe(this);
    Ads().OnAdEvent.Unsubscribe(this);
    SingletonSceneObject::DisposeObject();
}

void AdsManager::Initialization() {
    // Initialization runs after each sign-in, so the old subscription goes first; otherwise
    // handlers would pile up.
    Ads().OnInitialized.Unsubscribe(this);
    Ads().OnInitialized.Subscribe(this, Tied([this] { OnSdkInitialized(); }));
    Ads().Initialize(AdsSetting::SdkKey());
}

void AdsManager::OnSdkInitialized() {
    Ads().OnAdEvent.Unsubscribe(this);
    // Listens before the first load is asked for, so that no outcome is missed.
    Ads().OnAdEvent.Subscribe(this, Tied([this](AdKind kind, AdEvent event) { OnAdEvent(kind, event); }));
    if (IsAvailable(AdKind::Banner))
        Ads().CreateBanner(UnitOf(AdKind::Banner), kBannerBackground);
    LoadAd(AdKind::Interstitial);
    LoadAd(AdKind::Rewarded);
}

void AdsManager::ShowBanner() {
    if (m_IsAdsIgnore || !IsAvailable(AdKind::Banner))
        return;
    m_IsShowBanner = true;
    Ads().ShowBanner(UnitOf(AdKind::Banner));
}

void AdsManager::HideBanner() {
    if (!IsAvailable(AdKind::Banner))
        return;
    m_IsShowBanner = false;
    Ads().HideBanner(UnitOf(AdKind::Banner));
}

void AdsManager::ShowInterstitial(Action closeCallback) {
    if (m_IsAdsIgnore || !IsAvailable(AdKind::Interstitial))
        return RunOnce(closeCallback);

    m_InterstitialCloseCallback = std::move(closeCallback);
    if (IsLoaded(AdKind::Interstitial))
        return ShowAd(AdKind::Interstitial);
    // Only the path that has to wait raises the signal. The Loaded event shows the ad later.
    OnConnect->Raise(true);
    LoadAd(AdKind::Interstitial);
}

void AdsManager::ShowRewardedVideo(std::function<void(kSTATE)> rewardCallback) {
    if (m_IsAdsIgnore)
        return RunOnce(rewardCallback, kSTATE::FreeRewarded);
    if (!IsAvailable(AdKind::Rewarded))
        return RunOnce(rewardCallback, kSTATE::NotInit);

    OnConnect->Raise(true);
    m_RewardedVideoCallback = std::move(rewardCallback);
    if (IsLoaded(AdKind::Rewarded))
        ShowAd(AdKind::Rewarded);
    else
        LoadAd(AdKind::Rewarded);
}

bool AdsManager::IsReadyInterstitialAd() const {
    return IsLoaded(AdKind::Interstitial);
}

void AdsManager::ShowDebugger() {
    if (Ads().IsInitialized())
        Ads().ShowMediationDebugger();
}

// A banner that finishes loading is hidden again unless ShowBanner has asked for it.
void AdsManager::OnAdEvent(AdKind kind, AdEvent event) {
    if (kind == AdKind::Interstitial)
        OnInterstitialEvent(event);
    else if (kind == AdKind::Rewarded)
        OnRewardedEvent(event);
    else if (event == AdEvent::Loaded && !m_IsShowBanner)
        HideBanner();
}

void AdsManager::OnInterstitialEvent(AdEvent event) {
    switch (event) {
    case AdEvent::Loaded:
        OnInterstitialLoaded.Raise();
        // Without a waiting callback this was a load ahead of need, and the ad stays ready for the
        // next request.
        if (m_InterstitialCloseCallback)
            ShowAd(AdKind::Interstitial);
        break;
    case AdEvent::LoadFailed:
    case AdEvent::DisplayFailed:
    case AdEvent::Hidden: EndInterstitial(); break;
    default: break;
    }
}

void AdsManager::OnRewardedEvent(AdEvent event) {
    switch (event) {
    case AdEvent::Loaded:
        if (m_RewardedVideoCallback)
            ShowAd(AdKind::Rewarded);
        break;
    case AdEvent::RewardReceived: EndRewardedVideo(kSTATE::Rewarded); break;
    // Hidden can also follow a reward. By then RunOnce has used up the callback, so the caller
    // keeps Rewarded and does not hear Cancel as well.
    case AdEvent::Hidden: EndRewardedVideo(kSTATE::Cancel); break;
    case AdEvent::LoadFailed: EndRewardedVideo(kSTATE::Failed); break;
    case AdEvent::DisplayFailed: EndRewardedVideo(kSTATE::FailedToDisplay); break;
    default: break;
    }
}

void AdsManager::EndInterstitial() {
    OnConnect->Raise(false);
    RunOnce(m_InterstitialCloseCallback);
    // A failed load ends here too, so loading is tried again one second after each failure. LoadAd
    // does nothing when an ad is already there.
    CallAfter(kReloadSeconds, [] { LoadAd(AdKind::Interstitial); });
}

void AdsManager::EndRewardedVideo(kSTATE outcome) {
    OnConnect->Raise(false);
    RunOnce(m_RewardedVideoCallback, outcome);
    CallAfter(kReloadSeconds, [] { LoadAd(AdKind::Rewarded); });
}

} // namespace Quillmoor
