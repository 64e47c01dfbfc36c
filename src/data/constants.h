/*
 * Holds the compile-time numbers, paths and enums that tie the client to its server, its tables
 * and its resources. The integers are plain `int` whatever they stand for, be it a key of VALUE, a
 * row of SHOP, a request code or an item code, so the compiler does not catch one used in place of
 * another. `DataManager` takes its version number and the items and packages it looks up from
 * here. Some enums below repeat numbers from the constants and have to stay in step with them,
 * while others matter by the names of their members.
 */
#pragma once

#include "base/enum_name.h"

#include <string_view>

/// The fixed numbers and paths that the whole game shares.
namespace Constants {

/// This client's version code. It picks the entry of the server's version document.
inline constexpr int kVERSION = 6;

// Item codes.
inline constexpr int kITEM_CASH = 200;
// The same code as `kITEM::Hint`. `DataManager` pairs it with a text code in its list of
// shortages, so a lack of hints gets its own message in the shop.
inline constexpr int kITEM_HINT = 201;
inline constexpr int kITEM_TICKET = 211;
// The default costumes are not evenly spaced: 400, 405, 409 and 413, so one cannot be worked out
// from another. `DataManager::GetUserCostumeState` takes its fallback from `TableManager` and not
// from these constants.
inline constexpr int kITEM_PLAYER_DEFAULT_COSTUME = 400;
inline constexpr int kITEM_CHAR2_DEFAULT_COSTUME = 405;
inline constexpr int kITEM_CHAR3_DEFAULT_COSTUME = 409;
inline constexpr int kITEM_CHAR4_DEFAULT_COSTUME = 413;
inline constexpr int kITEM_PLAYER_ENDING_COSTUME = 404;

// Keys of the table VALUE, for `TableManager::GetValue`. Durations are seconds.
inline constexpr int kVALUE_ATTENDANCE_FIRST = 20;
// A key, not an amount: 10 is what goes into `GetValue`, and the number to use is what comes back.
inline constexpr int kVALUE_ATTENDANCE_DEFAULT = 10;
// The mission keys do not follow the order of the lines: 30005, 30011, 30008, 30010. Use each by
// its name, and do not reach the next one by adding 1.
inline constexpr int kVALUE_MISSION_NEED_TIME = 30005;
inline constexpr int kVALUE_MISSION_REDUCTION_DT_FOR_CASH = 30011;
inline constexpr int kVALUE_MISSION_REDUCTION_DT_FOR_AD = 30008;
inline constexpr int kVALUE_MISSION_REDUCTION_PRICE = 30010;
inline constexpr int kVALUE_MISSION_REDUCTION_AD_COOLDOWN = 30009;
inline constexpr int kVALUE_MISSION_CHANGE_PRICE = 30006;
inline constexpr int kVALUE_MISSION_CHANGE_AD_COOLDOWN = 30007;
inline constexpr int kVALUE_DAILY_SHOP_AD_REWARD = 30000;
inline constexpr int kVALUE_DAILY_SHOP_AD_DELAY = 30001;
inline constexpr int kVALUE_DAILY_MAX_SHOP_AD = 30002;
inline constexpr int kVALUE_SHOP_SELL_CLOTHES = 30020;
// First key of the pair for row 322 of SHOP. `DataManager` takes the value under it as a story
// index and looks that up in the player's clear list; the time of that clear starts the offer.
inline constexpr int kVALUE_SHOP_322_PACKAGE_SCENE_NUMBER = 30021;
// How long the offer lasts from that clear. With 3600 in the table and the story cleared 600
// seconds ago, 3000 seconds are left. A value of 0 means that the package is not on offer.
inline constexpr int kVALUE_SHOP_322_PACKAGE_DURATION = 30022;
inline constexpr int kVALUE_SHOP_323_PACKAGE_SCENE_NUMBER = 30023;
inline constexpr int kVALUE_SHOP_323_PACKAGE_DURATION = 30024;
// The keys go up by 2 from package to package, 30021, 30023 and 30025, but the rows they belong to
// do not: 322, 323 and 327.
inline constexpr int kVALUE_SHOP_327_PACKAGE_SCENE_NUMBER = 30025;
inline constexpr int kVALUE_SHOP_327_PACKAGE_DURATION = 30026;
inline constexpr int kVALUE_SHARE_CLOTHES_REWARD = 30013;
inline constexpr int kVALUE_SHARE_ILLUST_REWARD = 30014;
inline constexpr int kVALUE_START_AD_IS_EPISODE_INDEX = 30017;
inline constexpr int kVALUE_REVIEW_EPISODE_INDEX = 30015;
inline constexpr int kVALUE_MAIN_EPISODE_REWARD = 30027;
inline constexpr int kVALUE_MAIN_EPISODE_REWARD_AD = 30039;
inline constexpr int kVALUE_FAVOR_SMALL = 30028;
inline constexpr int kVALUE_FAVOR_MIDDLE = 30029;
inline constexpr int kVALUE_EXCHANGE_PUZZLE_NEED_PIECE = 30030;
inline constexpr int kVALUE_EXCHANGE_PUZZLE_REWARD = 30031;

// Rows of the table SHOP.
inline constexpr int kSHOP_INDEX_AD_REMOVE = 202;
// Rows 310 and 311 have no member in `kSHOP_TYPE`, which goes from 202 straight to 312.
inline constexpr int kSHOP_INDEX_TWITTER = 310;
inline constexpr int kSHOP_INDEX_FACEBOOK = 311;
inline constexpr int kSHOP_LOBBY_PACKAGE_INDEX_322 = 322;
inline constexpr int kSHOP_LOBBY_PACKAGE_INDEX_323 = 323;
// This row has no member in `kSHOP_TYPE`, so casting the number to that enum gives a value without
// a name.
inline constexpr int kSHOP_LOBBY_PACKAGE_INDEX_327 = 327;

// Request codes of the server function "user".
inline constexpr int kAPI_TYPE_USER_GET_ALL = 1;
// A code is unique only within its server function: 2 is attendance here, `OBTAIN` for mail and
// `CHANGE` for missions. It has to travel with the right function name.
inline constexpr int kAPI_TYPE_USER_ATTENDANCE = 2;
inline constexpr int kAPI_TYPE_USER_PUZZLE_REWARD = 3;
inline constexpr int kAPI_TYPE_USER_EQUIP_CLOTHES = 4;
inline constexpr int kAPI_TYPE_USER_SHARE_SNS = 5;
inline constexpr int kAPI_TYPE_USER_REVIEW = 6;
inline constexpr int kAPI_TYPE_USER_EXCHANGE_PUZZLE_PIECE = 7;
inline constexpr int kAPI_TYPE_USER_TUTORIAL_CLEAR = 8;
// A second attendance code beside 2. The codes jump from 8 to 12 and then to 15, so the list has
// gaps that this header does not name.
inline constexpr int kAPI_TYPE_USER_ATTENDANCE_V2 = 12;
inline constexpr int kPAI_TYPE_USER_LOBBY_CHARACTER_CHANGE = 15;

// Request codes of the server function "mail".
inline constexpr int kAPI_TYPE_MAIL_OPEN = 1;
// Opening and obtaining are separate requests, and `MailData` keeps a time for each, `OPEN_DT` and
// `OBTAIN_DT`.
inline constexpr int kAPI_TYPE_MAIL_OBTAIN = 2;
inline constexpr int kAPI_TYPE_MAIL_DELETE = 3;

// Request codes of the server function "story".
inline constexpr int kAPI_TYPE_STORY_CLEAR = 1;
inline constexpr int kAPI_TYPE_STORY_SEND_GIFT = 2;
inline constexpr int kAPI_TYPE_STORY_SELECT_BUY = 3;
inline constexpr int kAPI_TYPE_STORY_SELECT_REWARD = 4;
inline constexpr int kAPI_TYPE_STORY_START = 5;
inline constexpr int kAPI_TYPE_STORY_INPUT_NAME = 6;
inline constexpr int kAPI_TYPE_STORY_RESET = 7;
inline constexpr int kAPI_TYPE_STORY_USE_HINT = 8;
inline constexpr int kAPI_TYPE_STORY_SKIP = 9;
inline constexpr int kAPI_TYPE_STORY_OBTAIN_EPISODE_REWARD = 10;
// Stands beside code 1, as 12 does beside code 5. The distance is not fixed, 10 for the one and 7
// for the other, so a V2 code cannot be computed from the first.
inline constexpr int kAPI_TYPE_STORY_CLEAR_V2 = 11;
inline constexpr int kAPI_TYPE_STORY_START_V2 = 12;

// Request codes of the server function "shop".
inline constexpr int kAPI_TYPE_SHOP_PURCHASE = 1;
inline constexpr int kAPI_TYPE_SHOP_SELL_CLOTHES = 2;
inline constexpr int kAPI_TYPE_SHOP_REWARDED_AD = 3;
inline constexpr int kAPI_TYPE_SHOP_OFFERWALL = 4;

// Request codes of the server function "mission".
inline constexpr int kAPI_TYPE_MISSION_START = 1;
inline constexpr int kAPI_TYPE_MISSION_CHANGE = 2;
inline constexpr int kAPI_TYPE_MISSION_REDUCTION = 3;
inline constexpr int kAPI_TYPE_MISSION_COMPLETE = 4;
inline constexpr int kAPI_TYPE_MISSION_FREE_CHANGE = 5;

/// The account is in use on another device.
inline constexpr int kERROR_DUPLICATE_ACCESS = 9000;

// Templates among the built-in resources, for `GameManager::Push` and `PoolManager::Create`.
inline constexpr std::string_view kTEMPLATE_UI_ATTENDANCE = "Templates/Attendance/UIAttendance";

// The paths have folders and a name but no extension. Each constant is a view of a string literal,
// which lives as long as the program, so a copy of the view can be kept without copying the text.
inline constexpr std::string_view kTEMPLATE_UI_BUNDLE = "Templates/Bundle/UIBundle";

inline constexpr std::string_view kTEMPLATE_UI_COMMON_ASSET_DIRECTION = "Templates/Common/UIAssetDirection";
inline constexpr std::string_view kTEMPLATE_UI_COMMON_FADE = "Templates/Common/UIFade";
inline constexpr std::string_view kTEMPLATE_UI_COMMON_FAVOR_EFFECT = "Templates/Common/UIFavorEffect";
inline constexpr std::string_view kTEMPLATE_UI_COMMON_ITEM_POPUP = "Templates/Common/UIItemPopup";
inline constexpr std::string_view kTEMPLATE_UI_COMMON_NETWORK_PROGRESS = "Templates/Common/UINetworkProgress";
inline constexpr std::string_view kTEMPLATE_UI_COMMON_TOAST = "Templates/Common/UIToast";
inline constexpr std::string_view kTEMPLATE_UI_COMMON_TOP_BAR = "Templates/Common/UITopbar";
inline constexpr std::string_view kTEMPLATE_UI_COMMON_TOUCH_EFFECT = "Templates/Common/UITouchEffect";
inline constexpr std::string_view kTEMPLATE_UI_COMMON_TOUCH_IGNORE = "Templates/Common/UITouchIgnore";
inline constexpr std::string_view kTEMPLATE_UI_COMMON_CURRENCY_SALE_POPUP = "Templates/Common/UICurrencySalePopUp";
inline constexpr std::string_view kTEMPLATE_UI_COMMON_AGE_SLOT = "Templates/Common/UIAgeSlot";

inline constexpr std::string_view kTEMPLATE_UI_DIARY = "Templates/Diary/UIDiary";
inline constexpr std::string_view kTEMPLATE_UI_DIARY_ILLUST = "Templates/Diary/UIDiaryIllust";
inline constexpr std::string_view kTEMPLATE_UI_DIARY_MEMORY_BUTTON = "Templates/Diary/UIDiaryMemoryButton";
inline constexpr std::string_view kTEMPLATE_UI_DIARY_TAB = "Templates/Diary/UIDiaryTab";
// The constant says DIARY but the path ends in `UIPuzzleSlot`, so a path cannot be built from the
// name of its constant.
inline constexpr std::string_view kTEMPLATE_UI_DIARY_PUZZLE_SLOT = "Templates/Diary/UIPuzzleSlot";
inline constexpr std::string_view kTEMPLATE_UI_DIARY_CUTSCENE_SLOT = "Templates/Diary/UIDiaryCutsceneSlot";

inline constexpr std::string_view kTEMPLATE_UI_ENDING = "Templates/Ending/UIEnding";
inline constexpr std::string_view kTEMPLATE_UI_ENDING_ILLUST = "Templates/Ending/UIEndingIllust";

inline constexpr std::string_view kTEMPLATE_UI_LOBBY = "Templates/Lobby/UILobby";
inline constexpr std::string_view kTEMPLATE_UI_LOBBY_CHARACTER = "Templates/Lobby/UILobbyCharacter";
inline constexpr std::string_view kTEMPLATE_UI_LOBBY_NAV = "Templates/Lobby/UILobbyNav";
inline constexpr std::string_view kTEMPLATE_UI_LOBBY_NAV_BUTTON = "Templates/Lobby/UILobbyNavButton";
inline constexpr std::string_view kTEMPLATE_UI_LOBBY_PACKAGE_ICON = "Templates/Lobby/UILobbyPackageIcon";
inline constexpr std::string_view kTEMPLATE_UI_LOBBY_PROGRESS = "Templates/Lobby/UIStoryProgress";
inline constexpr std::string_view kTEMPLATE_UI_LOBBY_PROGRESS_SPOT = "Templates/Lobby/UIStoryProgressSpot";

inline constexpr std::string_view kTEMPLATE_UI_MAIL = "Templates/Mail/UIMail";
inline constexpr std::string_view kTEMPLATE_UI_MAIL_POPUP = "Templates/Mail/UIMailPopup";
inline constexpr std::string_view kTEMPLATE_UI_MAIL_REWARD_SLOT = "Templates/Mail/UIMailRewardSlot";
inline constexpr std::string_view kTEMPLATE_UI_MAIL_SLOT = "Templates/Mail/UIMailSlot";
inline constexpr std::string_view kTEMPLATE_UI_MAIL_SELECT_POPUP = "Templates/Mail/UIMailSelectPopup";

inline constexpr std::string_view kTEMPLATE_UI_MISSION = "Templates/Mission/UIMission";
inline constexpr std::string_view kTEMPLATE_UI_MISSION_CHANGE = "Templates/Mission/UIMissionChange";

inline constexpr std::string_view kTEMPLATE_UI_POPUP = "Templates/Popup/UIPopup";
inline constexpr std::string_view kTEMPLATE_UI_POPUP_CHARACTER = "Templates/Popup/UICharacterPopup";
inline constexpr std::string_view kTEMPLATE_UI_POPUP_CUSTOM_BUTTON = "Templates/Popup/UICustomButton";
inline constexpr std::string_view kTEMPLATE_UI_POPUP_EPISODE_REWARD_POPUP = "Templates/Popup/UIEpisodeRewardPopup";
inline constexpr std::string_view kTEMPLATE_UI_POPUP_INPUT_NAME = "Templates/Popup/UIInputName";
inline constexpr std::string_view kTEMPLATE_UI_POPUP_PACKAGE = "Templates/Popup/UIPackagePopup";
inline constexpr std::string_view kTEMPLATE_UI_POPUP_STORY_OBJECT = "Templates/Popup/UIStoryObjectPopup";
inline constexpr std::string_view kTEMPLATE_UI_POPUP_VIEW_CHANCE = "Templates/Popup/UIViewChance";
inline constexpr std::string_view kTEMPLATE_UI_POPUP_VIEW_CHANCE_TITLE = "Templates/Popup/UIViewChanceTitle";
inline constexpr std::string_view kTEMPLATE_UI_POPUP_VIEW_CHANCE_SLOT = "Templates/Popup/UIViewChanceElementSlot";
inline constexpr std::string_view kTEMPLATE_UI_POPUP_PRIVACY = "Templates/Popup/UIPrivacyPopup";
inline constexpr std::string_view kTEMPLATE_UI_POPUP_AGE = "Templates/Popup/UIAgePopup";

// This template and the next four are in the folder Room, though this name and
// `kTEMPLATE_UI_SPECIAL_SELECTOR` do not say so.
inline constexpr std::string_view kTEMPLATE_UI_GIFT_SLOT = "Templates/Room/UIGiftSlot";
inline constexpr std::string_view kTEMPLATE_UI_ROOM = "Templates/Room/UIRoom";
inline constexpr std::string_view kTEMPLATE_UI_ROOM_INFO = "Templates/Room/UIRoomInfo";
inline constexpr std::string_view kTEMPLATE_UI_ROOM_SLOT = "Templates/Room/UIRoomSlot";
inline constexpr std::string_view kTEMPLATE_UI_SPECIAL_SELECTOR = "Templates/Room/UISpecialSelector";

inline constexpr std::string_view kTEMPLATE_UI_SETTING = "Templates/Setting/UISetting";
inline constexpr std::string_view kTEMPLATE_UI_ACCOUNT_LINK = "Templates/Setting/UIAccountLink";
inline constexpr std::string_view kTEMPLATE_UI_LANGUAGE_POPUP = "Templates/Setting/UILanguagePopup";
inline constexpr std::string_view kTEMPLATE_UI_LANGUAGE_SLOT = "Templates/Setting/UILanguageSlot";

// `DataManager` pushes this one when the player runs short of an item and the caller asked for the
// shop, then sends a message to the `UIShop` layer by its type.
inline constexpr std::string_view kTEMPLATE_UI_SHOP = "Templates/Shop/UIShop";
inline constexpr std::string_view kTEMPLATE_UI_SHOP_ITEM_SLOT = "Templates/Shop/UIShopItemSlot";
inline constexpr std::string_view kTEMPLATE_UI_SHOP_PACKAGE_SLOT = "Templates/Shop/UIShopPackageSlot";

inline constexpr std::string_view kTEMPLATE_UI_STORY_DEBUG = "Templates/Story/UIDebug";
inline constexpr std::string_view kTEMPLATE_UI_STORY_ILLUST = "Templates/Story/UIIllust";
inline constexpr std::string_view kTEMPLATE_UI_STORY_ILLUST_SLOT = "Templates/Story/UIIllustSlot";
inline constexpr std::string_view kTEMPLATE_UI_STORY_LOG = "Templates/Story/UILog";
inline constexpr std::string_view kTEMPLATE_UI_STORY_LOG_SLOT = "Templates/Story/UILogSlot";
inline constexpr std::string_view kTEMPLATE_UI_STORY_BACKGROUND = "Templates/Story/UIBackground";
inline constexpr std::string_view kTEMPLATE_UI_STORY_CHARACTER = "Templates/Story/UICharacter";
inline constexpr std::string_view kTEMPLATE_UI_STORY_SCREEN_EFFECT = "Templates/Story/UIScreenEffect";
inline constexpr std::string_view kTEMPLATE_UI_STORY_SCRIPT = "Templates/Story/UIScript";
inline constexpr std::string_view kTEMPLATE_UI_STORY_SELECT = "Templates/Story/UISelect";
inline constexpr std::string_view kTEMPLATE_UI_STORY_SELECT_TIMER = "Templates/Story/UISelectTimer";
inline constexpr std::string_view kTEMPLATE_UI_STORY_OPTION = "Templates/Story/UIStoryOption";
inline constexpr std::string_view kTEMPLATE_UI_STORY_LOGO = "Templates/Story/UIStoryLogo";

inline constexpr std::string_view kTEMPLATE_UI_NOTICE = "Templates/Notice/UINotice";
inline constexpr std::string_view kTEMPLATE_UI_NOTICE_POPUP = "Templates/Notice/UIOpenBanner";

inline constexpr std::string_view kTEMPLATE_UI_TITLE = "Templates/Title/UITitle";
inline constexpr std::string_view kTEMPLATE_UI_TITLELOGO = "Templates/Title/UITitleLogo";

inline constexpr std::string_view kTEMPLATE_UI_CLOSET = "Templates/Closet/UICloset";
inline constexpr std::string_view kTEMPLATE_UI_CLOSET_POPUP = "Templates/Closet/UIClosetPopup";
inline constexpr std::string_view kTEMPLATE_UI_CLOSET_SLOT = "Templates/Closet/UIClosetSlot";

inline constexpr std::string_view kTEMPLATE_UI_TUTORIAL = "Templates/Tutorial/UITutorial";

inline constexpr std::string_view kTEMPLATE_UI_SKELETON_CHARACTER_SLOT = "Templates/Skeleton/UISkeletonCharacterSlot";
inline constexpr std::string_view kTEMPLATE_UI_SKELETON_BOUNDING_BOX = "Templates/Skeleton/UISkeletonBoundingBox";

} // namespace Constants

