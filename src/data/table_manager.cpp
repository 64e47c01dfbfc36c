#include "data/table_manager.h"

#include "data/lookup.h"
#include "framework/util/util_manager.h"
#include "platform/scene/random.h"

using namespace Constants;

namespace {

template <class Row>
void Load(std::vector<Row>& table, std::string_view path) {
    table = Quillmoor::UtilManager::Instance().ParseToBundleJson<Row>(kBUNDLE::Scripts, path);
}

} // namespace

void TableManager::LoadDefaultBundles() {
    std::vector<CurrencySaleData> sales;
    Load(m_ListOfRandomItemData, "Scripts/RANDOMITEM");
    Load(m_ListOfCharacterData, "Scripts/CHARACTER");
    Load(m_ListOfMissionData, "Scripts/MISSION");
    Load(m_ListOfValueData, "Scripts/VALUE");
    Load(m_ListOfItemData, "Scripts/ITEM");
    Load(m_ListOfShopData, "Scripts/SHOP");
    Load(m_ListOfTutorialData, "Scripts/TUTORIAL");
    Load(sales, "Scripts/CURRENCYSALE");
    Load(m_ListOfDirectionData, "Scripts/DIRECTION_SEQ");
    Load(m_ListOfCostumeData, "Scripts/COSTUME");
    Load(m_ListOfCutsceneData, "Scripts/CUTSCENE");
    m_CurrencySaleData = sales.empty() ? std::nullopt : std::optional(sales.front());
}

int TableManager::GetValue(int index) const {
    const ValueData* row = FindBy(m_ListOfValueData, &ValueData::INDEX, index);
    return row ? row->VALUE : 0;
}

const ItemData* TableManager::GetItemData(int itemCode) const {
    return FindBy(m_ListOfItemData, &ItemData::ITEM_CODE, itemCode);
}

ItemData::kTYPE TableManager::GetItemType(int itemCode) const {
    const ItemData* row = GetItemData(itemCode);
    return row ? row->ITEM_TYPE : ItemData::kTYPE::None;
}

std::vector<const ItemData*> TableManager::GetItemDatas(ItemData::kTYPE type) const {
    return RowsWhere(m_ListOfItemData, [&](const ItemData& row) { return row.ITEM_TYPE == type; });
}

const std::vector<ItemProbData>* TableManager::GetRandomItemRewards(int index) const {
    const RandomItemData* row = FindBy(m_ListOfRandomItemData, &RandomItemData::INDEX, index);
    return row ? &row->REWARD_LIST : nullptr;
}

std::vector<const CharacterData*> TableManager::GetCharacterDatas() const {
    return RowsWhere(m_ListOfCharacterData, [](const CharacterData& row) {
        const auto character = static_cast<kCHARACTER>(row.INDEX);
        return character != kCHARACTER::Player && character != kCHARACTER::Char5;
    });
}

const CharacterData* TableManager::GetCharacterData(int characterIndex) const {
    return FindBy(m_ListOfCharacterData, &CharacterData::INDEX, characterIndex);
}

int TableManager::GetMaxFavor(int characterIndex) const {
    const CharacterData* row = GetCharacterData(characterIndex);
    return row ? row->MAX_FAVOR : 0;
}

std::string TableManager::GetIllustFileName(int directionIndex) const {
    for (const CharacterData& character : m_ListOfCharacterData) {
        if (const ReplayData* replay = FindBy(character.REPLAY, &ReplayData::DIRECTION_INDEX, directionIndex))
            return replay->IMAGE_NAME;
    }
    return {};
}

const CostumeData* TableManager::GetCostumeData(int index) const {
    return FindBy(m_ListOfCostumeData, &CostumeData::INDEX, index);
}

std::vector<const CostumeData*> TableManager::GetCharacterCostumes(kCHARACTER character) const {
    return RowsWhere(m_ListOfCostumeData, [&](const CostumeData& row) { return row.CHAR_CODE == character; });
}

int TableManager::GetDefaultCostumeIndex(int charIndex) const {
    switch (static_cast<kCHARACTER>(charIndex)) {
    case kCHARACTER::Player: return kITEM_PLAYER_DEFAULT_COSTUME;
    case kCHARACTER::Char2: return kITEM_CHAR2_DEFAULT_COSTUME;
    case kCHARACTER::Char3: return kITEM_CHAR3_DEFAULT_COSTUME;
    case kCHARACTER::Char4: return kITEM_CHAR4_DEFAULT_COSTUME;
    default: return 0;
    }
}

const MissionData* TableManager::GetMissionData(int index) const {
    return FindBy(m_ListOfMissionData, &MissionData::INDEX, index);
}

int TableManager::PickMission(int excludeIndex) const {
    const auto others =
        RowsWhere(m_ListOfMissionData, [&](const MissionData& row) { return row.INDEX != excludeIndex; });
    return others.empty() ? 0 : others[Random::Range(0, static_cast<int>(others.size()))]->INDEX;
}

const ShopData* TableManager::GetShopData(int index) const {
    return FindBy(m_ListOfShopData, &ShopData::INDEX, index);
}

std::vector<const ShopData*> TableManager::GetShopDatas(ShopData::kTAB tab) const {
    const auto type = tab == ShopData::kTAB::Item ? ShopData::kTYPE::Goods : ShopData::kTYPE::Package;
    auto rows = RowsWhere(m_ListOfShopData, [&](const ShopData& row) { return row.TAB == tab && row.TYPE == type; });
    std::ranges::stable_sort(rows, {}, &ShopData::SORT_ORDER);
    return rows;
}

std::vector<const ShopData*> TableManager::GetShopDatas(ShopData::kTYPE type) const {
    return RowsWhere(m_ListOfShopData, [&](const ShopData& row) { return row.TYPE == type; });
}

const CurrencySaleData* TableManager::GetCurrencySaleData() const {
    return m_CurrencySaleData ? &*m_CurrencySaleData : nullptr;
}
