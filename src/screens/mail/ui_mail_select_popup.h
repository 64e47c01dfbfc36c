#pragma once

#include "base/per_run.h"
#include "data/records/table_rows.h"
#include "framework/objects/q_layer.h"

class Grid;
class Label;
class UIMailRewardSlot;

/// The chooser: the player picks a set number of a select item's options, which are noted for the obtain request.
class UIMailSelectPopup final : public Quillmoor::QLayer {
public:
    /// A question, for `CheckResult`.
    enum class kNOTIFY { CanMoreSelect };

    static void Clear() { m_DictionaryOfSelectItems->clear(); }
    /// All that was picked since `Clear`, by mail.
    [[nodiscard]] static const SelectedItems& GetSelectedItems() { return *m_DictionaryOfSelectItems; }

    void Initialization() override;
    void DisposeObject() override;
    bool CheckResult(Enum value) override;
    void OnEscapeEvent() override;

    /// An item that the table lacks cancels, as the back key does.
    void UpdateUI(std::int64_t mailId, int itemCode);

    void OnTouch();

private:
    [[nodiscard]] bool CanMoreSelect() const;

    static inline PerRun<SelectedItems> m_DictionaryOfSelectItems;

    Ref<Label> m_LabelOfTitle, m_LabelOfMessage;
    Ref<Grid> m_Grid;
    std::vector<Ref<UIMailRewardSlot>> m_List;
    std::int64_t m_MailID = 0;
    SelectItemData m_SelectItemData;
    std::vector<SelectItemData> m_ListOfSelectItemData;

    BOOST_DESCRIBE_CLASS(UIMailSelectPopup, (QLayer), (OnTouch), (), (m_LabelOfTitle, m_LabelOfMessage, m_Grid))
};
