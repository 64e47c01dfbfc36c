#pragma once

#include "data/records/table_rows.h"
#include "framework/objects/singleton.h"

#include <optional>

/// The game's tables, from the downloaded `Scripts` bundle. A lookup gives the first match in table order, or none, 0
/// or the empty text. Rows stay where they are until the tables are loaded again, which follows only a restart.
class TableManager final : public Quillmoor::SingletonObject<TableManager> {
public:
    /// Replaces all eleven. One that is missing has no rows.
    void LoadDefaultBundles();

    [[nodiscard]] int GetValue(int index) const;

    [[nodiscard]] const ItemData* GetItemData(int itemCode) const;
    [[nodiscard]] ItemData::kTYPE GetItemType(int itemCode) const;
    [[nodiscard]] std::vector<const ItemData*> GetItemDatas(ItemData::kTYPE type) const;
    [[nodiscard]] bool IsRandomItem(int index) const { return GetRandomItemRewards(index) != nullptr; }
    [[nodiscard]] const std::vector<ItemProbData>* GetRandomItemRewards(int index) const;

    /// Those who have a room and a page in the diary: all but the player and character 5.
    [[nodiscard]] std::vector<const CharacterData*> GetCharacterDatas() const;
    [[nodiscard]] const CharacterData* GetCharacterData(int characterIndex) const;
    [[nodiscard]] int GetMaxFavor(int characterIndex) const;
    /// The picture that belongs to an episode.
    [[nodiscard]] std::string GetIllustFileName(int directionIndex) const;

    [[nodiscard]] const CostumeData* GetCostumeData(int index) const;
    [[nodiscard]] std::vector<const CostumeData*> GetCharacterCostumes(kCHARACTER character) const;
    /// 0 for a character who has no costumes.
    [[nodiscard]] int GetDefaultCostumeIndex(int charIndex) const;

    [[nodiscard]] const std::vector<MissionData>& GetMissionDatas() const { return m_ListOfMissionData; }
    [[nodiscard]] const MissionData* GetMissionData(int index) const;
    /// The `INDEX` of any other mission, at random; 0 when there is none.
    [[nodiscard]] int PickMission(int excludeIndex) const;

    [[nodiscard]] const ShopData* GetShopData(int index) const;
    [[nodiscard]] const std::vector<ShopData>& GetShopDatas() const { return m_ListOfShopData; }
    /// The goods of the item tab, or the packages of another, by `SORT_ORDER`. Inactive rows are among them.
    [[nodiscard]] std::vector<const ShopData*> GetShopDatas(ShopData::kTAB tab) const;
    [[nodiscard]] std::vector<const ShopData*> GetShopDatas(ShopData::kTYPE type) const;
    [[nodiscard]] const CurrencySaleData* GetCurrencySaleData() const;

    [[nodiscard]] const std::vector<DirectionData>& GetDirectionData() const { return m_ListOfDirectionData; }
    [[nodiscard]] const std::vector<TutorialData>& GetTutorialDatas() const { return m_ListOfTutorialData; }
    [[nodiscard]] const std::vector<CutsceneData>& GetCutsceneDatas() const { return m_ListOfCutsceneData; }

private:
    std::vector<RandomItemData> m_ListOfRandomItemData;
    std::vector<CharacterData> m_ListOfCharacterData;
    std::vector<MissionData> m_ListOfMissionData;
    std::vector<ValueData> m_ListOfValueData;
    std::vector<ItemData> m_ListOfItemData;
    std::vector<ShopData> m_ListOfShopData;
    std::vector<TutorialData> m_ListOfTutorialData;
    std::optional<CurrencySaleData> m_CurrencySaleData;
    std::vector<DirectionData> m_ListOfDirectionData;
    std::vector<CostumeData> m_ListOfCostumeData;
    std::vector<CutsceneData> m_ListOfCutsceneData;
};
