/*
 * Chooses the words that a mail shows: fixed bundle texts for deliveries and puzzle rewards, and
 * the mail's own texts for other types.
 */
#include "data/records/mail_data.h"

#include "base/text.h"
#include "data/lookup.h"
#include "framework/text/localization_settings.h"
#include "framework/text/text_manager.h"

using namespace Quillmoor;

namespace {

constexpr int kDeliveryTitle = 7000;
constexpr int kDeliveryMessage = 7001;
constexpr int kPuzzleTitle = 7004;
constexpr int kPuzzleMessage = 7005;

MailLocalizationData Localized(const std::vector<MailLocalizationData>& texts) {
    const std::string language = LocalizationSettings::Instance().GetCurrentLanguage();
    if (const auto* own = FindBy(texts, &MailLocalizationData::LANGUAGE, language))
        return *own;
    // A mail without texts gives an empty entry, so title and message come out empty.
    return texts.empty() ? MailLocalizationData() : texts.front();
}

} // namespace

std::string MailData::GetTitle() const {
    switch (TYPE) {
    case kTYPE::InApp: return BundleText(kDeliveryTitle);
    case kTYPE::PuzzleReward: return BundleText(kPuzzleTitle);
    }
    return Localized(LOCALIZATION).TITLE;
}

std::string MailData::GetMessage() const {
    switch (TYPE) {
    // The shop row doubles as a text code: a `SHOP_INDEX` of "12" puts text 12 into the message.
    // One that is not a number falls back to code 0.
    case kTYPE::InApp: return BundleText(kDeliveryMessage, BundleText(ParseInt(SHOP_INDEX).value_or(0)));
    case kTYPE::PuzzleReward: return BundleText(kPuzzleMessage);
    }
    return Localized(LOCALIZATION).MESSAGE;
}
