#pragma once

#include "base/vectors.h"
#include "data/constants.h"
#include "data/records/direction_data.h"
#include "data/records/item_qty_data.h"

// The rows of the game's tables. Field names are the keys in the files. Words that the player reads are given as codes
// of the downloaded text table, and times as epoch milliseconds.

struct ItemProbData {
    int ITEM_CODE = 0;
    int QTY = 0;
    /// A weight.
    int PROB = 0;
};
BOOST_DESCRIBE_STRUCT(ItemProbData, (), (ITEM_CODE, QTY, PROB))

/// The contents of the random box whose item code is `INDEX`.
struct RandomItemData {
    int INDEX = 0;
    int DESC_STRING = 0;
    std::vector<ItemProbData> REWARD_LIST;
};
BOOST_DESCRIBE_STRUCT(RandomItemData, (), (INDEX, DESC_STRING, REWARD_LIST))

/// What a character says in the room: ordinarily, and after a gift.
struct MapScriptData {
    int BASIC = 0;
    int GIFT = 0;
};
BOOST_DESCRIBE_STRUCT(MapScriptData, (), (BASIC, GIFT))

/// A picture and the episode that it belongs to.
struct ReplayData {
    std::string IMAGE_NAME;
    int DIRECTION_INDEX = 0;
};
BOOST_DESCRIBE_STRUCT(ReplayData, (), (IMAGE_NAME, DIRECTION_INDEX))

struct CharacterData {
    int INDEX = 0;
    int MAX_FAVOR = 0;
    std::vector<MapScriptData> MAP_SCRIPT;
    /// The episode that unlocks the character.
    int UNLOCK = 0;
    std::vector<ReplayData> REPLAY;
};
BOOST_DESCRIBE_STRUCT(CharacterData, (), (INDEX, MAX_FAVOR, MAP_SCRIPT, UNLOCK, REPLAY))

struct MissionRewardData : ItemQtyData {
    int PROB = 0;
};
BOOST_DESCRIBE_STRUCT(MissionRewardData, (ItemQtyData), (PROB))

struct MissionData {
    int INDEX = 0;
    int MISSION_STRING = 0;
    std::string IMAGE_NAME;
    std::vector<MissionRewardData> REWARD;
};
BOOST_DESCRIBE_STRUCT(MissionData, (), (INDEX, MISSION_STRING, IMAGE_NAME, REWARD))

struct ValueData {
    int INDEX = 0;
    int VALUE = 0;
};
BOOST_DESCRIBE_STRUCT(ValueData, (), (INDEX, VALUE))

struct ItemData {
    enum class kTYPE { None, Goods, Gift, Object, Clothes, Puzzle, Select, Random, CutScene };

    kTYPE ITEM_TYPE = kTYPE::None;
    int ITEM_CODE = 0;
    int ITEM_DESC = 0;
    /// Who takes it as a gift. 1 is anyone.
    int CHAR_CODE = 0;
    int FAVOR = 0;
};
BOOST_DESCRIBE_STRUCT(ItemData, (), (ITEM_TYPE, ITEM_CODE, ITEM_DESC, CHAR_CODE, FAVOR))

struct ShopData {
    enum class kTYPE { Goods, Package, Limited, Object, Clothes };
    enum class kTAB { None, Package, Item };

    int INDEX = 0;
    /// Its name in analytics events.
    std::string LOG_NAME;
    float LOG_PRICE = 0;
    int ITEM_DESC = 0;
    bool ACTIVE = false;
    kTYPE TYPE = kTYPE::Goods;
    ItemQtyData PAYMENT;
    kTAB TAB = kTAB::None;
    int SORT_ORDER = 0;
    int IF_INDEX = 0;
    int DAILY_MAX_PURCHASE = 0;
    int MAX_PURCHASE = 0;
    /// Its picture differs by language.
    bool IS_LOCALIZATION = false;
    std::vector<ItemQtyData> REWARD;
    std::int64_t STDT = 0;
    std::int64_t EDDT = 0;
};
BOOST_DESCRIBE_STRUCT(ShopData, (),
                      (INDEX, LOG_NAME, LOG_PRICE, ITEM_DESC, ACTIVE, TYPE, PAYMENT, TAB, SORT_ORDER, IF_INDEX,
                       DAILY_MAX_PURCHASE, MAX_PURCHASE, IS_LOCALIZATION, REWARD, STDT, EDDT))

