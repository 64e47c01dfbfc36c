#pragma once

#include "base/describe.h"

#include <string>
#include <vector>

// The story record and its parts. Field names are the keys of an episode script. A DURATION is in seconds: 0 stands
// for one second, and -1 lets a repeating effect run until it is finished.

namespace Quillmoor {

/// An empty name leaves what plays as it is.
struct VNSoundData {
    std::string BGM;
    std::string EFFECT;
    std::string SFX;
};
BOOST_DESCRIBE_STRUCT(VNSoundData, (), (BGM, EFFECT, SFX))

struct VNBackgroundData {
    // clang-format off
    enum class kEFFECT {
        None, FadeOut, FadeIn, FadeInOut, FadeOutIn, Flicker,
        Tilt = 7, ZoomIn, ZoomOut, ZoomIn3Step, ZoomOut3Step, ExtremeZoomIn, HorizontalRotate, VerticalRotate, Reset,
        LookLeft = 17, LookRight, LookAround
    };
    // clang-format on

    std::string IMAGE_NAME; ///< Empty keeps the picture on screen and runs no effect.
    kEFFECT EFFECT{};
    float DURATION = 0;
    float VALUE = 0; ///< The scale of a zoom; 0 for the effect's own.
};
BOOST_DESCRIBE_STRUCT(VNBackgroundData, (), (IMAGE_NAME, EFFECT, DURATION, VALUE))

struct VNScreenData {
    enum class kEFFECT {
        None,
        FadeOut,
        FadeIn,
        FadeInOut,
        FadeOutIn,
        Flicker,
        FlashOut = 7,
        Bounce = 13,
        Shaking = 21
    };

    std::string IMAGE_NAME; ///< An overlay picture, or else an effect template.
    kEFFECT EFFECT{};
    float DURATION = 0;
    float VALUE = 0; ///< The scale of the bounce; 0 for its own.
};
BOOST_DESCRIBE_STRUCT(VNScreenData, (), (IMAGE_NAME, EFFECT, DURATION, VALUE))

struct VNIllustData {
    enum class kTYPE { Illust, CutScene, Video };
    // clang-format off
    enum class kEFFECT {
        None, FadeOut, FadeIn, FadeInOut, FadeOutIn,
        Tilt = 7, ZoomIn, ZoomOut, ZoomIn3Step, ZoomOut3Step, ExtremeZoomIn, TurnOn, TurnOff, RotateBottomToRight,
        AppearLeft = 17, AppearRight
    };
    // clang-format on

    kTYPE TYPE{};
    std::string IMAGE_NAME;
    kEFFECT EFFECT{};
    float DURATION = 0;
    int POS_X = 0;
    int POS_Y = 0;
    float VALUE = 0; ///< The scale of a zoom; 0 for the effect's own.
};
BOOST_DESCRIBE_STRUCT(VNIllustData, (), (TYPE, IMAGE_NAME, EFFECT, DURATION, POS_X, POS_Y, VALUE))

struct VNCharacterData {
    enum class kEFFECT { None, FadeOut, FadeIn, ZoomIn = 8, ZoomOut };
    enum class kPOSITION { Center, Left, Right };

    // What the numbers of the pictures mean to an artist. The fields hold plain numbers.
    // clang-format off
    enum class kPART { BODY, FACE, MOUTH };
    enum class kFACE {
        Default, Smile, Ignore, Amaze, Happy, Angry, Shy, Sad, Battle, Special, Scared, Pain, Close,
        Defalut_eyeroll = 91
    };
    enum class kBODY { Idle };
    enum class kMOUTH { Mouth1, NoTalking, Mouth2 };
    enum class kPOSE {
        Defaults, Yes, Amaze, Sigh, Dislike, Laugh, Joke, Dazed, Puzzled, Shrug, Pinch, Confident, Relieved, Embress,
        Offend, Spleen, Yawn
    };
    // clang-format on

