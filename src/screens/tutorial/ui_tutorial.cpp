/*
 * Walks through the rows of the tutorial table, one per touch. ShowNextRow opens the row's pane,
 * places the talk box and lifts the control at the target position above the tutorial; EndRow
 * undoes the lift and closes the room screen. After the last row, or on a skip, Finish sends the
 * clear request and closes the layer from its callback. DisposeObject then shows the lobby.
 */
#include "screens/tutorial/ui_tutorial.h"

#include "base/log.h"
#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/enum_extension.h"
#include "platform/scene/camera.h"
#include "platform/scene/register.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "screens/common/ui_touch_ignore.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/lobby/ui_lobby_nav.h"
#include "screens/room/ui_room_info.h"

#include <cmath>

using namespace Quillmoor;

REGISTER_COMPONENT(UITutorial);

namespace {

/// Children of a node with this name are scenery, and are lifted only when nothing else is hit.
constexpr std::string_view kSceneryParent = "SideShow";

const std::vector<TutorialData>& Rows() {
    return TableManager::Instance().GetTutorialDatas();
}

/// A position of the row, on this screen. None for 0, 0.
template <class Position>
std::optional<Vec2> Locate(const Position& position, const TutorialData& row) {
    Vec2 point(static_cast<float>(position.X), static_cast<float>(position.Y));
    if (point == Vec2())
        return {};
    if (const Camera* camera = Camera::Main(); camera && row.IS_RATIO) {
        // With a stage height of 1480 and a game screen of 1280, the difference of 200 moves y by
        // 100 away from the middle: 300 becomes 400, and -300 becomes -400.
        const float height = camera->Stage().Size().y / camera->PixelScale();
        point.y += std::copysign((height - GameManager::Instance().GameScreenSize().y) / 2, point.y);
    }
    return point;
}

} // namespace

void UITutorial::Initialization() {
    QLayer::Initialization();
    if (Rows().empty()) {
        Log::ErrorOnce("The table TUTORIAL has no rows");
        m_ObjectOfTalkBox->SetActive(false);
    } else {
        ShowNextRow();
    }
}

void UITutorial::DisposeObject() {
    // Needed for a close that came without a touch, such as CatchUp, when a control may still be
    // lifted.
    EndRow();
    GameManager::Instance().Show<UILobby>();
}

void UITutorial::OnTouchTutorial() {
    // m_Index is already one past the row on show. With three rows it is 3 while the last is up,
    // so the next touch finishes. An empty table finishes at the first touch.
    if (m_Index >= Rows().size())
        return Finish();
    EndRow();
    ShowNextRow();
}

void UITutorial::OnTouchSkip() {
    EndRow();
    Finish();
}

void UITutorial::ShowNextRow() {
    const TutorialData& row = Rows()[m_Index++];
    // The pane must be up before FindControl casts its ray, which would otherwise meet the
    // controls of another pane.
    ShowPane(row);

    const auto talkBox = Locate(row.TALK_BOX, row);
    m_ObjectOfTalkBox->SetActive(talkBox.has_value());
    if (talkBox) {
        m_ObjectOfTalkBox->SetPosition(*talkBox);
        m_LabelOfTalkbox->SetText(BundleText(row.STRING_INDEX));
    }

    const auto target = Locate(row.TARGET_POS, row);
    if (Node* control = target ? FindControl(*target) : nullptr)
        m_ObjectTarget.emplace(*control, GetNode());
}

void UITutorial::ShowPane(const TutorialData& row) {
    using enum UILobbyNav::kNOTIFY;
    switch (row.TYPE) {
    case TutorialData::kTYPE::Lobby: return UILobbyNav::Navigate(ShowLobby);
    case TutorialData::kTYPE::Closet: return UILobbyNav::Navigate(ShowCloset);
    case TutorialData::kTYPE::Room: return UILobbyNav::Navigate(ShowRoom);
    case TutorialData::kTYPE::Mission: return UILobbyNav::Navigate(ShowMission);
    case TutorialData::kTYPE::Diary: return UILobbyNav::Navigate(ShowDiary);
    case TutorialData::kTYPE::Gift: UILobbyNav::Navigate(ShowRoom); return OpenRoom();
    }
}

void UITutorial::OpenRoom() {
    const CharacterData* host = TableManager::Instance().GetCharacterData(static_cast<int>(kCHARACTER::Char2));
    if (!host)
        return Log::ErrorOnce("The table CHARACTER lacks the tutorial's companion");
    UIRoomInfo::Open(*host);
    // Set only once the screen has been opened, so that EndRow does not pop it without need.
    m_HasOpenedRoom = true;
}

// Turns the point from the tutorial's space into a screen point and looks at what lies under it,
// passing over the tutorial itself and anything inside a UITouchIgnore. The first box collider
// outside kSceneryParent wins. Without one, the last hit that was not passed over is used, or null
// if there was none.
Node* UITutorial::FindControl(Vec2 point) const {
    const Camera* camera = Camera::Main();
    if (!camera)
        return nullptr;
    const Vec2 screenPoint = camera->WorldToScreenPoint(GetNode().LocalToWorld().Apply(point));
    Node* candidate = nullptr;
    for (const Collider* hit : Canvas::Current().RaycastAll(screenPoint)) {
        Node& node = hit->GetNode();
        if (node.GetInParents<UITutorial>() || node.GetInParents<UITouchIgnore>())
            continue;
        candidate = &node;
        if (node.Get<BoxCollider>() && node.Parent()->Name() != kSceneryParent)
            break;
    }
    return candidate;
}

void UITutorial::EndRow() {
    // The exchange empties the member first, so a second call, as when the layer closes after a
    // skip, does nothing.
    if (const auto lifted = std::exchange(m_ObjectTarget, std::nullopt))
        lifted->Lower();
    if (std::exchange(m_HasOpenedRoom, false))
        GameManager::Instance().Pop<UIRoomInfo>();
}

void UITutorial::Notify(Enum value) {
    const UserData* player = DataManager::Instance().UserData();
    // Closes without a clear request, since a nonzero TUTORIAL is already in the player's data.
    if (EnumExtension::Parse<kNOTIFY>(value) == kNOTIFY::CatchUp && player && player->TUTORIAL != 0)
        Close();
}

void UITutorial::Finish() {
    NetworkManager::Instance().ReqTutorialClear(Tied([this] { Close(); }));
}
