/*
 * Turns game codes into art names and puts the named art on a widget. A sprite method that chooses
 * its atlas calls `UpdateAtlas` first and then sets the name, either directly or through a helper
 * that also sizes the widget. The methods that skip the atlas step rely on the one the widget
 * already has. Texture methods build a bundle path in `LoadTexture`, apart from the logo, which is
 * read as a resource. Nothing is remembered here: the current atlas and icon are read back from
 * the sprite itself.
 */
#include "story/art/sprite_manager.h"

#include "data/data_manager.h"
#include "data/table_manager.h"
#include "framework/text/localization_settings.h"
#include "framework/util/util_manager.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture_widget.h"
#include "story/story_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Quillmoor;

namespace {

// The name has to be set first, since the size is taken from the art that the sprite shows at that
// moment.
void ShowAtOwnSize(Sprite& sprite, std::string name) {
    sprite.SetSpriteName(std::move(name));
    sprite.MakePixelPerfect();
}

// The order counts: `UpdateMaxSize` works from the sprite's present width and height, so the art's
// own size must be in place before the limit is applied. Without `isMakePixelPerfect`, the size
// that the widget already had is the one that gets limited.
void ShowFitted(Sprite& sprite, std::string name, bool isMakePixelPerfect, int size) {
    sprite.SetSpriteName(std::move(name));
    if (isMakePixelPerfect)
        sprite.MakePixelPerfect();
    if (size != 0)
        SpriteManager::Instance().UpdateMaxSize(sprite, size);
}

std::string_view OpenOrClose(bool isOpen) {
    return isOpen ? "OPEN" : "CLOSE";
}

std::string_view OnOrOff(bool isOn) {
    return isOn ? "ON" : "OFF";
}

/// Every bundle keeps its pictures in the folder of its own name.
std::shared_ptr<Texture> LoadTexture(kBUNDLE bundle, std::string_view name) {
    // `Puzzle` in the `Illust` bundle becomes `Textures/Illust/Puzzle`. The extension is passed
    // separately and is not part of the logged path.
    const std::string path = Format("Textures/{0}/{1}", EnumName(bundle), name);
    auto texture = ResourceManager::Instance().LoadBundle<Texture>(bundle, path, ".png");
    // A missing picture is logged, but the null still goes back to the caller, so the widget
    // methods hand it on to `SetTexture`.
    if (!texture)
        Log::ErrorOnce("The picture {0} is missing", path);
    return texture;
}

void ShowAtOwnSize(TextureWidget& texture, kBUNDLE bundle, std::string_view name) {
    texture.SetTexture(LoadTexture(bundle, name));
    texture.MakePixelPerfect();
}

// Several critical rows can share one scene number, so the result is gathered over all of them:
// one cleared row is enough for cleared, and one successful row is enough for passed. With two
// rows, one cleared without success and one not yet played, the flag is `flag_x`.
std::string_view CriticalFlag(const DirectionData& episode) {
    const DataManager& data = DataManager::Instance();
    bool isCleared = false, isPassed = false;
    for (const DirectionData* row : StoryManager::GetDirectionDatas(DirectionData::kTYPE::Critical, true)) {
        if (row->SCENE_NUMBER.CURRENT == episode.SCENE_NUMBER.CURRENT) {
            isCleared |= data.IsClearStory(row->INDEX);
            isPassed |= data.IsSuccessCritical(row->INDEX);
        }
    }
    // This is asked before success, so a scene without a cleared row shows `flag_what` whatever
    // `isPassed` says.
    if (!isCleared)
        return "flag_what";
    return isPassed ? "flag_check" : "flag_x";
}

} // namespace

void SpriteManager::UpdateAtlas(Sprite& sprite, std::string_view atlasName) const {
    // Widgets are updated again and again, and this spares a bundle load when the atlas is already
    // right. The match is by name, so an atlas asset must carry the name it is requested by, or it
    // is loaded on each call.
    if (sprite.GetAtlas() && sprite.GetAtlas()->Name() == atlasName)
        return;
    const std::string path = Format("Atlas/{0}", atlasName);
    sprite.SetAtlas(ResourceManager::Instance().LoadBundle<Atlas>(kBUNDLE::Atlas, path, ".asset"));
}

