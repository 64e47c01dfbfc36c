/*
 * Puts an ending, night or puzzle picture on the whole screen. The first two kinds pass an episode
 * index through OfferReplay, which keeps it for OnTouchReplay, while the puzzle has no episode and
 * hides the replay controls. OnTouchView and OnEscapeEvent switch the surrounding controls off and
 * on.
 */
#include "screens/diary/ui_diary_illust.h"

#include "data/sounds.h"
#include "framework/layers/game_manager.h"
#include "framework/text/text_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/texture_widget.h"
#include "screens/common/ui_fade.h"
#include "screens/diary/ui_diary.h"
#include "screens/lobby/ui_lobby.h"
#include "story/art/sprite_manager.h"
#include "story/companions.h"
#include "story/story_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIDiaryIllust);

namespace {

/// The titles of characters 2 to 5 follow one another from this code on.
constexpr int kFirstTitleText = 1562;

} // namespace

void UIDiaryIllust::UpdateUI(int characterIndex, int illustIndex) {
    SpriteManager::Instance().UpdateIllustTexture(*m_Texture, characterIndex);
    // The character's ending episode takes precedence, and illustIndex is used for the replay when
    // there is none.
    const DirectionData* ending = StoryManager::GetEndingDirectionData(characterIndex);
    OfferReplay(characterIndex, ending ? ending->INDEX : illustIndex);
}

void UIDiaryIllust::UpdateSpeicalUI(int characterIndex, int specialNumber, int replayDirectionIndex) {
    SpriteManager::Instance().UpdateSpecialIllustTexture(*m_Texture, characterIndex, specialNumber);
    OfferReplay(characterIndex, replayDirectionIndex);
}

void UIDiaryIllust::UpdatePuzzleUI() {
    SpriteManager::Instance().UpdatePuzzleIllustTexture(*m_Texture);
    m_RootOfReplay->SetActive(false);
}

void UIDiaryIllust::OfferReplay(int characterIndex, int directionIndex) {
    // Place 0 gives text 1562 and place 3 gives 1565. A character without a place leaves the label
    // as it was.
    if (const auto place = CompanionPlace(characterIndex))
        m_LabelOfTitle->SetText(BundleText(kFirstTitleText + *place));
    m_ReplayDirectionIndex = directionIndex;
    m_RootOfReplay->SetActive(true);
}

void UIDiaryIllust::OnTouchReplay() {
    PlayConfirm();
    // The story manager shows all three again afterwards.
    StoryManager::Instance().EnterReplay(m_ReplayDirectionIndex, [] {
        GameManager& game = GameManager::Instance();
        game.Hide<UIDiaryIllust>();
        game.Hide<UIDiary>();
        game.Hide<UILobby>();
    });
}

void UIDiaryIllust::OnTouchView() {
    PlayConfirm();
    m_RootOfGUI->SetActive(false);
}

void UIDiaryIllust::OnEscapeEvent() {
    // Close is handed to the fade instead of being called here, so the picture stays until the
    // fade runs it.
    if (m_RootOfGUI->IsActive())
        return GameManager::Instance().Push<UIFade>(Constants::kTEMPLATE_UI_COMMON_FADE, Tied([this] { Close(); }));
    PlayConfirm();
    m_RootOfGUI->SetActive(true);
}

void UIDiaryIllust::DisposeObject() {
    // Detaches the picture from the widget before the base class disposes of the layer.
    m_Texture->SetTexture(nullptr);
    QLayer::DisposeObject();
}