struct MouseData {
    enum class kDIRECTION { Left, Right };

    int DIRECTION = 0;
    int X = 0;
    int Y = 0;
};
BOOST_DESCRIBE_STRUCT(MouseData, (), (DIRECTION, X, Y))

struct TalkBoxData {
    int X = 0;
    int Y = 0;
};
BOOST_DESCRIBE_STRUCT(TalkBoxData, (), (X, Y))

struct TargetPosData {
    int X = 0;
    int Y = 0;
};
BOOST_DESCRIBE_STRUCT(TargetPosData, (), (X, Y))

struct TutorialData {
    enum class kTYPE { Lobby = 1, Closet, Room, Gift, Mission, Diary };

    kTYPE TYPE{};
    int STRING_INDEX = 0;
    MouseData MOUSE;
    TalkBoxData TALK_BOX;
    TargetPosData TARGET_POS;
    /// On a screen taller than the design, both positions move with the nearer of its top and bottom edges.
    bool IS_RATIO = false;
};
BOOST_DESCRIBE_STRUCT(TutorialData, (), (TYPE, STRING_INDEX, MOUSE, TALK_BOX, TARGET_POS, IS_RATIO))

struct PopUpScriptData {
    int TITLE = 0;
    int SUB = 0;
};
BOOST_DESCRIBE_STRUCT(PopUpScriptData, (), (TITLE, SUB))

struct UnixTimeData {
    std::int64_t STDT = 0;
    std::int64_t EDDT = 99'999'999'999'999;
};
BOOST_DESCRIBE_STRUCT(UnixTimeData, (), (STDT, EDDT))

struct CurrencySaleData {
    PopUpScriptData POPUP_SCRIPT;
    UnixTimeData UNIXTIME;
    std::string IMAGE_NAME;
};
BOOST_DESCRIBE_STRUCT(CurrencySaleData, (), (POPUP_SCRIPT, UNIXTIME, IMAGE_NAME))

struct CostumeData {
    /// Its item code, and its row in the shop.
    int INDEX = 0;
    kCHARACTER CHAR_CODE{};
    ItemQtyData PAY;
};
BOOST_DESCRIBE_STRUCT(CostumeData, (), (INDEX, CHAR_CODE, PAY))

struct CutsceneData {
    int INDEX = 0;
    std::string NAME;
};
BOOST_DESCRIBE_STRUCT(CutsceneData, (), (INDEX, NAME))

// Rows of tables that their screens load for themselves.

struct AttendanceData {
    int INDEX = 0;
    int CHARACTER_CODE = 0;
    int STRING_INDEX = 0;
    std::vector<ItemQtyData> REWARD;
};
BOOST_DESCRIBE_STRUCT(AttendanceData, (), (INDEX, CHARACTER_CODE, STRING_INDEX, REWARD))

/// The options of the select box whose item code is `INDEX`.
struct SelectItemData {
    int INDEX = 0;
    int SELECT_QTY = 0;
    int DESC_STRING = 0;
    std::vector<SelectRewardData> REWARD_LIST;
};
BOOST_DESCRIBE_STRUCT(SelectItemData, (), (INDEX, SELECT_QTY, DESC_STRING, REWARD_LIST))

struct LoadingData {
    int INDEX = 0;
    int NAME = 0;
    int SCRIPT = 0;
};
BOOST_DESCRIBE_STRUCT(LoadingData, (), (INDEX, NAME, SCRIPT))

struct GiftItemData {
    int INDEX = 0;
    int DIRECTION_INDEX = 0;
    std::vector<IndexQtyData> REWARD;
};
BOOST_DESCRIBE_STRUCT(GiftItemData, (), (INDEX, DIRECTION_INDEX, REWARD))

// Rows of lists that templates hold.

struct IndexVentorData {
    int INDEX = 0;
    Vec3 POS;
};
BOOST_DESCRIBE_STRUCT(IndexVentorData, (), (INDEX, POS))

struct SkeletonCharacterPosition {
    int CODE = 0;
    Vec2 POS;
    Vec2 SIZE;
};
BOOST_DESCRIBE_STRUCT(SkeletonCharacterPosition, (), (CODE, POS, SIZE))
