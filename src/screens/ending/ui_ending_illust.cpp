/*
 * Shows an ending's picture and, once it is confirmed, leads through a fade to the title screen.
 * The fade runs ReturnToTitle, which closes this layer and tells the title, lobby, closet and room
 * what to update.
 */
#include "screens/ending/ui_ending_illust.h"

#include "data/sounds.h"
#include "framework/layers/game_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/texture_widget.h"
#include "screens/closet/ui_closet.h"
#include "screens/common/ui_fade.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/lobby/ui_top_bar.h"
#include "screens/room/ui_room.h"
#include "screens/title/ui_title.h"
#include "story/art/sprite_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIEndingIllust);

void UIEndingIllust::UpdateUI(int characterIndex, std::string storyName) {
    SetStoryName(std::move(storyName));
    SpriteManager::Instance().UpdateIllustTexture(*m_Texture, characterIndex);
}

TextureWidget& UIEndingIllust::GetTexture() const {
    return *m_Texture;
}

void UIEndingIllust::OnTouchConfirm() {
    PlayConfirm();
    GameManager::Instance().Push<UIFade>(Constants::kTEMPLATE_UI_COMMON_FADE, Tied([this] { ReturnToTitle(); }));
}

void UIEndingIllust::ReturnToTitle() {
    Close();
    GameManager& game = GameManager::Instance();
    game.Hide<UITopBar>();
    // The title is pushed before it is notified, so that it is there to receive ClearEnding.
    game.Push<UITitle>(Constants::kTEMPLATE_UI_TITLE);
    game.Notify<UITitle>(UITitle::kNOTIFY::ClearEnding);
    // Entering an ending from its slot hides the lobby without popping it, so its costume has to
    // be brought up to date.
    game.Notify<UILobby>(UILobby::kNOTIFY::UpdateCostume);
    game.Notify<UICloset>(UICloset::kNOTIFY::Refresh);
    game.Notify<UIRoom>(UIRoom::kNOTIFY::UpdateThumbnail);
    game.Notify<UIRoom>(UIRoom::kNOTIFY::UpdateFavor);
}
