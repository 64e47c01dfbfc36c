/*
 * Decides while opening whether the sale is announced at all, and closes before any text is set if
 * it is not. Otherwise it fills the labels and the picture from the sale's row, and the confirm
 * button leads to the offerwall.
 */
#include "screens/shop/ui_currency_sale_pop_up.h"

#include "base/log.h"
#include "data/network/network_manager.h"
#include "data/table_manager.h"
#include "framework/text/localization_settings.h"
#include "framework/text/text_manager.h"
#include "framework/util/time_extension.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/shop/offerwall.h"
#include "story/art/sprite_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UICurrencySalePopUp);

namespace {

constexpr int kPeriodText = 1624;

// The days are those of GMT, not of the player's time zone. A period from 5 March to 12 March
// reads "03.05 ~ 03.12" after the leading text.
std::string PeriodText(const UnixTimeData& period) {
    const DateTime from = TimeExtension::ParseToGMTTime(period.STDT), to = TimeExtension::ParseToGMTTime(period.EDDT);
    return Format("{0} {1:D2}.{2:D2} ~ {3:D2}.{4:D2}", BundleText(kPeriodText), from.month, from.day, to.month, to.day);
}

} // namespace

void UICurrencySalePopUp::Initialization() {
    QLayer::Initialization();
    const CurrencySaleData* sale = TableManager::Instance().GetCurrencySaleData();
    if (!sale)
        Log::ErrorOnce("The table CURRENCYSALE has no row");

    const std::int64_t now = NetworkManager::Instance().GetCurrentTime();
    // Both ends are exclusive. A missing row counts as no sale, so the row is dereferenced below
    // only when there is one.
    const bool isOn = sale && sale->UNIXTIME.STDT < now && now < sale->UNIXTIME.EDDT;
    // The flag is set only past this point, so an opening outside the period does not use up the
    // one showing.
    if (!isOn || *kIS_SHOW)
        return Close();
    *kIS_SHOW = true;
    UpdateUI(*sale);
}

void UICurrencySalePopUp::UpdateUI(const CurrencySaleData& sale) {
    m_LabelTitle->SetText(BundleText(sale.POPUP_SCRIPT.TITLE));
    m_LabelSub->SetText(BundleText(sale.POPUP_SCRIPT.SUB));
    m_LabelEventTime->SetText(PeriodText(sale.UNIXTIME));
    SpriteManager::Instance().UpdateAtlas(*m_Sprite, "Shop_" + LocalizationSettings::Instance().GetCurrentLanguage());
    m_Sprite->SetSpriteName(sale.IMAGE_NAME);
}

void UICurrencySalePopUp::OnTouchConfirm() {
    OpenOfferwall();
}
