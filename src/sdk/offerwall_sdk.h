#pragma once

#include "base/event.h"

#include <memory>
#include <string>

enum class PlacementEvent {
    RequestSuccess,
    RequestFailure,
    ContentReady,
    ContentShown,
    ContentDismissed,
    PurchaseRequest,
    RewardRequest
};

/// A place in the game where the offerwall can open. Its content is shown once, then requested again.
class OfferwallPlacement {
public:
    virtual ~OfferwallPlacement() = default;

    virtual void RequestContent() = 0;
    [[nodiscard]] virtual bool IsContentReady() const = 0;
    virtual void ShowContent() = 0;
};

/// The offerwall, which pays for offers in a currency of its own. Its events come on the main thread, never from
/// inside a call.
class OfferwallSdk {
public:
    virtual ~OfferwallSdk() = default;

    virtual void Connect() = 0;
    [[nodiscard]] virtual bool IsConnected() const = 0;
    [[nodiscard]] virtual std::unique_ptr<OfferwallPlacement> CreatePlacement(const std::string& name) = 0;
    virtual void GetCurrencyBalance() = 0;
    virtual void SpendCurrency(int amount) = 0;

    Event<PlacementEvent> OnPlacementEvent;
    Event<int> OnBalance;
    Event<> OnBalanceFailure;
    Event<> OnSpent;
    Event<> OnSpendFailure;
};
