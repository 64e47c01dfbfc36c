/*
 * Keeps the settings, the server's data and the player's data, and answers questions about them.
 * Settings go in and out through `PreferenceManager`, and `SetServerData` builds the server data
 * from a JSON document. Questions about the player are mostly searches of the player's lists by
 * code or index, joined with table values and the server's clock where needed. `Player` gives an
 * empty player when none is loaded, so those searches then find nothing. `UserMissionData` is the
 * one reader here that can also change the player.
 */
#include "data/data_manager.h"

#include "data/lookup.h"
#include "data/network/network_manager.h"
#include "data/table_manager.h"
#include "data/upward.h"
#include "framework/components/ui_toast.h"
#include "framework/layers/game_manager.h"
#include "framework/preferences/preference_manager.h"
#include "framework/text/localization_settings.h"
#include "framework/util/util_manager.h"

#include <array>
#include <climits>

using namespace Constants;
using namespace Quillmoor;

namespace {

/// The end of the year 9999.
constexpr std::int64_t kLatestTime = 253'402'300'799'999;
constexpr int kNotOnOffer = -1;
constexpr int kSecondsOnOfferInReview = 24 * 60 * 60;

// Ties an item to the text code of the toast shown when the player has too little of it.
struct Shortage {
    int item;
    int textCode;
};
constexpr std::array<Shortage, 3> kShortages = {{{kITEM_CASH, 2046}, {kITEM_HINT, 2048}, {kITEM_TICKET, 2049}}};

// The last two fields are keys for `TableManager::GetValue`, not an episode and a number of
// seconds.
struct LobbyPackage {
    int shopIndex;
    int episodeKey;
    int durationKey;
};
constexpr std::array<LobbyPackage, 3> kLobbyPackages = {{
    {kSHOP_LOBBY_PACKAGE_INDEX_322, kVALUE_SHOP_322_PACKAGE_SCENE_NUMBER, kVALUE_SHOP_322_PACKAGE_DURATION},
    {kSHOP_LOBBY_PACKAGE_INDEX_323, kVALUE_SHOP_323_PACKAGE_SCENE_NUMBER, kVALUE_SHOP_323_PACKAGE_DURATION},
    {kSHOP_LOBBY_PACKAGE_INDEX_327, kVALUE_SHOP_327_PACKAGE_SCENE_NUMBER, kVALUE_SHOP_327_PACKAGE_DURATION},
}};

int Saturate(std::int64_t number) {
    return static_cast<int>(std::clamp<std::int64_t>(number, INT_MIN, INT_MAX));
}

// Bounds a time in milliseconds, so that an extreme value does not overflow when `SecondsUntil`
// adds a duration to it.
std::int64_t ClampTime(std::int64_t time) {
    return std::clamp<std::int64_t>(time, 0, kLatestTime);
}

/// Whole seconds on the server's clock until `seconds` after `time`.
int SecondsUntil(std::int64_t time, std::int64_t seconds = 0) {
    // The division drops the fraction toward zero: 1999 ms left gives 1, while 999 ms left and 999
    // ms past both give 0. Times further back give a negative number.
    return Saturate((ClampTime(time) + seconds * 1000 - NetworkManager::Instance().GetCurrentTime()) / 1000);
}

void OfferShop(int itemCode) {
    // The shop goes up first, so that there is a `UIShop` for the message below to reach.
    GameManager::Instance().Push<UIShop>(kTEMPLATE_UI_SHOP);
    const Shortage* shortage = FindBy(kShortages, &Shortage::item, itemCode);
    UIToast::Open(shortage ? shortage->textCode : 0);
    GameManager::Instance().Notify<UIShop>(DataSends::Shop::ShowPackage);
}

VersionData FindOwnVersion(const Json& platform) {
    std::vector<VersionData> versions;
    if (const Json* entries = FindMember(platform, "VERSION"))
        ForEachChild(*entries,
                     [&](const std::string&, const Json& entry) { versions.push_back(FromJson<VersionData>(entry)); });
    const VersionData* own = FindBy(versions, &VersionData::VERSION_CODE, kVERSION);
    return own ? *own : VersionData();
}

} // namespace

void DataManager::LoadSettingData() {
    m_SettingData = PreferenceManager::Instance().Load<::SettingData>(EncryptManager::kTYPE::None);
}

void DataManager::SaveSettingData() const {
    PreferenceManager::Instance().Save(m_SettingData, EncryptManager::kTYPE::None);
}

