/*
 * Keeps the ad SDK's key, the placement ids of both platforms and the revenue figures in one
 * settings object, and hands them out through static getters. The getters go through Instance, so
 * callers need no object of their own. The members stay private, and the description at the end of
 * the class makes them visible to generic code.
 */
#pragma once

#include "framework/objects/settings_asset.h"

#include <string>

namespace Quillmoor {

/// The built-in "AdsSetting". An empty placement (an ad unit's id) switches that kind of ad off.
class AdsSetting : public SettingsAsset<AdsSetting> {
public:
    // The text getters return references into the shared instance, so nothing is copied, and a
    // caller must not keep one beyond that instance's life.
    [[nodiscard]] static const std::string& SdkKey() { return Instance().m_SdkKey; }
    [[nodiscard]] static const std::string& AOSBannerPlacement() { return Instance().m_AOSBannerPlacement; }
    [[nodiscard]] static const std::string& AOSInterstitialPlacement() { return Instance().m_AOSInterstitialPlacement; }
    [[nodiscard]] static const std::string& AOSRewardedVideoPlacement() {
        return Instance().m_AOSRewardedVideoPlacement;
    }
    [[nodiscard]] static const std::string& IOSBannerPlacement() { return Instance().m_IOSBannerPlacement; }
    [[nodiscard]] static const std::string& IOSInterstitialPlacement() { return Instance().m_IOSInterstitialPlacement; }
    [[nodiscard]] static const std::string& IOSRewardedVideoPlacement() {
        return Instance().m_IOSRewardedVideoPlacement;
    }
    /// The app's ids at a mediated ad network.
    [[nodiscard]] static const std::string& AOSNetworkAppId() { return Instance().m_AOSNetworkAppId; }
    [[nodiscard]] static const std::string& IOSNetworkAppId() { return Instance().m_IOSNetworkAppId; }
    [[nodiscard]] static float RewardedVideoRevenue() { return Instance().m_RewardedVideoRevenue; }
    [[nodiscard]] static float InterstitialRevenue() { return Instance().m_InterstitialRevenue; }

private:
    std::string m_SdkKey;
    std::string m_AOSBannerPlacement, m_AOSInterstitialPlacement, m_AOSRewardedVideoPlacement;
    std::string m_IOSBannerPlacement, m_IOSInterstitialPlacement, m_IOSRewardedVideoPlacement;
    std::string m_AOSNetworkAppId, m_IOSNetworkAppId;
    float m_RewardedVideoRevenue = 0;
    float m_InterstitialRevenue = 0;

    // Stands inside the class because the members are private. A new setting must be listed here
    // too, or code that walks the description passes over it.
    BOOST_DESCRIBE_CLASS(AdsSetting, (), (), (),
                         (m_SdkKey, m_AOSBannerPlacement, m_AOSInterstitialPlacement, m_AOSRewardedVideoPlacement,
                          m_IOSBannerPlacement, m_IOSInterstitialPlacement, m_IOSRewardedVideoPlacement,
                          m_AOSNetworkAppId, m_IOSNetworkAppId, m_RewardedVideoRevenue, m_InterstitialRevenue))
};

} // namespace Quillmoor