/// Tags of the start scene's nodes, by member name.
enum class kTAG {
    // As the nodes go by member name, a member renamed here needs the same change to the tag in
    // the scene.
    UIRoot,
    MainCamera,
    AudioSourceForBGM,
    AudioSourceForEffect,
    AudioSourceForStoryEffect,
    Initialization
};

// clang-format off
/// The downloaded bundles, by member name.
enum class kBUNDLE {
    Atlas, BG, Character, Scripts, LobbyCharacter, Mission, BGM, TitleCharacter, SFX, Share, Illust, Skeleton, Closet
};

/// Music: the files under "Sounds/BGM/".
enum class kBGM {
    CLIMAX, CRISIS, DEIN, EDEN, GENERAL, GENERAL_ALT, GENERAL_CITY, INTRO, LOBBY, PEACE, ROMANCE, ROMANCE_MOOD, SAD,
    SOI, TITLE
};

/// Sound effects: the files under "Sounds/SFX/".
enum class kSFX {
    // Names that look alike are separate sounds, such as `WALK` and `WALK_1`. Renaming a member
    // makes it stand for another file.
    ARMOR, BAG, BELL, BELL_PHONE, BITE, BRAKING, BULLET, CANCEL, CALL_BELL, CHOICE, CHOICE_SUCCESS, CLOTH, CLOTH_SLOW,
    CLOTHES, COIN, CONFIRM, DIARY, DOOR_METAL, DOOR_SLASH, DOOR_SLOW, DOOR_SUDDEN, DOOR_TUMBLE, DRINK, EFFECT,
    ENGINE_CAR, EPISODE, EPISODE_INTO, EXPLODE, FALL, FLUMP, GRAB, GULP, GUN_BALLEY, GUN_SHOT, HEART, HIT1, HIT2,
    HUNGRY, KEY, KNOCK, LOCK, MEDICINE, MESSAGE, OPEN_CAR, PAPER, PHONE_BV, PURCHASE, RELOAD, REWARD, ROAR, RUN,
    RUN_MANY, SHOP, SHUTTER, SIT, SIT_CHAIR, SWEEP, SWING, TEXT, TUMBLE, VAM_BITE, VOICE, WALK, WALK_1, WALK_SLOW,
    WALK_STEP, WIND, ZAWAZAWA, LOVEUP
};
// clang-format on

