#pragma once

#include "framework/objects/q_layer.h"

class Grid;
class UISelectSlot;
class UISkeletonCharacterSlot;
struct CharacterData;
struct DirectionData;
struct PayData;

/// Asks whether to spend the special episode with this companion, choose another, or stay alone and skip it.
class UISpecialSelector final : public Quillmoor::QLayer {
public:
    /// `CatchUp` closes it once the episode has been skipped, and drops the price once it has been bought.
    enum class kNOTIFY { CatchUp };

    static void Open(const CharacterData& data);

    void UpdateUI(const CharacterData& data);
    void Notify(Enum value) override;
    void OnEscapeEvent() override;
    void DisposeObject() override;

    void OnGoTogether();
    void OnRetry() { OnEscapeEvent(); }
    void OnStayAlone();

private:
    [[nodiscard]] const DirectionData* Episode() const;
    void AddChoices();
    void AddChoice(const std::string& text, const PayData& price, Action onChosen);

    Ref<Node> m_TransOfCharacter;
    Ref<Grid> m_Grid;
    std::vector<Ref<UISelectSlot>> m_List;
    const CharacterData* m_Data = nullptr;
    Ref<UISkeletonCharacterSlot> m_Character;

    BOOST_DESCRIBE_CLASS(UISpecialSelector, (QLayer), (), (), (m_TransOfCharacter, m_Grid))
};
