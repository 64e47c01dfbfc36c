#pragma once

#include "framework/objects/q_layer.h"

#include <optional>
#include <utility>

class Grid;
class Label;
class ScrollView;
class UIGiftSlot;
class UISkeletonCharacterSlot;
struct CharacterData;
struct MapScriptData;

/// A visit to a companion's room: they say a line, and the player may give them a gift.
class UIRoomInfo final : public Quillmoor::QLayer {
public:
    /// `Refresh` lists the gifts anew; `SendGift` has the companion say thanks. `CatchUp` lists them too, and thanks
    /// for the gift asked for if the server has taken it.
    enum class kNOTIFY { Refresh, SendGift, CatchUp };

    static void Open(const CharacterData& data);

    void Initialization() override;
    void UpdateUI(const CharacterData& data);
    void Notify(Enum value) override;
    /// The gift whose answer is awaited, from the quantity held now.
    void AwaitGift(int itemCode);
    void ForgetGift() { m_GiftAsked.reset(); }
    void OnEscapeEvent() override;
    void DisposeObject() override;

private:
    void UpdateGifts();
    void CatchUp();
    /// Says one of the lines of that kind, at random.
    void UpdateTalk(int MapScriptData::*kind);

    Ref<Node> m_TransOfCharacter;
    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_Grid;
    Ref<Node> m_RootOfEmptyLabel;
    Ref<Label> m_LabelOfTalk;
    std::vector<Ref<UIGiftSlot>> m_List;
    const CharacterData* m_Data = nullptr;
    Ref<UISkeletonCharacterSlot> m_Character;
    /// The item code and the quantity held before it was given.
    std::optional<std::pair<int, int>> m_GiftAsked;

    BOOST_DESCRIBE_CLASS(UIRoomInfo, (QLayer), (), (),
                         (m_TransOfCharacter, m_ScrollView, m_Grid, m_RootOfEmptyLabel, m_LabelOfTalk))
};