void SpriteManager::UpdateMaxSize(Sprite& sprite, int size) const {
    const Vec2 fitted = UtilManager::Instance().FixedToMaxSize(size, size, static_cast<int>(sprite.Width()),
                                                               static_cast<int>(sprite.Height()));
    // Fractions are cut off, not rounded, so a fitted side of 63.8 becomes 63 and cannot be
    // rounded up past the limit.
    sprite.SetSize({std::trunc(fitted.x), std::trunc(fitted.y)});
}

// Unlike `UpdateMaxSize`, this also enlarges. A sprite of 100 by 33 given width 50 becomes 50 by
// 16, the 16.5 being cut. A sprite without width is left alone, as the ratio would divide by zero.
void SpriteManager::UpdateMaxHorizontalSize(Sprite& sprite, int size) const {
    const auto width = static_cast<float>(size);
    if (sprite.Width() > 0)
        sprite.SetSize({width, std::trunc(sprite.Height() * width / sprite.Width())});
}

// The sprite is named by the bare item code. With the default arguments only the picture changes
// and the widget keeps its size.
void SpriteManager::UpdateItem(Sprite& sprite, int itemCode, bool isMakePixelPerfect, int size) const {
    UpdateAtlas(sprite, kITEM_ATLAS_NAME);
    ShowFitted(sprite, std::to_string(itemCode), isMakePixelPerfect, size);
}

void SpriteManager::UpdateCommon(Sprite& sprite, std::string spriteName, bool isMakePixelPerfect, int size) const {
    UpdateAtlas(sprite, kCOMMON_ATLAST_NAME);
    ShowFitted(sprite, std::move(spriteName), isMakePixelPerfect, size);
}

void SpriteManager::UpdateFaceChip(Sprite& sprite, int characterIndex) const {
    UpdateAtlas(sprite, kFACE_CHIP_ATLAS_NAME);
    ShowAtOwnSize(sprite, std::to_string(characterIndex));
}

void SpriteManager::UpdateDiaryThumbnail(Sprite& sprite, int characterIndex) const {
    UpdateAtlas(sprite, kDIARY_ATLAS_NAME);
    ShowAtOwnSize(sprite, Format("DIARY_PROFILE_{0}", characterIndex));
}

// The final 0 means no size limit, so `isPixelPerfect` alone decides whether the widget is
// resized. Character 3, once cleared, shows `DIARY_3_OPEN`.
void SpriteManager::UpdateDiaryIllust(Sprite& sprite, int characterIndex, bool isClear, bool isPixelPerfect) const {
    UpdateAtlas(sprite, kDIARY_ATLAS_NAME);
    ShowFitted(sprite, Format("DIARY_{0}_{1}", characterIndex, OpenOrClose(isClear)), isPixelPerfect, 0);
}

// The clear state is looked up here and not passed in. Mind the order of the numbers: the lookup
// takes the character first, while the name starts with the picture, so picture 2 of character 5
// is `NIGHT2_5_OPEN` when cleared.
void SpriteManager::UpdateDiaryNightIllust(Sprite& sprite, int illustNum, int characterIndex) const {
    const bool isClear = StoryManager::IsClearNightStory(characterIndex, illustNum);
    UpdateAtlas(sprite, kDIARY_ATLAS_NAME);
    ShowAtOwnSize(sprite, Format("NIGHT{0}_{1}_{2}", illustNum, characterIndex, OpenOrClose(isClear)));
}

void SpriteManager::UpdateDiaryCutSceneIllust(Sprite& sprite, int cutsceneNum, bool isClear) const {
    if (cutsceneNum == 0)
        return;
    UpdateAtlas(sprite, kDIARY_ATLAS_NAME);
    sprite.SetSpriteName(Format("CUT_{0}_{1}", cutsceneNum, OpenOrClose(isClear)));
}

// The picture is named after the direction file, so each file shown here needs both an `_ON` and
// an `_OFF` sprite in the `Ending` atlas.
void SpriteManager::UpdateEndingStatus(Sprite& sprite, EndingKind, std::string_view directionFile,
                                       bool isPossible) const {
    UpdateAtlas(sprite, EnumName(kATLAS::Ending));
    ShowAtOwnSize(sprite, Format("{0}_{1}", directionFile, OnOrOff(isPossible)));
}

