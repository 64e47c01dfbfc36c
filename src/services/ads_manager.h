#pragma once

#include "framework/objects/singleton.h"
#include "sdk/ad_sdk.h"

namespace Quillmoor {

/// Wraps the ad SDK and keeps one ad of each kind loaded. Screens show rewarded videos through `WatchRewardedVideo`.
class AdsManager final : public SingletonSceneObject<AdsManager> {
public:
    enum class kSTATE {
        None,
        /// The SDK is not ready, or rewarded videos are switched off.
        NotInit,
        /// The video did not load.
        Failed,
        FailedToDisplay,
        Rewarded,
        /// Ads are ignored: the reward without a video.
        FreeRewarded,
        /// Closed before the reward.
        Cancel
    };

    /// True while a caller waits for an ad.
    static inline PerRun<Event<bool>> OnConnect;
    [[nodiscard]] static bool IsNotRewardState(kSTATE state) {
        return state != kSTATE::Rewarded && state != kSTATE::FreeRewarded;
    }

    void DisposeObject() override;
    /// After each sign-in.
    void Initialization();

    /// Set for a player who owns the ad removal.
    [[nodiscard]] bool AdsIgnore() const { return m_IsAdsIgnore; }
    void SetAdsIgnore(bool isIgnore) { m_IsAdsIgnore = isIgnore; }

    void ShowBanner();
    void HideBanner();
    /// Each callback runs once, at once when there is no ad to wait for. A second call replaces one that waits.
    void ShowInterstitial(Action closeCallback);
    void ShowRewardedVideo(std::function<void(kSTATE)> rewardCallback);

    [[nodiscard]] bool IsReadyInterstitialAd() const;
    void ShowDebugger();

    Event<> OnInterstitialLoaded;

private:
    void OnSdkInitialized();
    void OnAdEvent(AdKind kind, AdEvent event);
    void OnInterstitialEvent(AdEvent event);
    void OnRewardedEvent(AdEvent event);
    void EndInterstitial();
    void EndRewardedVideo(kSTATE outcome);

    std::function<void(kSTATE)> m_RewardedVideoCallback;
    Action m_InterstitialCloseCallback;
    bool m_IsAdsIgnore = false;
    bool m_IsShowBanner = false;
};

} // namespace Quillmoor
