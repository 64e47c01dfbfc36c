/*
 * Turns one layer into four different questions. Open pushes it and sends the question, whose
 * handler sets the text and picture through Ask and adds the answers through AddButton. The
 * answers collect in m_List until disposal. Each answer decides for itself when the pop-up closes:
 * at once, or only after a video or the server's reply.
 */
#include "screens/popup/ui_character_popup.h"

#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "framework/popups/popup_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/enum_extension.h"
#include "framework/util/util_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/texture_widget.h"
#include "screens/common/cells.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/lobby/ui_lobby_nav.h"
#include "screens/popup/ui_custom_button.h"
#include "screens/shop/ui_shop.h"
#include "services/rewarded_video.h"
#include "story/choices/ui_select.h"
#include "story/story_manager.h"

using namespace Quillmoor;
using enum SpriteManager::kBUTTON;

REGISTER_COMPONENT(UICharacterPopup);

// What Ask needs to dress the pop-up. A default one keeps the template's text and shows character
// 0 unflipped.
struct UICharacterPopup::Question {
    /// None keeps the template's text.
    std::optional<int> textCode;
    int character = 0;
    Flip flip = Flip::None;
};

// What AddButton needs for one button. The captions that come from PopupManager are built-in
// texts, so they set isBundle to false.
struct UICharacterPopup::Answer {
    SpriteManager::kBUTTON kind;
    int textCode;
    bool isBundle = true;
};

namespace {

constexpr int kTextToCloset = 1038;
constexpr int kTextGoAnyway = 1039;
constexpr int kTextStayGuest = 1524;
constexpr int kTextOtherSignIn = 1525;
constexpr int kTextNoReview = 1527;
constexpr int kTextHintVideo = 1574;
constexpr int kTextToShop = 1575;

/// The place of the player's next episode among the critical scenes.
std::optional<std::size_t> NextCriticalNumber() {
    const DirectionData* next = StoryManager::GetNextDirectionData();
    const auto scenes = StoryManager::GetDirectionDatas(DirectionData::kTYPE::Critical, false);
    // The null check sits in the loop condition, so without a next episode the loop ends before
    // reading it. The result counts from zero: a match on the third critical scene gives 2.
    for (std::size_t i = 0; next && i < scenes.size(); ++i) {
        if (scenes[i]->SCENE_NUMBER.CURRENT == next->SCENE_NUMBER.CURRENT)
            return i;
    }
    return std::nullopt;
}

} // namespace

// The push comes first because the notification is addressed to the layer by its type.
void UICharacterPopup::Open(kNOTIFY question) {
    GameManager::Instance().Push<UICharacterPopup>(Constants::kTEMPLATE_UI_POPUP_CHARACTER);
    GameManager::Instance().Notify<UICharacterPopup>(question);
}

void UICharacterPopup::Initialization() {
    QLayer::Initialization();
    // The pool has to exist before a question adds its first button.
    PoolManager::Instance().Create<UICustomButton>(Constants::kTEMPLATE_UI_POPUP_CUSTOM_BUTTON, 1);
}

void UICharacterPopup::Notify(Enum value) {
    switch (EnumExtension::Parse<kNOTIFY>(value)) {
    case kNOTIFY::Critical: WarnOfCriticalEpisode(); break;
    case kNOTIFY::GuestSignIn: OfferGuestSignIn(); break;
    case kNOTIFY::Review: AskForReview(); break;
    case kNOTIFY::Hint: OfferHint(); break;
    }
    // Laid out once, after the handler has added all its buttons. Nothing here removes the buttons
    // of an earlier question, which is why a pop-up takes only one.
    m_Grid->Reposition();
}

void UICharacterPopup::OnEscapeEvent() {
    PlayCancel();
    Close();
}

void UICharacterPopup::DisposeObject() {
    // The buttons are let go before the layer itself, while the list still refers to them.
    GameManager::DisposeObjectList(m_List);
    QLayer::DisposeObject();
}

