/*
 * Runs one option's button from drawing to taking the option. Both update methods store the option
 * and draw it through `UpdateState`, and a touch picks its route by the same `GetState`. The state
 * is not stored but worked out from the option and the player record each time, so a change in the
 * record counts from the next draw or touch. Routes that succeed end in `MoveToSelect`, which
 * hands the option to the story.
 */
#include "story/choices/ui_select_slot.h"

#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/text/text_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "services/event_manager.h"
#include "services/rewarded_video.h"
#include "story/art/sprite_manager.h"
#include "story/rewards/ui_favor_effect.h"
#include "story/rewards/ui_item_popup.h"
#include "story/rewards/ui_story_object_popup.h"
#include "story/story_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UISelectSlot);

namespace {

constexpr int kTextObjectOwned = 1020;
constexpr int kTextObjectMissing = 1021;

// Anything that is not an item is shown as a favor effect, with `ITEM_CODE` telling whose or which
// it is.
void ShowReward(const SelectRewardData& reward) {
    GameManager& game = GameManager::Instance();
    if (reward.TYPE == SelectRewardData::kTYPE::Item) {
        game.Push<UIItemPopup>([&](UIItemPopup& popup) { popup.UpdateUI(reward); },
                               Constants::kTEMPLATE_UI_COMMON_ITEM_POPUP);
    } else {
        game.Push<UIFavorEffect>([&](UIFavorEffect& effect) { effect.UpdateUI(reward.ITEM_CODE, reward.QTY); },
                                 Constants::kTEMPLATE_UI_COMMON_FAVOR_EFFECT);
    }
}

} // namespace

// The pool is keyed by the base type, and the cast gives null if it holds another kind of slot.
UISelectSlot* UISelectSlot::Take(Node& parent) {
    return dynamic_cast<UISelectSlot*>(PoolManager::Instance().Pop<UIBaseSelectSlot>(&parent));
}

void UISelectSlot::UpdateUI(const VNSelectData& data) {
    UpdateSpecialUI(data, StoryManager::Instance().GetText(data.BUTTON_INDEX), nullptr);
}

// The data must be stored before `UpdateState`, which reads it to find the state and the price. A
// null callback matters too: it replaces any callback from an earlier use, so touches follow the
// normal routes again.
void UISelectSlot::UpdateSpecialUI(const VNSelectData& data, std::string text, Action callback) {
    m_Data = data;
    m_SpecialTouchCallback = std::move(callback);
    Show();
    UpdateState();
    m_LabelOfText->SetText(std::move(text));
}

void UISelectSlot::UpdateLayer(std::string layer) {
    m_PanelOfSlot->SetSortingLayer(std::move(layer));
}

void UISelectSlot::OnTouch() {
    if (StoryManager::Instance().IsLeaving())
        return;
    // The sound follows the price and not the state, so an option that was already bought still
    // plays the purchase sound.
    PlaySound(m_Data.PAY.NEED_INDEX != 0 ? kSFX::PURCHASE : kSFX::CHOICE);
    if (m_SpecialTouchCallback)
        return RunIfSet(m_SpecialTouchCallback);
    switch (GetState()) {
    case kSTATE::NeedPurchase: return Buy();
    case kSTATE::NeedObject: return OfferObject();
    case kSTATE::NeedAd: return WatchRewardedVideo(MusicDuringVideo::Pauses, Tied([this] { MoveToSelect(); }));
    default: return RewardAndTake();
    }
}

// The slot will be reused, so its callback, with whatever that captured, and its sorting layer are
// reset before the base class disposes of it.
void UISelectSlot::DisposeObject() {
    m_SpecialTouchCallback = nullptr;
    UpdateLayer(kDEFAULT_LAYER_NAME);
    UIBaseSelectSlot::DisposeObject();
}

// The order of the tests sets the priority. An earlier purchase comes first, so a paid option is
// not charged or shown as an ad again, and an ad comes before any price. For a story object,
// holding one is enough, whatever `NEED_QTY` says.
UISelectSlot::kSTATE UISelectSlot::GetState() const {
    DataManager& player = DataManager::Instance();
    const VNSelectPayData& price = m_Data.PAY;
    if (player.HasPurchaseSelect(m_Data.SELECT_INDEX))
        return kSTATE::Purchased;
    if (m_Data.AD)
        return kSTATE::NeedAd;
    if (price.NEED_INDEX == 0 && price.NEED_QTY == 0)
        return kSTATE::Normal;
    if (TableManager::Instance().GetItemType(price.NEED_INDEX) != ItemData::kTYPE::Object)
        return kSTATE::NeedPurchase;
    return player.HasItemQty(price.NEED_INDEX, 1, false) ? kSTATE::PurcaseObject : kSTATE::NeedObject;
}

