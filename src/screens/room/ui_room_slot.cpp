/*
 * Draws one companion's card and decides where a touch on it leads. UpdateUI binds the card to a
 * table row and has to come first, since the other updates read that row; UIRoom later calls
 * UpdateThumbnail and UpdateFavor alone to refresh the lock and the gauge. A touch is refused
 * while the unlocking story is not cleared. Otherwise it opens the special selector if the pane's
 * banner shows and its episode is still next, or else the companion's room.
 */
#include "screens/room/ui_room_slot.h"

#include "base/log.h"
#include "data/data_manager.h"
#include "data/sounds.h"
#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/text/text_manager.h"
#include "platform/animation/particle_system.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/room/room_actions.h"
#include "screens/room/ui_room.h"
#include "screens/room/ui_room_info.h"
#include "screens/room/ui_special_selector.h"
#include "story/art/sprite_manager.h"
#include "story/story_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIRoomSlot);

void UIRoomSlot::UpdateUI(const CharacterData& data) {
    m_Data = &data;
    m_LabelOfName->SetText(BundleText(data.INDEX));
    UpdateThumbnail();
    UpdateFrame();
    UpdateFavor();
    UpdateParticle();
    Show();
}

void UIRoomSlot::UpdateThumbnail() {
    SpriteManager::Instance().UpdateRoomFace(*m_SpriteOfIcon, m_Data->INDEX);
    const bool isKnown = DataManager::Instance().IsClearStoryAll(m_Data->UNLOCK);
    m_SpriteOfLock->GetNode().SetActive(!isKnown);
    m_SpriteOfIcon->SetColor(isKnown ? Color{} : kLOCK_COLOR);
    if (!isKnown)
        m_SpriteOfGauge->SetFillAmount(0);
}

void UIRoomSlot::UpdateFrame() {
    SpriteManager::Instance().UpdateRoomGauge(*m_SpriteOfGauge, m_Data->INDEX);
    SpriteManager::Instance().UpdateRoomImageBoard(*m_SpriteOfImageBoard, m_Data->INDEX);
}

void UIRoomSlot::UpdateFavor() {
    const int most = m_Data->MAX_FAVOR;
    if (most <= 0)
        Log::ErrorOnce("Character {0} has no MAX_FAVOR", m_Data->INDEX);
    const int favor = DataManager::Instance().GetFavor(m_Data->INDEX);
    // Clamping keeps the share at 1 when favour exceeds its maximum. A maximum of 0 or less gives
    // a share of 0 instead of a division by it.
    const float share = most > 0 ? Clamp01(static_cast<float>(favor) / static_cast<float>(most)) : 0;
    // The fill runs from 0.01 to 1: a favour of 50 out of 200 is a share of 0.25, which fills 0.01
    // + 0.99 * 0.25 = 0.2575.
    m_SpriteOfGauge->SetFillAmount(kFILL_MIN_VALUE + (1 - kFILL_MIN_VALUE) * share);
    m_ObjectFavorMaxParticle->SetActive(share >= 1);
}

void UIRoomSlot::UpdateParticle() {
    // The colour list starts at Char2, which therefore reads entry 0. An index below that or past
    // the end of the list logs an error and leaves the particle's colour as it was.
    const int entry = m_Data->INDEX - static_cast<int>(kCHARACTER::Char2);
    if (entry >= 0 && entry < std::ssize(m_ListOfCharColor))
        m_ParticleOfFavorMax->SetStartColor(m_ListOfCharColor[entry]);
    else
        Log::ErrorOnce("The room slot has no colour for character {0}", m_Data->INDEX);
}

void UIRoomSlot::OnTouch() {
    if (!DataManager::Instance().IsClearStory(m_Data->UNLOCK)) {
        const auto type = StoryManager::GetDirectionType(m_Data->UNLOCK);
        return RoomActions::RefuseAsLocked(type == DirectionData::kTYPE::Prologue);
    }
    PlayConfirm();
    GameManager& layers = GameManager::Instance();
    bool isSpecialShown = layers.CheckResult<UIRoom>(UIRoom::kNOTIFY::CheckSpecialUI);
    if (isSpecialShown && !RoomActions::IsSpecialNext()) {
        // The special episode was passed by, and only a later reply said so: the banner has outlived it.
        layers.Notify<UIRoom>(UIRoom::kNOTIFY::HideSpecialUI);
        // The answer was read before the banner was hidden, so it is corrected here and this same
        // touch goes on to the companion's room.
        isSpecialShown = false;
    }
    if (isSpecialShown)
        UISpecialSelector::Open(*m_Data);
    else
        UIRoomInfo::Open(*m_Data);
}

void UIRoomSlot::DisposeObject() {
    PoolManager::Instance().Push<UIRoomSlot>(this);
}
