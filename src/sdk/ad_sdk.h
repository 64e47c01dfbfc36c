#pragma once

#include "base/event.h"
#include "base/vectors.h"

#include <string>

enum class AdKind { Banner, Interstitial, Rewarded };
/// A rewarded video that is watched to its end reports `RewardReceived` before `Hidden`.
enum class AdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RewardReceived, Hidden };

/// The ad mediation. Its events come on the main thread, never from inside a call.
class AdSdk {
public:
    virtual ~AdSdk() = default;

    /// Raises `OnInitialized`, also when it has run before.
    virtual void Initialize(const std::string& sdkKey) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    /// These two may be set before `Initialize`.
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void ShowMediationDebugger() = 0;

    /// Loads a banner for the bottom centre of the screen, and keeps it loaded.
    virtual void CreateBanner(const std::string& unit, Color background) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    /// For the two full-screen kinds. An ad is shown once; the next must be loaded.
    virtual void Load(AdKind kind, const std::string& unit) = 0;
    [[nodiscard]] virtual bool IsReady(AdKind kind, const std::string& unit) const = 0;
    virtual void Show(AdKind kind, const std::string& unit) = 0;

    Event<> OnInitialized;
    Event<AdKind, AdEvent> OnAdEvent;
};