// Each root is set on every call, because a reused slot may still show another state. This also
// removes the hint mark, so `ShowHintEffect` has to come after it, as it does in
// `UISelect::CatchUp`.
void UISelectSlot::UpdateState() {
    const kSTATE state = GetState();
    const bool isAboutObject = state == kSTATE::NeedObject || state == kSTATE::PurcaseObject;
    m_LabelOfText->SetWidth(state == kSTATE::Normal ? m_TextWidth : m_TextWidthBesideTag);
    m_RootOfHint->SetActive(false);
    m_RootOfPaid->SetActive(state == kSTATE::Purchased);
    m_RootOfAd->SetActive(state == kSTATE::NeedAd);
    m_RootOfPay->SetActive(state == kSTATE::NeedPurchase);
    m_RootOfObject->SetActive(isAboutObject);
    if (state == kSTATE::NeedPurchase)
        ShowPrice();
    else if (isAboutObject)
        ShowObject(state == kSTATE::PurcaseObject);
}

void UISelectSlot::ShowPrice() {
    const SpriteManager& art = SpriteManager::Instance();
    const VNSelectPayData& price = m_Data.PAY;
    // Cash and tickets have icons of their own in the common atlas, while other currencies use
    // their item picture.
    if (price.NEED_INDEX == Constants::kITEM_CASH)
        art.UpdateCommon(*m_SpriteOfPayIcon, kPAY_GEM_SPRITE_NAME, true);
    else if (price.NEED_INDEX == Constants::kITEM_TICKET)
        art.UpdateCommon(*m_SpriteOfPayIcon, kPAY_TICKET_SPRITE_NAME, true);
    else
        art.UpdateItem(*m_SpriteOfPayIcon, price.NEED_INDEX, true);
    m_LabelOfPay->SetText(std::to_string(price.NEED_QTY));
}

void UISelectSlot::ShowObject(bool isOwned) {
    const SpriteManager& art = SpriteManager::Instance();
    art.UpdateItem(*m_SpriteOfObject, m_Data.PAY.NEED_INDEX, true);
    // A missing object is drawn smaller. At 100 by 50 the longer side gives a limit of 84, so it
    // becomes 84 by 42. `UpdateItem` has just restored the full size, so repeated draws do not
    // shrink it further.
    if (!isOwned) {
        const float side = std::max(m_SpriteOfObject->Width(), m_SpriteOfObject->Height());
        art.UpdateMaxSize(*m_SpriteOfObject, static_cast<int>(side * kSPRITE_OF_OBJECT_FIXED_RATIO));
    }
    m_SpriteOfObjectState->GetNode().SetActive(isOwned);
    m_LabelOfObjectState->SetText(BundleText(isOwned ? kTextObjectOwned : kTextObjectMissing));
}

void UISelectSlot::Buy() {
    using enum EventManager::kEVENT_NAME;
    // Without enough of the currency the touch ends here, before the event and the request.
    if (!DataManager::Instance().HasItemQty(m_Data.PAY.NEED_INDEX, m_Data.PAY.NEED_QTY, true))
        return;
    EventManager& events = EventManager::Instance();
    // Sent before the reply arrives, so it counts attempts to buy and not completed purchases.
    events.AppEvent(events.IsPayer() ? PAY_SELECT_PAYER : PAY_SELECT_NON);
    NetworkManager::Instance().ReqBuySelect(m_Data.SELECT_INDEX, Tied([this] { RewardAndTake(); }));
}

void UISelectSlot::OfferObject() {
    // The state is read again on closing, since the object may have been obtained in the meantime.
    // If it is still missing, the button is only redrawn and the choice stays open. Otherwise the
    // option is taken without a second touch.
    const Action onClosed = Tied([this] {
        if (GetState() == kSTATE::NeedObject)
            UpdateState();
        else
            RewardAndTake();
    });
    GameManager::Instance().Push<UIStoryObjectPopup>(
        [&](UIStoryObjectPopup& popup) {
            popup.UpdateUI(m_Data.PAY);
            popup.SetDisposeCallback(onClosed);
        },
        Constants::kTEMPLATE_UI_POPUP_STORY_OBJECT);
}

// An option without rewards skips the request.
void UISelectSlot::RewardAndTake() {
    if (m_Data.REWARD.empty())
        return MoveToSelect();
    NetworkManager::Instance().ReqRewardSelect(m_Data.SELECT_INDEX,
                                               Tied([this](const std::vector<SelectRewardData>& rewards) {
                                                   for (const SelectRewardData& reward : rewards)
                                                       ShowReward(reward);
                                                   // Comes last, so the reward layers are pushed before
                                                   // the story moves on.
                                                   MoveToSelect();
                                               }));
}

void UISelectSlot::MoveToSelect() {
    StoryManager::Instance().TakeOption(m_Data);
}
