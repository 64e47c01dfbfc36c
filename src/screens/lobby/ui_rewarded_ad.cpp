/*
 * Offers a rewarded video when neither the wait nor the daily limit stands in the way. The video's
 * callback asks the server for the reward, and the reply reads the wait and the day's count again,
 * so the button is redrawn from fresh data.
 */
#include "screens/lobby/ui_rewarded_ad.h"

#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/text/text_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "screens/common/refusal.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/shop/ui_shop.h"
#include "services/rewarded_video.h"

using namespace Quillmoor;
using namespace Constants;

REGISTER_COMPONENT(UIRewardedAd);

namespace {

constexpr int kRewardText = 1034;

bool HasReachedDailyLimit() {
    const int limit = TableManager::Instance().GetValue(kVALUE_DAILY_MAX_SHOP_AD);
    // The limit is reached at equality: with a limit of 5, the fifth video is the day's last.
    return DataManager::Instance().UserAdData().SHOP_AD_COUNT >= limit;
}

} // namespace

void UIRewardedAd::UpdateRewardedAd() {
    const int wait = DataManager::Instance().GetRemainShopAdSeconds();
    m_RemainAdDT.Start(static_cast<double>(wait));
    // At the daily limit no countdown runs, even if a wait is left: with 90 seconds to go, the
    // label then shows the reward text instead of the minutes, and the button stays unavailable.
    m_IsCheckAdDT = wait > 0 && !HasReachedDailyLimit();
    UpdateRemainTime();
}

void UIRewardedAd::Update(float deltaTime) {
    if (m_IsCheckAdDT && m_RemainAdDT.Advance(deltaTime))
        UpdateRemainTime();
}

void UIRewardedAd::UpdateRemainTime() {
    // The flag must fall before IsAvailable reads it below, so that the end of the countdown also
    // brings back the plus and the alarm.
    if (m_RemainAdDT.HasRunOut())
        m_IsCheckAdDT = false;
    const int reward = TableManager::Instance().GetValue(kVALUE_DAILY_SHOP_AD_REWARD);
    m_LabelOfAds->SetText(m_IsCheckAdDT ? m_RemainAdDT.MinutesText() : BundleText(kRewardText, reward));

    const bool isAvailable = IsAvailable();
    m_RootOfPlus->SetActive(isAvailable);
    m_RootOfAdAlarm->SetActive(isAvailable);
    m_LabelOfAds->GetNode().SetActive(!isAvailable);
}

bool UIRewardedAd::IsAvailable() const {
    return !m_IsCheckAdDT && !HasReachedDailyLimit();
}

void UIRewardedAd::OnTouch() {
    if (Allow(IsAvailable()))
        WatchRewardedVideo(MusicDuringVideo::Pauses, Tied([this] { RequestReward(); }));
}

void UIRewardedAd::RequestReward() {
    NetworkManager::Instance().ReqShopRewardedAd(Tied([this] {
        GameManager& layers = GameManager::Instance();
        if (layers.HasKey<UIShop>())
            layers.Notify<UILobby>(UILobby::kNOTIFY::UpdateRemainAdTime);
        UpdateRewardedAd();
    }));
}