void SpriteManager::UpdateEmotion(const std::vector<Ref<Sprite>>& sprites, int emotion) const {
    // The place in the list decides the part shown, counting from 1: emotion 4 on three sprites
    // gives `Emotion4_1`, `Emotion4_2` and `Emotion4_3`. Each entry is dereferenced, so none may
    // be null.
    for (int number = 1; Sprite * sprite : sprites) {
        UpdateAtlas(*sprite, EnumName(kATLAS::Emotion));
        ShowAtOwnSize(*sprite, Format("Emotion{0}_{1}", emotion, number++));
    }
}

void SpriteManager::UpdateShopIcon(Sprite& sprite, int index, bool isLocalization) const {
    // A localized icon keeps its index as its name and differs only in the atlas, whose name ends
    // in the current language. After a language change the names no longer match, so the next call
    // loads the other atlas.
    if (isLocalization)
        UpdateAtlas(sprite, Format("{0}_{1}", kSHOP_ATLAS_NAME, LocalizationSettings::Instance().GetCurrentLanguage()));
    else
        UpdateAtlas(sprite, kSHOP_ATLAS_NAME);
    ShowAtOwnSize(sprite, std::to_string(index));
}

void SpriteManager::UpdateLobbyPackageIcon(Sprite& sprite, int index) const {
    UpdateAtlas(sprite, kSHOP_ATLAS_NAME);
    ShowAtOwnSize(sprite, Format("Lobby_{0}", index));
}

void SpriteManager::UpdateRoomFace(Sprite& sprite, int code) const {
    ShowAtOwnSize(sprite, Format("MAP_FACE_{0}", code));
}

void SpriteManager::UpdateFavorEffectFace(Sprite& sprite, int code) const {
    ShowAtOwnSize(sprite, Format("MAP_FACE_circle_{0}", code));
}

// The character number is padded to two digits here, unlike in the other diary names: character 3
// gives `DIARY_TAB_03_ON` when active.
void SpriteManager::UpdateDiaryTab(Sprite& sprite, int characterIndex, bool isActive) const {
    ShowAtOwnSize(sprite, Format("DIARY_TAB_{0:00}_{1}", characterIndex, OnOrOff(isActive)));
}

// An unknown index is logged and the sprite keeps the flag it had.
void SpriteManager::UpdateCriticalResult(Sprite& sprite, int index) const {
    if (const DirectionData* episode = StoryManager::GetDirectionData(index))
        ShowAtOwnSize(sprite, std::string(CriticalFlag(*episode)));
    else
        Log::ErrorOnce("There is no critical episode {0}", index);
}

void SpriteManager::UpdateImageFont(Sprite& sprite, int number) const {
    ShowAtOwnSize(sprite, Format("imagefont_{0}", number));
}

void SpriteManager::UpdateRoomGauge(Sprite& sprite, int code) const {
    sprite.SetSpriteName(Format("MAP_GAUGE_FILL_{0}", code));
}

void SpriteManager::UpdateRoomImageBoard(Sprite& sprite, int code) const {
    sprite.SetSpriteName(Format("image_board_{0}", code));
}

void SpriteManager::UpdateScriptLog(Sprite& sprite, int nameCode) const {
    sprite.SetSpriteName(nameCode != 0 ? "log_box_1" : "log_box_2");
}

// The big and the normal buttons share their pictures. Only the name is set, so any difference in
// size has to come from the widget.
void SpriteManager::UpdateButton(Sprite& sprite, kBUTTON button) const {
    switch (button) {
    case kBUTTON::Enable:
    case kBUTTON::BigEnable: return sprite.SetSpriteName("bt_red");
    case kBUTTON::Disable:
    case kBUTTON::BigDisable: return sprite.SetSpriteName("bt_gray");
    case kBUTTON::Purple: return sprite.SetSpriteName("bt_purple");
    }
}

