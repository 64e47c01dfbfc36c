#pragma once

#include "data/records/item_qty_data.h"

#include <string>

struct MailLocalizationData {
    std::string LANGUAGE;
    std::string TITLE;
    std::string MESSAGE;
    std::string OPEN_URL;
};
BOOST_DESCRIBE_STRUCT(MailLocalizationData, (), (LANGUAGE, TITLE, MESSAGE, OPEN_URL))

/// In place of a `MAIL_ID`, in a request.
inline constexpr std::int64_t kEveryMail = 0;

/// A mail in the player's box. Times are epoch milliseconds, and 0 is "not yet".
struct MailData {
    /// Any other value is an ordinary mail, which brings its own texts.
    enum class kTYPE { PuzzleReward = 10, InApp = 11 };

    /// In the current language, or else in the mail's first. Empty when it has none.
    [[nodiscard]] std::string GetTitle() const;
    [[nodiscard]] std::string GetMessage() const;
    /// Whether it has rewards that are yet to be taken.
    [[nodiscard]] bool HoldsRewards() const { return OBTAIN_DT == 0 && !REWARD.empty(); }

    kTYPE TYPE{};
    /// It is valid between these, or always when both are 0.
    std::int64_t STDT = 0;
    std::int64_t EDDT = 0;
    std::int64_t MAIL_ID = 0;
    std::int64_t OPEN_DT = 0;
    std::int64_t OBTAIN_DT = 0;
    std::vector<MailLocalizationData> LOCALIZATION;
    std::vector<ItemQtyData> REWARD;
    /// The shop row of a delivery, in decimal.
    std::string SHOP_INDEX;
};
BOOST_DESCRIBE_STRUCT(MailData, (), (TYPE, STDT, EDDT, MAIL_ID, OPEN_DT, OBTAIN_DT, LOCALIZATION, REWARD, SHOP_INDEX))
