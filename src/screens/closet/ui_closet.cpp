/*
 * Shows one character's costumes in a grid beside the dressed figure, and lets the player make
 * that character the lobby's. `m_CharacterType` is the choice that everything is drawn from:
 * `UpdateCharacter` changes it, and `Refresh` then rebuilds buttons, grid and figure. Other
 * screens reach the layer through `Notify`.
 */
#include "screens/closet/ui_closet.h"

#include "data/data_manager.h"
#include "data/lookup.h"
#include "data/network/network_manager.h"
#include "data/table_manager.h"
#include "framework/util/enum_extension.h"
#include "platform/scene/register.h"
#include "platform/ui/scroll_view.h"
#include "screens/closet/ui_closet_character_slot.h"
#include "screens/closet/ui_closet_slot.h"
#include "screens/common/cells.h"
#include "screens/common/figure.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/lobby/ui_lobby_nav.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UICloset);

namespace {

/// Each once, and the ending's costume only when it has been won.
std::vector<const CostumeData*> ListedCostumes(kCHARACTER character) {
    std::vector<const CostumeData*> listed;
    for (const CostumeData* costume : TableManager::Instance().GetCharacterCostumes(character)) {
        const bool isSecret = costume->INDEX == Constants::kITEM_PLAYER_ENDING_COSTUME &&
                              !DataManager::Instance().HasItemQty(costume->INDEX, 1, false);
        // Searches what is already listed, so the first of several entries with the same index
        // wins and the table's order is kept.
        if (!isSecret && !FindBy(listed, &CostumeData::INDEX, costume->INDEX))
            listed.push_back(costume);
    }
    return listed;
}

} // namespace

void UICloset::Initialization() {
    QLayer::Initialization();
    StayPassive();
    // The pool is set up before `MakeDress` below asks for slots.
    PoolManager::Instance().Create<UIClosetSlot>(Constants::kTEMPLATE_UI_CLOSET_SLOT, 1);

    // Opens on the character who stands in the lobby now.
    m_CharacterType = static_cast<kCHARACTER>(DataManager::Instance().GetLobbyCharacter());
    m_Character = PoolManager::Instance().Pop<UISkeletonCharacterSlot>(m_TransOfCharacter);
    UpdateFigure();
    // The figure is dressed but starts hidden, until `ShowCharacter` arrives.
    Notify(kNOTIFY::HideCharacter);
    UpdateButtons();
    MakeDress();
}

void UICloset::Notify(Enum value) {
    switch (EnumExtension::Parse<kNOTIFY>(value)) {
    case kNOTIFY::Refresh:
    case kNOTIFY::CatchUp: return Refresh();
    case kNOTIFY::ShowSellIcon:
    case kNOTIFY::HideSellIcon:
        for (UIClosetSlot* slot : m_ListOfClothesSlot)
            slot->HideSellIcon();
        return;
    case kNOTIFY::ShowCharacter:
        if (m_Character)
            m_Character->Show();
        return;
    case kNOTIFY::HideCharacter:
        if (m_Character)
            m_Character->Hide();
        return;
    }
}

void UICloset::DisposeObject() {
    // Slots and figure are given up before the base class disposes of the layer.
    GameManager::DisposeObjectList(m_ListOfClothesSlot);
    DismissFigure(m_Character);
    QLayer::DisposeObject();
}

void UICloset::UpdateCharacter(kCHARACTER character) {
    m_CharacterType = character;
    Refresh();
    // Another character has another list, so the old scroll position would mean nothing. A plain
    // `Refresh` keeps it.
    m_ScrollView->ResetPosition();
}

void UICloset::OnTouchUpdateLobbyCharacter() {
    // Runs as the request's callback, not at the tap, because the lobby mark is read from the
    // stored data.
    const auto onChanged = [this] {
        Refresh();
        GameManager::Instance().Notify<UILobby>(UILobby::kNOTIFY::UpdateCharacter);
    };
    NetworkManager::Instance().ReqLobbyCharacterChange(static_cast<int>(m_CharacterType), Tied(onChanged));
}

void UICloset::Refresh() {
    UpdateButtons();
    MakeDress();
    // While another pane is in view, the figure keeps its old look, and a later `Refresh` with the
    // closet in view dresses it.
    if (UILobbyNav::PaneInView() == UILobbyNav::kSTATE::Closet)
        UpdateFigure();
}

void UICloset::UpdateButtons() {
    for (UIClosetCharacterSlot* button : m_ListOfClosetCharacterSlot)
        button->UpdateEnable(button->Character() == m_CharacterType);
    // Marks the character on show only if it is also the lobby's; choosing another one to look at
    // hides the mark.
    m_RootOfLobbyMark->SetActive(static_cast<int>(m_CharacterType) == DataManager::Instance().GetLobbyCharacter());
}

void UICloset::UpdateFigure() {
    // One above the layer's own depth, so that the figure is drawn over it.
    if (m_Character)
        m_Character->UpdateUI(DressedFigure(static_cast<int>(m_CharacterType)), Depth() + 1);
}

void UICloset::MakeDress() {
    FillGrid<UIClosetSlot>(m_ListOfClothesSlot, *m_Grid, ListedCostumes(m_CharacterType),
                           [](UIClosetSlot& slot, const CostumeData* costume) {
                               // The data goes in first, since `UpdateUI` takes no costume of its
                               // own.
                               slot.SetData(*costume);
                               slot.UpdateUI();
                           });
}
