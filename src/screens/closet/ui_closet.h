#pragma once

#include "data/constants.h"
#include "framework/objects/q_layer.h"

class Grid;
class ScrollView;
class UIClosetCharacterSlot;
class UIClosetSlot;
class UISkeletonCharacterSlot;

/// The lobby's pane with the costumes of one character at a time, and that character wearing one of them.
class UICloset final : public Quillmoor::QLayer {
public:
    /// Costumes are not bought back, so `ShowSellIcon` too leaves the badges hidden.
    enum class kNOTIFY { Refresh, ShowSellIcon, HideSellIcon, ShowCharacter, HideCharacter, CatchUp };

    void Initialization() override;
    void Notify(Enum value) override;
    void DisposeObject() override;

    [[nodiscard]] kCHARACTER CharacterType() const { return m_CharacterType; }
    void UpdateCharacter(kCHARACTER character);
    /// Makes the character shown the one who stands in the lobby.
    void OnTouchUpdateLobbyCharacter();

private:
    void Refresh();
    void UpdateButtons();
    void UpdateFigure();
    void MakeDress();

    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_Grid;
    Ref<Node> m_TransOfCharacter;
    /// Shows that the chosen character stands in the lobby.
    Ref<Node> m_RootOfLobbyMark;
    std::vector<Ref<UIClosetCharacterSlot>> m_ListOfClosetCharacterSlot;
    std::vector<Ref<UIClosetSlot>> m_ListOfClothesSlot;
    Ref<UISkeletonCharacterSlot> m_Character;
    kCHARACTER m_CharacterType = kCHARACTER::Player;

    BOOST_DESCRIBE_CLASS(UICloset, (QLayer), (OnTouchUpdateLobbyCharacter), (),
                         (m_ScrollView, m_Grid, m_TransOfCharacter, m_RootOfLobbyMark, m_ListOfClosetCharacterSlot))
};
