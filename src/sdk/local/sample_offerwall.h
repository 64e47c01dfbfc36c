#pragma once

#include "sdk/offerwall_sdk.h"

#include <filesystem>

/// Lists sample offers, and keeps what they pay in a file until it is spent.
class SampleOfferwall final : public OfferwallSdk {
public:
    explicit SampleOfferwall(std::filesystem::path balanceFile) : m_BalanceFile(std::move(balanceFile)) {}

    void Connect() override { m_IsConnected = true; }
    bool IsConnected() const override { return m_IsConnected; }
    std::unique_ptr<OfferwallPlacement> CreatePlacement(const std::string& name) override;
    void GetCurrencyBalance() override;
    void SpendCurrency(int amount) override;

private:
    class Placement;

    [[nodiscard]] int Balance() const;
    bool SetBalance(int balance);
    void OpenList();
    void Send(PlacementEvent event);

    std::filesystem::path m_BalanceFile;
    bool m_IsConnected = false;
};
