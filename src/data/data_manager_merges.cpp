#include "base/record.h"
#include "base/text.h"
#include "data/data_manager.h"
#include "data/lookup.h"
#include "data/upward.h"
#include "framework/layers/game_manager.h"
#include "services/ads_manager.h"

#include <nlohmann/json.hpp>

using namespace Quillmoor;

namespace {

/// Visits the members whose keys are numbers, after `prefix` is taken out, in the reply's order.
template <class Key = int, class Visit>
void ForEachNumbered(const Json* part, Visit visit, std::string_view prefix = {}) {
    if (!part)
        return;
    ForEachChild(*part, [&](const std::string& key, const Json& value) {
        const auto number = ParseInt64(prefix.empty() ? key : ReplaceAll(key, prefix, ""));
        if (number && std::in_range<Key>(*number))
            visit(static_cast<Key>(*number), value);
    });
}

/// The entry with that identifier, appended when there is none.
template <class Entry, class Key>
Entry& EntryOf(std::vector<Entry>& list, Key Entry::*identifier, Key key) {
    if (Entry* held = FindBy(list, identifier, key))
        return *held;
    list.emplace_back().*identifier = key;
    return list.back();
}

/// Overwrites that entry from `value`. A value that is no object changes nothing, and gives none.
template <class Entry, class Key>
Entry* MergeEntry(std::vector<Entry>& list, Key Entry::*identifier, Key key, const Json& value) {
    if (!value.is_object())
        return nullptr;
    Entry& entry = EntryOf(list, identifier, key);
    ReadJson(value, entry);
    return &entry;
}

/// Takes a list's part out of `STORY` and merges it entry by entry. A part that is null empties the list.
template <class Entry>
void MergeStoryList(Json& story, std::string_view name, std::vector<Entry>& list,
                    void (*merge)(std::vector<Entry>&, int, const Json&)) {
    const auto part = TakeMember(story, name);
    if (part && part->is_null())
        list.clear();
    ForEachNumbered(part.get(), [&](int key, const Json& value) { merge(list, key, value); });
}

void ParseToGift(std::vector<GiftData>& gifts, int character, const Json& items) {
    ForEachNumbered(&items, [&](int item, const Json&) {
        std::vector<int>& given = EntryOf(gifts, &GiftData::CHAR_CODE, character).ITEM;
        if (!Contains(given, item))
            given.push_back(item);
    });
}

void ParseToFavor(std::vector<IndexQtyData>& favors, int character, const Json& value) {
    MergeEntry(favors, &IndexQtyData::INDEX, character, value);
}

void ParseToClear(std::vector<UserClearData>& clears, int episode, const Json& value) {
    UserClearData* clear = MergeEntry(clears, &UserClearData::INDEX, episode, value);
    if (const Json* choices = FindMember(value, "SELECT")) {
        clear->SELECT.clear();
        ForEachNumbered(choices, [&](int choice, const Json&) { clear->SELECT.push_back(choice); });
    }
}

/// An outcome that is held never changes. One that is neither true nor false is left out.
void ParseToCritical(std::vector<IndexQtyData>& outcomes, int episode, const Json& value) {
    const std::string outcome = ToLower(value.is_boolean() ? value.dump() : FromJson<std::string>(value));
    if ((outcome == "true" || outcome == "false") && !FindBy(outcomes, &IndexQtyData::INDEX, episode))
        outcomes.push_back({episode, outcome == "true" ? 1 : 0});
}

void ParseToPurchases(std::vector<IndexTimeData>& bought, const Json* part) {
    ForEachNumbered(part, [&](int index, const Json&) { EntryOf(bought, &IndexTimeData::INDEX, index); });
}

void ParseToShares(std::vector<UserShareData>& shares, UserShareData::kTYPE type, const Json* part) {
    ForEachNumbered(part, [&](int index, const Json& value) {
        const auto identifier = [](const UserShareData& share) { return std::pair(share.TYPE, share.INDEX); };
        UserShareData* held = FindBy(shares, identifier, std::pair(type, index));
        UserShareData& share = held ? *held : shares.emplace_back(UserShareData{type, index});
        ReadJson(value, share);
        share.TYPE = type;
    });
}

void AnnounceCurrency(int itemCode) {
    GameManager& game = GameManager::Instance();
    if (itemCode == Constants::kITEM_CASH)
        game.Notify<UITopBar>(DataSends::TopBar::UpdateCash);
    else if (itemCode == Constants::kITEM_HINT)
        game.Notify<UITopBar>(DataSends::TopBar::UpdateHint);
    else if (itemCode == Constants::kITEM_TICKET)
        game.Notify<UITopBar>(DataSends::TopBar::UpdateTicket);
}

template <class... Layers>
void NotifyEach(Receivers<Layers...>, Enum value) {
    (GameManager::Instance().Notify<Layers>(value), ...);
}

} // namespace