void UICharacterPopup::WarnOfCriticalEpisode() {
    constexpr Question kWarnings[]{
        {.textCode = 1516, .character = 3}, {.textCode = 1517, .character = 4}, {.textCode = 1518, .character = 2}};
    // The place picks the warning: 0 gives text 1516 with character 3, and 2 gives text 1518 with
    // character 2. A place of 3 or more, or no match at all, falls back to the default question.
    const auto number = NextCriticalNumber();
    Ask(number && *number < std::size(kWarnings) ? kWarnings[*number] : Question{});
    AddButton({Purple, kTextToCloset}, [this] {
        Close();
        UILobbyNav::Navigate(UILobbyNav::kNOTIFY::ShowCloset);
    });
    AddButton({BigDisable, kTextGoAnyway}, [this] {
        GameManager::Instance().Notify<UILobby>(UILobby::kNOTIFY::EnterStory);
        Close();
    });
}

void UICharacterPopup::OfferGuestSignIn() {
    Ask({.textCode = 1523, .character = 8, .flip = Flip::Horizontal});
    AddButton({Purple, kTextStayGuest}, [this] {
        // The request is given no callback, so the pop-up closes without waiting for the sign-in.
        NetworkManager::Instance().ReqSignIn(SettingData::kLOGIN_TYPE::Guest);
        Close();
    });
    AddButton({BigDisable, kTextOtherSignIn}, [this] { Close(); });
}

void UICharacterPopup::AskForReview() {
    Ask({.textCode = 1526, .character = 2});
    AddButton({.kind = Purple, .textCode = PopupManager::Instance().GetBtnConfirmTextCode(), .isBundle = false},
              [this] { OpenStorePage(); });
    AddButton({BigDisable, kTextNoReview}, [this] { Close(); });
}

void UICharacterPopup::OfferHint() {
    Ask({.textCode = 1573, .character = 8, .flip = Flip::Horizontal});
    AddButton({Purple, kTextHintVideo}, [this] { WatchHintVideo(); });
    AddButton({Purple, kTextToShop}, [this] {
        UIShop::Open(UIShop::kNOTIFY::ShowPackage);
        Close();
    });
    AddButton({.kind = BigDisable, .textCode = PopupManager::Instance().GetBtnCancelTextCode(), .isBundle = false},
              [this] { Close(); });
}

// The review is reported from the callback handed to OpenURL, and the pop-up closes only from the
// callback of that report. Without server data there is no address, so nothing opens and the
// question stays up for its other answer.
void UICharacterPopup::OpenStorePage() {
    const Action onReturn = Tied([this] { NetworkManager::Instance().ReqReview(Tied([this] { Close(); })); });
    if (const ServerData* server = DataManager::Instance().ServerData())
        UtilManager::Instance().OpenURL(server->URL, onReturn);
}

void UICharacterPopup::WatchHintVideo() {
    // Showing the hint and closing both wait for the video's callback, so until it runs the player
    // can still choose another answer.
    const Action onPaid = Tied([this] {
        GameManager::Instance().Notify<UISelect>(UISelect::kNOTIFY::ShowHint);
        Close();
    });
    WatchRewardedVideo(MusicDuringVideo::Pauses, onPaid);
}

void UICharacterPopup::Ask(const Question& question) {
    if (question.textCode)
        m_Label->SetText(BundleText(*question.textCode));
    SpriteManager::Instance().UpdateCharacterBody(*m_Texture, question.character);
    // Set for each question, Flip::None included, so the template's own flip does not matter.
    m_Texture->SetFlip(question.flip);
}

void UICharacterPopup::AddButton(const Answer& answer, const Action& callback) {
    AddCell<UICustomButton>(m_List, m_Grid->GetNode(), [&](UICustomButton& button) {
        // Tied is applied here once for all answers, so the handlers above can pass plain lambdas.
        button.UpdateUI(answer.kind, answer.textCode, answer.isBundle, Tied(callback));
    });
}