// `emplace` throws away the earlier server data as a whole, so whatever the new document lacks
// does not survive from the last one.
void DataManager::SetServerData(const Json& document) {
    ::ServerData& data = m_ServerData.emplace();
    const Json* platforms = FindMember(document, "PLATFORM");
    if (const Json* platform = platforms ? FindMember(*platforms, "AOS") : nullptr) {
        ReadJson(*platform, data);
        // Comes after `ReadJson`, which fills the same object, so that the entry for this client
        // is the one that stays.
        data.VERSION = FindOwnVersion(*platform);
    }

    const Json* languages = FindMember(document, "NOTICE");
    const std::string language = LocalizationSettings::Instance().GetCurrentLanguage();
    if (const Json* notices = languages ? FindMember(*languages, language) : nullptr)
        ForEachChild(*notices, [&](const std::string&, const Json& notice) {
            data.NOTICE.push_back(FromJson<NoticeData>(notice));
        });
    SetServerDT(MemberOr<std::int64_t>(document, "DT"));
}

void DataManager::SetServerDT(std::int64_t dt) {
    if (m_ServerData)
        m_ServerData->DT = ClampTime(dt);
}

bool DataManager::IsReviewBuild() const {
    return m_ServerData && m_ServerData->REVIEW_VERSION == kVERSION;
}

const UserData& DataManager::Player() const {
    // Static, so the reference returned stays valid after the call.
    static const ::UserData nobody;
    return m_UserData ? *m_UserData : nobody;
}

bool DataManager::IsValidAttendance() const {
    const std::int64_t now = NetworkManager::Instance().GetCurrentTime();
    return m_UserData && UtilManager::Instance().IsDifferentDay(now, m_UserData->ATTENDANCE.DT);
}

int DataManager::GetRemainShopAdSeconds() const {
    return SecondsUntil(Player().AD.SHOP_AD_EDDT);
}

int DataManager::GetItemQty(int itemCode) const {
    const ItemQtyData* held = FindBy(Player().ITEM, &ItemQtyData::ITEM_CODE, itemCode);
    return held ? held->QTY : 0;
}

bool DataManager::HasItemQty(int itemCode, int qty, bool isShowShopPopup) const {
    if (!m_UserData)
        return false;
    // Reached only with a player loaded: without one, the answer is false even for a `qty` of 0,
    // and no shop opens.
    if (GetItemQty(itemCode) >= qty)
        return true;
    if (isShowShopPopup)
        OfferShop(itemCode);
    return false;
}

std::vector<ItemQtyData> DataManager::GetUserItems(ItemData::kTYPE type) const {
    std::vector<ItemQtyData> items = Player().ITEM;
    std::erase_if(items, [&](const ItemQtyData& item) {
        return item.QTY == 0 || TableManager::Instance().GetItemType(item.ITEM_CODE) != type;
    });
    return items;
}

int DataManager::GetDuplicatePuzzlePieceQty() const {
    std::int64_t spare = 0;
    for (const ItemQtyData& piece : GetUserItems(ItemData::kTYPE::Puzzle))
        spare += std::max(piece.QTY, 1) - 1;
    return Saturate(spare);
}

DataManager::kGIFT_STATE DataManager::IsUsableGiftItem(int itemCode, int characterIndex) const {
    const ItemData* item = TableManager::Instance().GetItemData(itemCode);
    if (!item)
        return kGIFT_STATE::InvalidItem;
    const GiftData* given = FindBy(Player().STORY.GIFT, &GiftData::CHAR_CODE, characterIndex);
    // Checked before the target, so a gift this character already has gives `Duplicate` whoever
    // the item is meant for.
    if (given && Contains(given->ITEM, itemCode))
        return kGIFT_STATE::Duplicate;
    const bool isForAnyone = item->CHAR_CODE == static_cast<int>(kCHARACTER::Player);
    return isForAnyone || item->CHAR_CODE == characterIndex ? kGIFT_STATE::Usable : kGIFT_STATE::InvalidTarget;
}

int DataManager::GetFavor(int characterIndex) const {
    const IndexQtyData* favor = FindBy(Player().STORY.FAVOR, &IndexQtyData::INDEX, characterIndex);
    return favor ? favor->QTY : 0;
}

int DataManager::GetUserCostumeState(int charIndex) const {
    if (!m_UserData)
        return 0;
    const ClothesData* worn = FindBy(m_UserData->CLOTHES, &ClothesData::INDEX, charIndex);
    // A costume of 0 counts as none chosen and falls back to the table's default, as does a
    // character without an entry.
    return worn && worn->COSTUME != 0 ? worn->COSTUME : TableManager::Instance().GetDefaultCostumeIndex(charIndex);
}