void DataManager::SetUserData(Json& node, ::SettingData::kLOGIN_TYPE type) {
    AdsManager::Instance().SetAdsIgnore(false);
    m_UserData.emplace();
    m_HeldBeforeCatchUp.clear();
    Merge(node, false);
    m_SettingData.LOGIN_TYPE = type;
    SaveSettingData();
}

void DataManager::MergeReply(Json& reply) {
    Merge(reply, true);
    m_HeldBeforeCatchUp.clear();
}

void DataManager::MergeRecord(Json& record) {
    if (!m_UserData || MemberOr<std::int64_t>(record, "DT") < m_UserData->DT)
        return;
    Json& mail = record["MAIL"];
    if (!mail.is_object())
        mail = Json::object();
    for (const MailData& held : m_UserData->MAIL) {
        if (const std::string id = std::to_string(held.MAIL_ID); !mail.contains(id))
            mail[id] = nullptr;
    }
    const std::vector<ItemQtyData> before = m_UserData->ITEM;
    // The server goes on taking this client for one that missed the lost reply, so that the call sent again is
    // answered as done, with its rewards, and not refused as done already.
    const std::int64_t seen = m_UserData->DT;
    Merge(record, true);
    m_UserData->DT = seen;
    for (const ItemQtyData& item : m_UserData->ITEM) {
        const ItemQtyData* held = FindBy(before, &ItemQtyData::ITEM_CODE, item.ITEM_CODE);
        const int heldQty = held ? held->QTY : 0;
        if (heldQty < item.QTY)
            m_HeldBeforeCatchUp.try_emplace(item.ITEM_CODE, heldQty);
    }
    NotifyEach(DataSends::RecordViews{}, DataSends::Record::CatchUp);
}

void DataManager::Merge(Json& reply, bool isShowEffect) {
    ParseToUsedItem(TakeMember(reply, "USED_ITEM").get());
    ParseToItem(TakeMember(reply, "ITEM").get(), isShowEffect);
    ParseToStory(TakeMember(reply, "STORY").get());
    ParseToShare(TakeMember(reply, "SHARE").get());
    ParseToMail(TakeMember(reply, "MAIL").get());
    ParseToServerData(TakeMember(reply, "SERVER").get());
    ParseToCostume(TakeMember(reply, "CLOTHES").get());
    if (m_UserData)
        ReadJson(reply, *m_UserData);
}

void DataManager::ParseToItem(const Json* node, bool isShowEffect) {
    if (!m_UserData)
        return;
    ForEachNumbered(node, [&](int itemCode, const Json& value) {
        ItemQtyData* item = MergeEntry(m_UserData->ITEM, &ItemQtyData::ITEM_CODE, itemCode, value);
        if (item)
            item->QTY = std::max(item->QTY, 0); // No one holds less than nothing, and every sum of holdings then fits.
        if (item && item->ITEM_CODE == static_cast<int>(kITEM::AdRemove))
            AdsManager::Instance().SetAdsIgnore(true);
        if (item && isShowEffect)
            AnnounceCurrency(itemCode);
    });
}

