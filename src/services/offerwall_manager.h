#pragma once

#include "framework/objects/singleton.h"
#include "sdk/offerwall_sdk.h"

namespace Quillmoor {

/// Wraps the offerwall SDK, and turns the whole balance earned there into a reward when the offerwall closes.
class OfferwallManager final : public SingletonSceneObject<OfferwallManager> {
public:
    /// True until the offerwall shows, or cannot.
    static inline PerRun<Event<bool>> OnConnect;

    void DisposeObject() override;
    void initialization(const std::string& placementName);

    /// The callback waits until a balance has been spent at the SDK, and gets its amount. A later call replaces it.
    void ShowOfferwall(std::function<void(int reward)> rewardCallback);

private:
    void Subscribe();
    void Unsubscribe();
    void OnPlacementEvent(PlacementEvent event);
    void OnBalance(int balance);
    void OnSpent();

    std::unique_ptr<OfferwallPlacement> m_Placement;
    std::function<void(int)> m_RewardCallback;
    bool m_IsShowRequest = false;
    /// The amount whose spending the SDK has yet to confirm.
    int m_Spending = 0;
};

} // namespace Quillmoor
