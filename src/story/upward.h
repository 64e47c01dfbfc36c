#pragma once

#include <string>

class TextureWidget;

// What story play knows of the screens above it.

class UICharacterPopup;
class UIDiary;
class UIDiaryIllust;
class UIEndingIllust;
class UIFade;
class UIInputName;
class UILobby;
class UILobbyNav;
class UIRoom;
class UIRoomInfo;
class UITopBar;

/// The members of each screen's `kNOTIFY` that are sent from here. They are matched by name.
namespace StorySends {

enum class CharacterPopup { Hint };
enum class Diary { RefreshPuzzle, RefreshCutscene };
enum class Lobby { CheckEpisodeReward };
enum class LobbyNav { ShowLobby, ShowRoom };
enum class Room { UpdateThumbnail };
enum class TopBar { UpdateLobby, UpdateStory };

} // namespace StorySends

/// What `UIEndingIllust` lets the story fill in when an ending has been played.
class EndingPicture {
public:
    /// The ending's `DIRECTION_FILE`.
    virtual void SetStoryName(std::string name) = 0;
    [[nodiscard]] virtual TextureWidget& GetTexture() const = 0;

protected:
    ~EndingPicture() = default;
};