void DataManager::ParseToUsedItem(const Json* node) {
    if (!m_UserData)
        return;
    ForEachNumbered(node, [&](int itemCode, const Json& value) {
        MergeEntry(m_UserData->USED_ITEM, &ItemQtyData::ITEM_CODE, itemCode, value);
    });
}

void DataManager::ParseToStory(Json* node) {
    if (!m_UserData || !node)
        return;
    StoryData& story = m_UserData->STORY;
    // A new round starts these afresh. The reply that catches up a client which missed the start of the round may
    // bring the round's first entries in place of the nulls, so the change of round itself empties them.
    if (const Json* round = FindMember(*node, "ROUND"); round && round->is_number_integer() && *round != story.ROUND) {
        story.GIFT.clear();
        story.FAVOR.clear();
        story.CRITICAL.clear();
    }
    MergeStoryList(*node, "GIFT", story.GIFT, ParseToGift);
    MergeStoryList(*node, "FAVOR", story.FAVOR, ParseToFavor);
    MergeStoryList(*node, "CLEAR", story.CLEAR, ParseToClear);
    MergeStoryList(*node, "CRITICAL", story.CRITICAL, ParseToCritical);
    ParseToPurchases(story.PURCHASE_SELECT, TakeMember(*node, "PURCHASE_SELECT").get());
    ParseToPurchases(story.PURCHASE_STORY, TakeMember(*node, "PURCHASE_STORY").get());
    ReadJson(*node, story);
}

void DataManager::ParseToShare(const Json* node) {
    if (!m_UserData || !node)
        return;
    ParseToShares(m_UserData->SHARE, UserShareData::kTYPE::Clothes, FindMember(*node, "CLOTHES"));
    ParseToShares(m_UserData->SHARE, UserShareData::kTYPE::Illust, FindMember(*node, "ILLUST"));
}

void DataManager::ParseToMail(const Json* node) {
    if (!m_UserData || !node)
        return;
    ForEachNumbered<std::int64_t>(node, [&](std::int64_t mailId, const Json& value) {
        if (value.is_null())
            std::erase_if(m_UserData->MAIL, [&](const MailData& mail) { return mail.MAIL_ID == mailId; });
        else
            MergeEntry(m_UserData->MAIL, &MailData::MAIL_ID, mailId, value);
    });
    GameManager::Instance().Notify<UITopBar>(DataSends::TopBar::CheckNewMail);
}

void DataManager::ParseToServerData(const Json* node) {
    const Json* time = node ? FindMember(*node, "DT") : nullptr;
    if (std::int64_t dt = 0; time && ReadJson(*time, dt)) {
        GameManager::Instance().ClearTick();
        SetServerDT(dt);
    }
}

void DataManager::ParseToCostume(const Json* node) {
    if (!m_UserData)
        return;
    const auto wear = [&](int character, const Json& value) {
        MergeEntry(m_UserData->CLOTHES, &ClothesData::INDEX, character, value);
    };
    ForEachNumbered(node, wear, "CHAR_");
}

RewardQueue DataManager::ParseToObtainItem(const Json* node) const {
    RewardQueue gains;
    ForEachNumbered(node, [&](int itemCode, const Json& value) {
        if (ItemQtyData gain{itemCode}; ReadJson(value, gain)) {
            gain.QTY = std::max(gain.QTY, 0);
            // A total no higher than what is held came with a catch-up already: this is the call whose reply was lost,
            // sent again, and its gain counts from before the catch-up, which showed none. Any other call's counts
            // from now.
            int held = GetItemQty(itemCode);
            if (const auto caughtUp = m_HeldBeforeCatchUp.find(itemCode);
                caughtUp != m_HeldBeforeCatchUp.end() && gain.QTY <= held)
                held = caughtUp->second;
            gain.QTY -= std::max(held, 0);
            gains.push(gain);
        }
    });
    return gains;
}
