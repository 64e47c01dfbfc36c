#pragma once

#include "data/records/mail_data.h"

// The client's copy of the player record. Field names are the keys of the server's replies. Times are epoch
// milliseconds, and 0 is "not yet".

struct IndexTimeData {
    int INDEX = 0;
    std::int64_t DT = 0;
};
BOOST_DESCRIBE_STRUCT(IndexTimeData, (), (INDEX, DT))

/// The latest clear of an episode.
struct UserClearData {
    int INDEX = 0;
    int ROUND = 0;
    std::int64_t DT = 0;
    /// The choices taken in it.
    std::vector<int> SELECT;
};
BOOST_DESCRIBE_STRUCT(UserClearData, (), (INDEX, ROUND, DT, SELECT))

/// The gifts that a character has been given.
struct GiftData {
    int CHAR_CODE = 0;
    std::vector<int> ITEM;
};
BOOST_DESCRIBE_STRUCT(GiftData, (), (CHAR_CODE, ITEM))

/// What the character `INDEX` wears; 0 is the default costume.
struct ClothesData {
    int INDEX = 0;
    int COSTUME = 0;
};
BOOST_DESCRIBE_STRUCT(ClothesData, (), (INDEX, COSTUME))

struct UserShareData {
    enum class kTYPE { Clothes, Illust };

    kTYPE TYPE = kTYPE::Clothes;
    int INDEX = 0;
    std::int64_t INSTAGRAM_DT = 0;
    std::int64_t TWITTER_DT = 0;
};
BOOST_DESCRIBE_STRUCT(UserShareData, (), (TYPE, INDEX, INSTAGRAM_DT, TWITTER_DT))

struct UserMissionData {
    /// A row of the table MISSION.
    int INDEX = 0;
    /// When it ends; 0 until it is started.
    std::int64_t EDDT = 0;
    /// Both waits for a video are measured from this.
    std::int64_t AD_EDDT = 0;
};
BOOST_DESCRIBE_STRUCT(UserMissionData, (), (INDEX, EDDT, AD_EDDT))

/// The shop's rewarded videos: when the next may be watched, and how many were today.
struct AdData {
    std::int64_t SHOP_AD_EDDT = 0;
    int SHOP_AD_COUNT = 0;
};
BOOST_DESCRIBE_STRUCT(AdData, (), (SHOP_AD_EDDT, SHOP_AD_COUNT))

struct UserAttendanceData {
    /// The row last claimed.
    int INDEX = 0;
    int COUNT = 0;
    std::int64_t DT = 0;
};
BOOST_DESCRIBE_STRUCT(UserAttendanceData, (), (INDEX, COUNT, DT))

struct StoryData {
    void Reset() {
        CLEAR.clear();
        FAVOR.clear();
        SCENE_NUMBER = 0;
    }

    std::vector<UserClearData> CLEAR;
    /// By episode: `QTY` is 1 for a success and 0 for a failure.
    std::vector<IndexQtyData> CRITICAL;
    std::vector<IndexTimeData> PURCHASE_SELECT;
    std::vector<IndexTimeData> PURCHASE_STORY;
    /// By character.
    std::vector<IndexQtyData> FAVOR;
    std::vector<GiftData> GIFT;
    int SCENE_NUMBER = 0;
    /// Not 0 while an episode's reward waits to be claimed.
    int REWARD_SCENE_NUMBER = 0;
    /// The play-through.
    int ROUND = 0;
};
BOOST_DESCRIBE_STRUCT(StoryData, (),
                      (CLEAR, CRITICAL, PURCHASE_SELECT, PURCHASE_STORY, FAVOR, GIFT, SCENE_NUMBER, REWARD_SCENE_NUMBER,
                       ROUND))

struct UserData {
    std::int64_t ACTIVE_DT = 0;
    std::int64_t CRDT = 0;
    /// The server's stamp on this state of the record. Every request sends it back.
    std::int64_t DT = 0;
    /// When the player went to review the game.
    std::int64_t REVIEW = 0;
    std::string NAME;
    /// The name before the last reset, which stands in while `NAME` is empty.
    std::string PREV_NAME;
    AdData AD;
    UserAttendanceData ATTENDANCE;
    std::vector<ClothesData> CLOTHES;
    std::int64_t PUZZLE_REWARD_DT = 0;
    std::vector<ItemQtyData> ITEM;
    std::vector<ItemQtyData> USED_ITEM;
    std::vector<IndexTimeData> SELECT;
    std::vector<UserShareData> SHARE;
    /// In the order of arrival.
    std::vector<MailData> MAIL;
    UserMissionData MISSION;
    StoryData STORY;
    int LOBBY_CHAR = 0;
    /// When the tutorial was finished.
    std::int64_t TUTORIAL = 0;
    bool IS_DO_NOT_SELL = false;
    bool IS_BAN = false;
};
BOOST_DESCRIBE_STRUCT(UserData, (),
                      (ACTIVE_DT, CRDT, DT, REVIEW, NAME, PREV_NAME, AD, ATTENDANCE, CLOTHES, PUZZLE_REWARD_DT, ITEM,
                       USED_ITEM, SELECT, SHARE, MAIL, MISSION, STORY, LOBBY_CHAR, TUTORIAL, IS_DO_NOT_SELL, IS_BAN))