void SpriteManager::UpdateTutorialSprite(Sprite& sprite, MouseData::kDIRECTION direction) const {
    switch (direction) {
    case MouseData::kDIRECTION::Left: return sprite.SetSpriteName("tutorial_01");
    case MouseData::kDIRECTION::Right: return sprite.SetSpriteName("tutorial_02");
    default: return sprite.SetSpriteName("");
    }
}

// The sprite's current name serves as the position in the cycle, and after the last icon it
// returns to the first. A sprite that shows none of the three is left as it is, so the widget must
// start with one of them.
void SpriteManager::UpdateNetworkProgress(Sprite& sprite) const {
    constexpr std::array kIcons{"icon_config_bgm", "icon_config_language", "icon_config_push"};
    if (auto icon = std::ranges::find(kIcons, sprite.SpriteName()); icon != kIcons.end())
        sprite.SetSpriteName(++icon == kIcons.end() ? kIcons.front() : *icon);
}

void SpriteManager::UpdateCharacterBody(TextureWidget& texture, int characterIndex) const {
    ShowAtOwnSize(texture, kBUNDLE::Character, Format("Char_{0}/body_0", characterIndex));
}

void SpriteManager::UpdateMissionLocation(TextureWidget& texture, std::string_view imageName, int, int) const {
    texture.SetTexture(LoadTexture(kBUNDLE::Mission, imageName));
}

void SpriteManager::UpdateCostumeTexture(TextureWidget& texture, int costumeIndex) const {
    ShowAtOwnSize(texture, kBUNDLE::LobbyCharacter, std::to_string(costumeIndex));
}

void SpriteManager::UpdateCostumePreviewTexture(TextureWidget& texture, int costumeIndex) const {
    ShowAtOwnSize(texture, kBUNDLE::Closet, Format("pop_{0}", costumeIndex));
}

// A character whose `REPLAY` list is empty has no entry 0, so the call logs that and leaves the
// widget unchanged.
void SpriteManager::UpdateIllustTexture(TextureWidget& texture, int characterIndex) const {
    UpdateSpecialIllustTexture(texture, characterIndex, 0);
}

void SpriteManager::UpdateSpecialIllustTexture(TextureWidget& texture, int characterIndex, int specialNumber) const {
    const CharacterData* character = TableManager::Instance().GetCharacterData(characterIndex);
    // Valid numbers run from 0 to one below the count, so three entries allow 0 to 2. Returning
    // here keeps the earlier picture and rotation.
    if (!character || specialNumber < 0 || specialNumber >= std::ssize(character->REPLAY))
        return Log::ErrorOnce("Character {0} has no picture {1}", characterIndex, specialNumber);
    ShowAtOwnSize(texture, kBUNDLE::Illust, character->REPLAY[specialNumber].IMAGE_NAME);
    // The widget may have been turned by `UpdatePuzzleIllustTexture`, and without this reset an
    // upright picture would lie on its side.
    texture.GetNode().SetRotation({0, 0, 0});
}

void SpriteManager::UpdatePuzzleIllustTexture(TextureWidget& texture) const {
    ShowAtOwnSize(texture, kBUNDLE::Illust, "Puzzle");
    texture.GetNode().SetRotation({0, 0, -90});
}

// Every language other than Korean gets the English logo.
void SpriteManager::UpdateLogoTexture(TextureWidget& texture) const {
    const bool isKorean = LocalizationSettings::Instance().IsCurrentLanguage("Korean");
    texture.SetTexture(ResourceManager::Instance().LoadResource<Texture>(isKorean ? "Textures/Logo/Logo_kr"
                                                                                  : "Textures/Logo/Logo_en"));
}

// Gives back the texture without touching a widget. Pictures go through a table lookup for their
// file name, while clothes use the index itself. The result is null for any other type and also
// when the file is missing, so callers have to check it.
std::shared_ptr<Texture> SpriteManager::GetShareTexture(UserShareData::kTYPE type, int index) const {
    switch (type) {
    case UserShareData::kTYPE::Illust:
        return LoadTexture(kBUNDLE::Share, "Illust/" + TableManager::Instance().GetIllustFileName(index));
    case UserShareData::kTYPE::Clothes: return LoadTexture(kBUNDLE::Share, Format("Clothes/{0}", index));
    default: return nullptr;
    }
}
