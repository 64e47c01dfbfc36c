#pragma once

#include "platform/scene/node.h"
#include "sdk/ad_sdk.h"
#include "sdk/local/service_log.h"

#include <set>

/// Draws a sample of each kind of ad. Loads always succeed, in the next frame. The reward is reported as the video is
/// closed, so that the game does not go on behind it.
class SampleAds final : public AdSdk {
public:
    explicit SampleAds(ServiceLog log) : m_Log(std::move(log)) {}

    void Initialize(const std::string& sdkKey) override;
    bool IsInitialized() const override { return m_IsInitialized; }
    void SetHasUserConsent(bool hasConsent) override { m_Log.Write("ads", "consent", {{"given", int{hasConsent}}}); }
    void SetDoNotSell(bool doNotSell) override { m_Log.Write("ads", "do not sell", {{"asked", int{doNotSell}}}); }
    void ShowMediationDebugger() override { m_Log.Write("ads", "show debugger"); }

    void CreateBanner(const std::string& unit, Color background) override;
    void ShowBanner(const std::string&) override { SetBannerVisible(true); }
    void HideBanner(const std::string&) override { SetBannerVisible(false); }

    void Load(AdKind kind, const std::string& unit) override;
    bool IsReady(AdKind kind, const std::string&) const override { return m_Ready.contains(kind); }
    void Show(AdKind kind, const std::string& unit) override;

private:
    void SetBannerVisible(bool isVisible);
    void Send(AdKind kind, AdEvent event);

    ServiceLog m_Log;
    bool m_IsInitialized = false;
    Ref<Node> m_Banner;
    std::set<AdKind> m_Ready;
    /// Loading or showing. Another load of that kind is ignored meanwhile.
    std::set<AdKind> m_Busy;
};
