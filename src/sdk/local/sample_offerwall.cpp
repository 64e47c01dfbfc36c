#include "sdk/local/sample_offerwall.h"

#include "base/files.h"
#include "base/main_queue.h"
#include "base/text.h"
#include "sdk/local/sample_screens.h"

class SampleOfferwall::Placement final : public OfferwallPlacement {
public:
    explicit Placement(SampleOfferwall& wall) : m_Wall(wall) {}

    void RequestContent() override {
        m_IsReady = true;
        m_Wall.Send(PlacementEvent::RequestSuccess);
        m_Wall.Send(PlacementEvent::ContentReady);
    }

    bool IsContentReady() const override { return m_IsReady; }

    void ShowContent() override {
        if (std::exchange(m_IsReady, false))
            m_Wall.OpenList();
    }

private:
    SampleOfferwall& m_Wall;
    bool m_IsReady = false;
};

std::unique_ptr<OfferwallPlacement> SampleOfferwall::CreatePlacement(const std::string&) {
    return std::make_unique<Placement>(*this);
}

void SampleOfferwall::GetCurrencyBalance() {
    MainQueue::Current().Post([this] { OnBalance.Raise(Balance()); });
}

void SampleOfferwall::SpendCurrency(int amount) {
    const int left = Balance() - amount;
    const bool isSpent = left >= 0 && SetBalance(left);
    MainQueue::Current().Post([this, isSpent] { (isSpent ? OnSpent : OnSpendFailure).Raise(); });
}

int SampleOfferwall::Balance() const {
    return ParseInt(ReadFile(m_BalanceFile).value_or("")).value_or(0);
}

bool SampleOfferwall::SetBalance(int balance) {
    return WriteFile(m_BalanceFile, std::to_string(balance));
}

void SampleOfferwall::OpenList() {
    Send(PlacementEvent::ContentShown);
    auto* list =
        SampleScreen::Open<SampleOfferList>("Offerwall", [this](bool) { Send(PlacementEvent::ContentDismissed); });
    if (!list)
        return;
    list->SetPurse([this](int earned) {
        if (earned > 0)
            SetBalance(Balance() + earned);
        return Balance();
    });
}

void SampleOfferwall::Send(PlacementEvent event) {
    MainQueue::Current().Post([this, event] { OnPlacementEvent.Raise(event); });
}