const MailData* DataManager::GetMailData(std::int64_t mailId) const {
    return FindBy(UserMailData(), &MailData::MAIL_ID, mailId);
}

const MailData* DataManager::GetLastMailData() const {
    return UserMailData().empty() ? nullptr : &UserMailData().back();
}

std::vector<MailData> DataManager::GetValidMailList() const {
    std::vector<MailData> mails = UserMailData();
    std::erase_if(mails, [](const MailData& mail) { return mail.OBTAIN_DT != 0; });
    return mails;
}

bool DataManager::IsNewMail() const {
    // A mail counts as new while its `OPEN_DT` is 0, even if it has been obtained.
    return FindBy(UserMailData(), &MailData::OPEN_DT, 0) != nullptr;
}

// Reading can write: an index of 0 means that no mission is set, so one is picked and stored, and
// later calls return that same one. The getters built on this cannot be const for that reason.
const UserMissionData& DataManager::UserMissionData() {
    if (m_UserData && m_UserData->MISSION.INDEX == 0)
        m_UserData->MISSION.INDEX = TableManager::Instance().PickMission(0);
    return Player().MISSION;
}

const MissionData* DataManager::GetCurrentMissionData() {
    return TableManager::Instance().GetMissionData(UserMissionData().INDEX);
}

int DataManager::GetRemainMissionSeconds() {
    return m_UserData ? SecondsUntil(UserMissionData().EDDT) : 0;
}

const UserClearData* DataManager::FindClear(int index) const {
    return FindBy(Player().STORY.CLEAR, &UserClearData::INDEX, index);
}

// An entry from an earlier round does not count: a story cleared in round 1 is not clear in round
// 2, though `FindClear` still finds it.
bool DataManager::IsClearStory(int index) const {
    const UserClearData* clear = FindClear(index);
    return clear && clear->ROUND == Player().STORY.ROUND;
}

bool DataManager::IsSuccessCritical(int index) const {
    const IndexQtyData* outcome = FindBy(Player().STORY.CRITICAL, &IndexQtyData::INDEX, index);
    return outcome && outcome->QTY != 0;
}

bool DataManager::HasPurchaseSelect(int selectIndex) const {
    return FindBy(Player().STORY.PURCHASE_SELECT, &IndexTimeData::INDEX, selectIndex) != nullptr;
}

bool DataManager::HasPurchaseStory(int storyIndex) const {
    return FindBy(Player().STORY.PURCHASE_STORY, &IndexTimeData::INDEX, storyIndex) != nullptr;
}

bool DataManager::IsSelectedIndex(int index, int selectIndex) const {
    const UserClearData* clear = FindClear(index);
    return clear && Contains(clear->SELECT, selectIndex);
}

bool DataManager::IsEndingCondition(const DirectionData* data) const {
    if (!m_UserData || !data ||
        (data->TYPE != DirectionData::kTYPE::Ending && data->TYPE != DirectionData::kTYPE::Hidden))
        return false;
    // An empty `IF` list passes, as `all_of` is true for no elements. A condition of an unknown
    // type fails the whole ending.
    return std::ranges::all_of(data->IF, [this](const IfData& need) {
        switch (need.NEED_TYPE) {
        case IfData::kTYPE::Story: return IsClearStoryAll(need.NEED_INDEX);
        // The `false` keeps this check from opening the shop when the item is missing.
        case IfData::kTYPE::Clothes: return HasItemQty(need.NEED_INDEX, need.NEED_QTY, false);
        case IfData::kTYPE::Favor: return GetFavor(need.NEED_INDEX) >= need.NEED_QTY;
        default: return false;
        }
    });
}

int DataManager::GetStoryPackagePurchasableDT(int shopIndex) const {
    // Comes before the package lookup, so a review build gets a full day for any row, even one
    // that is no lobby package.
    if (IsReviewBuild())
        return kSecondsOnOfferInReview;
    const LobbyPackage* package = FindBy(kLobbyPackages, &LobbyPackage::shopIndex, shopIndex);
    if (!package)
        return kNotOnOffer;

    const TableManager& tables = TableManager::Instance();
    // `FindClear` does not look at the round, so a clear from an earlier round still starts the
    // offer.
    const UserClearData* clear = FindClear(tables.GetValue(package->episodeKey));
    const int duration = tables.GetValue(package->durationKey);
    // After the offer runs out this gives zero and then falling negative numbers, so -1 can also
    // mean just over a second past the end.
    return clear && clear->DT != 0 && duration != 0 ? SecondsUntil(clear->DT, duration) : kNotOnOffer;
}