    int CODE = 0;
    int BODY = 0;
    int FACE = 0;
    bool MOUTH = false; ///< True turns the mouth frames off.
    int EMOTION = 0;
    kEFFECT EFFECT{};
    kPOSITION POSITION{};
    float DURATION = 0;
};
BOOST_DESCRIBE_STRUCT(VNCharacterData, (), (CODE, BODY, FACE, MOUTH, EMOTION, EFFECT, POSITION, DURATION))

/// A line of dialogue, in every language.
struct VNScriptData {
    enum class kTYPE { CenterTalkBox, BottomTalkBox, NoneTalkBox };

    /// The column of a language, by its name, such as "Korean". `ENGLISH` for a language that has none.
    [[nodiscard]] std::string& Column(std::string_view language);
    [[nodiscard]] const std::string& Column(std::string_view language) const;

    float SPEED = 0;     ///< A factor on the typing speed; 0 stands for 1.
    int SELECT_TYPE = 0; ///< The branch tag: 0 on the main line, else that of one option of a choice.
    int NAME_CODE = 0;   ///< The text code of the speaker's name; 0 for narration.
    int FACE_CHIP = 0;
    std::string KOREAN, ENGLISH, RUSSIAN, SPANISH, JAPANESE, GERMAN, FRENCH, INDONESIAN, ITALIAN, PORTUGUESE,
        CHINESESIMPLIFIED, CHINESETRADITIONAL, MALAY;
    bool AUTO = false; ///< A tap cannot cut the typing short.
    kTYPE TYPE{};
};
BOOST_DESCRIBE_STRUCT(VNScriptData, (),
                      (SPEED, SELECT_TYPE, NAME_CODE, FACE_CHIP, KOREAN, ENGLISH, RUSSIAN, SPANISH, JAPANESE, GERMAN,
                       FRENCH, INDONESIAN, ITALIAN, PORTUGUESE, CHINESESIMPLIFIED, CHINESETRADITIONAL, MALAY, AUTO,
                       TYPE))

/// A group other than 0 makes the record a choice point.
struct VNStorySelectData {
    int GROUP_CODE = 0;
    float TIME_LIMIT = 0;
};
BOOST_DESCRIBE_STRUCT(VNStorySelectData, (), (GROUP_CODE, TIME_LIMIT))

/// A group other than 0 makes the record a prompt: a picture with regions to tap.
struct VNStoryInferenceData {
    int GROUP_CODE = 0;
    std::string IMAGE_NAME;
    float TIME_LIMIT = 0;
};
BOOST_DESCRIBE_STRUCT(VNStoryInferenceData, (), (GROUP_CODE, IMAGE_NAME, TIME_LIMIT))

struct VNRewardData {
    [[nodiscard]] bool IsEmpty() const { return ITEM_CODE == 0 || QTY == 0; }

    int TYPE = 0;
    int ITEM_CODE = 0;
    int QTY = 0;
};
BOOST_DESCRIBE_STRUCT(VNRewardData, (), (TYPE, ITEM_CODE, QTY))

/// One step of an episode.
struct VNStoryData {
    enum class kESCAPE { None, Prologue, Failure };

    [[nodiscard]] int BranchTag() const { return SCRIPT.SELECT_TYPE; }
    [[nodiscard]] bool IsChoicePoint() const { return SELECT.GROUP_CODE != 0; }
    [[nodiscard]] bool IsPrompt() const { return INFERENCE.GROUP_CODE != 0; }

    int INDEX = 0; ///< From 1. Play steps from one INDEX to the next, whatever the order in the file.
    VNSoundData SOUND;
    int VIB = 0;
    VNBackgroundData BG;
    std::vector<VNIllustData> ILLUST;
    VNScriptData SCRIPT;
    VNScreenData SCREEN_EFFECT;
    VNStorySelectData SELECT;
    std::vector<VNCharacterData> CHARACTER;
    VNStoryInferenceData INFERENCE;
    VNRewardData REWARD;
    kESCAPE ESCAPE{}; ///< The exit mark: the next advance ends the episode.
};
BOOST_DESCRIBE_STRUCT(VNStoryData, (),
                      (INDEX, SOUND, VIB, BG, ILLUST, SCRIPT, SCREEN_EFFECT, SELECT, CHARACTER, INFERENCE, REWARD,
                       ESCAPE))

} // namespace Quillmoor
