#pragma once

#include "data/records/table_rows.h"
#include "data/records/user_data.h"
#include "framework/objects/singleton.h"
#include "story/episode/ending_kind.h"

class Sprite;
class Texture;
class TextureWidget;

/// The one place that knows how the game's art is named. It is handed a widget and a code, loads the atlas or picture
/// and shows it there. Unless a comment says otherwise, the widget also takes the size of the art.
class SpriteManager final : public Quillmoor::SingletonObject<SpriteManager> {
public:
    enum class kATLAS { Emotion, Ending };
    enum class kBUTTON { Disable, Enable, BigEnable, BigDisable, Purple };

    static constexpr std::string_view kCOMMON_ATLAST_NAME = "Common32";
    static constexpr std::string_view kITEM_ATLAS_NAME = "Item";
    static constexpr std::string_view kFACE_CHIP_ATLAS_NAME = "FaceChip";
    static constexpr std::string_view kSHOP_ATLAS_NAME = "Shop";
    static constexpr std::string_view kDIARY_ATLAS_NAME = "Diary";

    void UpdateAtlas(Sprite& sprite, std::string_view atlasName) const;
    /// Shrinks the sprite, in proportion, into a square. It never enlarges.
    void UpdateMaxSize(Sprite& sprite, int size) const;
    /// Scales the sprite, in proportion, to that width.
    void UpdateMaxHorizontalSize(Sprite& sprite, int size) const;

    // Sprites of the downloaded atlases.

    /// For both, a `size` other than 0 is then given to `UpdateMaxSize`.
    void UpdateItem(Sprite& sprite, int itemCode, bool isMakePixelPerfect = false, int size = 0) const;
    void UpdateCommon(Sprite& sprite, std::string spriteName, bool isMakePixelPerfect = false, int size = 0) const;
    void UpdateFaceChip(Sprite& sprite, int characterIndex) const;
    void UpdateDiaryThumbnail(Sprite& sprite, int characterIndex) const;
    void UpdateDiaryIllust(Sprite& sprite, int characterIndex, bool isClear, bool isPixelPerfect) const;
    void UpdateDiaryNightIllust(Sprite& sprite, int illustNum, int characterIndex) const;
    /// Keeps the size. Number 0 leaves the sprite as it is.
    void UpdateDiaryCutSceneIllust(Sprite& sprite, int cutsceneNum, bool isClear) const;
    void UpdateEndingStatus(Sprite& sprite, EndingKind type, std::string_view directionFile, bool isPossible) const;
    void UpdateEmotion(const std::vector<Ref<Sprite>>& sprites, int emotion) const;
    void UpdateShopIcon(Sprite& sprite, int index, bool isLocalization) const;
    void UpdateLobbyPackageIcon(Sprite& sprite, int index) const;

    // Sprites of the atlas that the template gave the widget.

    void UpdateRoomFace(Sprite& sprite, int code) const;
    void UpdateFavorEffectFace(Sprite& sprite, int code) const;
    void UpdateDiaryTab(Sprite& sprite, int characterIndex, bool isActive) const;
    /// Whether the critical scene of episode `index` lies ahead, was passed or was failed.
    void UpdateCriticalResult(Sprite& sprite, int index) const;
    void UpdateImageFont(Sprite& sprite, int number) const;

    // The same, keeping the size.

    void UpdateRoomGauge(Sprite& sprite, int code) const;
    void UpdateRoomImageBoard(Sprite& sprite, int code) const;
    void UpdateScriptLog(Sprite& sprite, int nameCode) const;
    void UpdateButton(Sprite& sprite, kBUTTON button) const;
    void UpdateTutorialSprite(Sprite& sprite, MouseData::kDIRECTION direction) const;
    /// Steps to the next of three icons.
    void UpdateNetworkProgress(Sprite& sprite) const;

    // Textures.

    void UpdateCharacterBody(TextureWidget& texture, int characterIndex) const;
    /// Keeps the size.
    void UpdateMissionLocation(TextureWidget& texture, std::string_view imageName, int width = 0, int height = 0) const;
    void UpdateCostumeTexture(TextureWidget& texture, int costumeIndex) const;
    void UpdateCostumePreviewTexture(TextureWidget& texture, int costumeIndex) const;
    /// The character's ending picture.
    void UpdateIllustTexture(TextureWidget& texture, int characterIndex) const;
    /// The picture of the character's `REPLAY` entry of that number, from 0.
    void UpdateSpecialIllustTexture(TextureWidget& texture, int characterIndex, int specialNumber) const;
    /// Turns the widget on its side.
    void UpdatePuzzleIllustTexture(TextureWidget& texture) const;
    /// Keeps the size.
    void UpdateLogoTexture(TextureWidget& texture) const;
    [[nodiscard]] std::shared_ptr<Texture> GetShareTexture(UserShareData::kTYPE type, int index) const;
};
