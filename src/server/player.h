#pragma once

#include "server/keyed.h"

// What the server keeps of a player. Field names are the keys on the wire and in the database.

namespace GameServer {

/// Epoch milliseconds; 0 is "not yet".
using Time = std::int64_t;
inline constexpr Time kSecond = 1000;

/// When each of some things happened, by the thing's identifier.
using Stamps = Keyed<Time>;

struct ItemQty {
    int ITEM_CODE = 0;
    int QTY = 0;
    Time DT = 0;
};
BOOST_DESCRIBE_STRUCT(ItemQty, (), (ITEM_CODE, QTY, DT))

struct IndexQty {
    int INDEX = 0;
    int QTY = 0;
};
BOOST_DESCRIBE_STRUCT(IndexQty, (), (INDEX, QTY))

struct IndexTime {
    int INDEX = 0;
    Time DT = 0;
};
BOOST_DESCRIBE_STRUCT(IndexTime, (), (INDEX, DT))

struct ClearedEpisode {
    int INDEX = 0;
    int ROUND = 0;
    Time DT = 0;
    Stamps SELECT;
};
BOOST_DESCRIBE_STRUCT(ClearedEpisode, (), (INDEX, ROUND, DT, SELECT))

struct Story {
    Keyed<ClearedEpisode> CLEAR;
    Keyed<bool> CRITICAL;
    Keyed<IndexTime> PURCHASE_SELECT;
    Keyed<IndexTime> PURCHASE_STORY;
    Keyed<IndexQty> FAVOR;
    /// By character, then by item.
    Keyed<Stamps> GIFT;
    int SCENE_NUMBER = 0;
    int REWARD_SCENE_NUMBER = 0;
    int ROUND = 0;

    [[nodiscard]] bool IsClearedThisRound(int episode) const {
        const ClearedEpisode* cleared = CLEAR.Find(episode);
        return cleared && cleared->ROUND == ROUND;
    }
};
BOOST_DESCRIBE_STRUCT(Story, (),
                      (CLEAR, CRITICAL, PURCHASE_SELECT, PURCHASE_STORY, FAVOR, GIFT, SCENE_NUMBER, REWARD_SCENE_NUMBER,
                       ROUND))

struct MailText {
    std::string LANGUAGE;
    std::string TITLE;
    std::string MESSAGE;
    std::string OPEN_URL;
};
BOOST_DESCRIBE_STRUCT(MailText, (), (LANGUAGE, TITLE, MESSAGE, OPEN_URL))

struct Mail {
    enum class Kind { Ordinary = 0, PuzzleReward = 10, Delivery = 11 };

    Kind TYPE = Kind::Ordinary;
    Time STDT = 0;
    Time EDDT = 0;
    std::int64_t MAIL_ID = 0;
    Time OPEN_DT = 0;
    Time OBTAIN_DT = 0;
    std::vector<MailText> LOCALIZATION;
    std::vector<ItemQty> REWARD;
    /// The text code of what a delivery holds.
    std::string SHOP_INDEX;
};
BOOST_DESCRIBE_STRUCT(Mail, (), (TYPE, STDT, EDDT, MAIL_ID, OPEN_DT, OBTAIN_DT, LOCALIZATION, REWARD, SHOP_INDEX))

struct WornCostume {
    int INDEX = 0;
    int COSTUME = 0;
};
BOOST_DESCRIBE_STRUCT(WornCostume, (), (INDEX, COSTUME))

struct Share {
    enum class Kind { Clothes, Illust };

    Kind TYPE = Kind::Clothes;
    int INDEX = 0;
    Time INSTAGRAM_DT = 0;
    Time TWITTER_DT = 0;
};
BOOST_DESCRIBE_STRUCT(Share, (), (TYPE, INDEX, INSTAGRAM_DT, TWITTER_DT))

struct Shares {
    Keyed<Share> CLOTHES;
    Keyed<Share> ILLUST;
};
BOOST_DESCRIBE_STRUCT(Shares, (), (CLOTHES, ILLUST))

struct Mission {
    int INDEX = 0;
    Time EDDT = 0;
    Time AD_EDDT = 0;
};
BOOST_DESCRIBE_STRUCT(Mission, (), (INDEX, EDDT, AD_EDDT))

struct ShopVideos {
    Time SHOP_AD_EDDT = 0;
    int SHOP_AD_COUNT = 0;
};
BOOST_DESCRIBE_STRUCT(ShopVideos, (), (SHOP_AD_EDDT, SHOP_AD_COUNT))

struct Attendance {
    int INDEX = 0;
    int COUNT = 0;
    Time DT = 0;
};
BOOST_DESCRIBE_STRUCT(Attendance, (), (INDEX, COUNT, DT))

/// The part that the client holds a copy of.
struct Record {
    Time ACTIVE_DT = 0;
    Time CRDT = 0;
    /// Rises with every change, so it also tells which state a client has seen.
    Time DT = 0;
    Time REVIEW = 0;
    std::string NAME;
    ShopVideos AD;
    Attendance ATTENDANCE;
    /// By `CostumeKey`.
    Keyed<WornCostume, std::string> CLOTHES;
    Time PUZZLE_REWARD_DT = 0;
    Keyed<ItemQty> ITEM;
    Keyed<ItemQty> USED_ITEM;
    Shares SHARE;
    Keyed<Mail> MAIL;
    Mission MISSION;
    Story STORY;
    int LOBBY_CHAR = 0;
    Time TUTORIAL = 0;
};
BOOST_DESCRIBE_STRUCT(Record, (),
                      (ACTIVE_DT, CRDT, DT, REVIEW, NAME, AD, ATTENDANCE, CLOTHES, PUZZLE_REWARD_DT, ITEM, USED_ITEM,
                       SHARE, MAIL, MISSION, STORY, LOBBY_CHAR, TUTORIAL))

[[nodiscard]] inline std::string CostumeKey(int character) {
    return "CHAR_" + std::to_string(character);
}

/// The part that only the rules need. Days are counted from the epoch on the player's wall clock.
struct Ledger {
    /// The latest day seen. It never goes back, whatever the device's time zone does.
    std::int64_t DAY = 0;
    std::int64_t ATTENDANCE_DAY = 0;
    /// By shop row.
    Keyed<int> PURCHASES;
    Keyed<int> PURCHASES_TODAY;
    std::int64_t LAST_MAIL_ID = 0;
    /// The circulars delivered, by their `MAIL_ID` in the site's settings.
    Stamps CIRCULARS;
    /// In this round: the choices whose items were given, and the choice groups whose favour was.
    Stamps REWARDED_CHOICES;
    Stamps FAVORED_GROUPS;
    bool HAS_CLAIMED_EPISODE_REWARD = false;
    /// The last that happened to the mission was its finish.
    bool HAS_FINISHED_MISSION = false;
};
BOOST_DESCRIBE_STRUCT(Ledger, (),
                      (DAY, ATTENDANCE_DAY, PURCHASES, PURCHASES_TODAY, LAST_MAIL_ID, CIRCULARS, REWARDED_CHOICES,
                       FAVORED_GROUPS, HAS_CLAIMED_EPISODE_REWARD, HAS_FINISHED_MISSION))

} // namespace GameServer