/// Currencies, by item code.
enum class kITEM { Gem = 200, Hint = 201, AdRemove = 202, Ticket = 211 };
// The range begins at the smallest member, 200, and ends one past the largest: 211 + 1 = 212. A
// member added outside it needs the range widened. The numbers 203 to 210 lie inside it but have
// no member.
template <>
inline constexpr EnumRange kEnumRange<kITEM>{200, 212};

/// Character numbers, as the tables have them.
enum class kCHARACTER {
    // Counting starts at 1, so 0 is no character. On a gift item this number has a second meaning:
    // `DataManager::IsUsableGiftItem` takes a `CHAR_CODE` of 1 as fit for anyone.
    Player = 1,
    Char2 = 2,
    Char3 = 3,
    Char4 = 4,
    Char5 = 5,
    Char6 = 6,
    Char7 = 7,
    Char8 = 8,
    Char9 = 9,
    Char10 = 10
};

/// Networks to share on. The server is sent the member name.
enum class kSNS { Instagram, Twitter };

/// Names for rows of the table SHOP.
enum class kSHOP_TYPE {
    // The same number as `kITEM::AdRemove` and `kSHOP_INDEX_AD_REMOVE`, here as a row of SHOP. The
    // next member is 312, so most numbers in between have no name.
    RemoveAd = 202,
    Gems430 = 312,
    Gems1010 = 313,
    Gems1590 = 314,
    DoubleUp1430Gems = 315,
    Tickets2 = 316,
    Tickets8 = 317,
    VampirePackage = 318,
    SpecialVampirePackage = 319,
    PuzzlePackage = 320,
    RandomGift = 321,
    SurprisePackage = 322,
    CommonGift = 323,
    HintTickets = 324,
    Hint10 = 325,
    Hint30 = 326
};
// The end is again one past the largest member, 326 + 1 = 327, which leaves out the lobby package
// in row 327.
template <>
inline constexpr EnumRange kEnumRange<kSHOP_TYPE>{202, 327};
