/*
 * Opens the offerwall and turns what was earned there into a reward. `ShowOfferwall` shows content
 * that is ready or requests it first, and `OnConnect` stays true until a placement event reports
 * it shown or failed. Dismissal asks for the balance, `OnBalance` spends all of it, and only the
 * confirmation in `OnSpent` pays the callback. `initialization` must come first, since it creates
 * the placement and subscribes to the SDK.
 */
#include "services/offerwall_manager.h"

#include "base/log.h"
#include "sdk/sdk.h"

namespace Quillmoor {

namespace {

OfferwallSdk& Offerwall() {
    return *Sdk::Current().offerwall;
}

void EnsureConnected() {
    if (!Offerwall().IsConnected())
        Offerwall().Connect();
}

} // namespace

void OfferwallManager::DisposeObject() {
    OnConnect->Clear();
    Unsubscribe();
    SingletonSceneObject::DisposeObject();
}

void OfferwallManager::initialization(const std::string& placementName) {
    EnsureConnected();
    // A repeated start drops the earlier handlers before it adds new ones.
    Unsubscribe();
    Subscribe();
    m_Placement = Offerwall().CreatePlacement(placementName);
}

void OfferwallManager::ShowOfferwall(std::function<void(int)> rewardCallback) {
    if (!m_Placement)
        return Log::Error("The offerwall was opened before it was started");

    Show();
    OnConnect->Raise(true);
    m_RewardCallback = std::move(rewardCallback);
    // Remembers that the player is waiting, so that `ContentReady` shows the content. Content that
    // becomes ready without such a request is not shown.
    m_IsShowRequest = !m_Placement->IsContentReady();
    if (m_IsShowRequest) {
        EnsureConnected();
        m_Placement->RequestContent();
    } else {
        m_Placement->ShowContent();
    }
}

void OfferwallManager::Subscribe() {
    OfferwallSdk& sdk = Offerwall();
    sdk.OnPlacementEvent.Subscribe(this, Tied([this](PlacementEvent event) { OnPlacementEvent(event); }));
    sdk.OnBalance.Subscribe(this, Tied([this](int balance) { OnBalance(balance); }));
    sdk.OnSpent.Subscribe(this, Tied([this] { OnSpent(); }));
    // Frees the amount but keeps the callback, so the next balance report can try again.
    sdk.OnSpendFailure.Subscribe(this, Tied([this] { m_Spending = 0; }));
}

void OfferwallManager::Unsubscribe() {
    OfferwallSdk& sdk = Offerwall();
    sdk.OnPlacementEvent.Unsubscribe(this);
    sdk.OnBalance.Unsubscribe(this);
    sdk.OnSpent.Unsubscribe(this);
    sdk.OnSpendFailure.Unsubscribe(this);
}

void OfferwallManager::OnPlacementEvent(PlacementEvent event) {
    switch (event) {
    case PlacementEvent::ContentReady:
        if (m_IsShowRequest)
            m_Placement->ShowContent();
        break;
    case PlacementEvent::ContentShown:
    case PlacementEvent::RequestFailure: OnConnect->Raise(false); break;
    case PlacementEvent::ContentDismissed:
        m_IsShowRequest = false;
        Offerwall().GetCurrencyBalance();
        break;
    default: break;
    }
}

void OfferwallManager::OnBalance(int balance) {
    // A spending still under way blocks another one. If a balance of 50 is reported twice, the
    // first report sets `m_Spending` to 50 and the second is ignored.
    if (balance > 0 && m_RewardCallback && m_Spending == 0) {
        m_Spending = balance;
        Offerwall().SpendCurrency(balance);
    }
}

void OfferwallManager::OnSpent() {
    // Taken and zeroed before the callback runs, so a second confirmation finds 0 and pays
    // nothing.
    if (const int reward = std::exchange(m_Spending, 0); reward > 0)
        RunOnce(m_RewardCallback, reward);
}

} // namespace Quillmoor
