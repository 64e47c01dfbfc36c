#pragma once

#include "framework/notice/notice_data.h"
#include "framework/objects/q_layer.h"

class ScrollView;
class Template;

namespace Quillmoor {

class UIBaseNoticeSlot;

/// The notice board: a stack of the banners that are valid now. It closes itself when there is none.
class UIBaseNotice : public QLayer {
public:
    enum class kNOTIFY { UpdateHeight };

    [[nodiscard]] static bool IsValid(const NoticeData& data, std::int64_t serverTime);
    /// Whether the picture of some valid notice has never been fetched.
    [[nodiscard]] static bool IsNewNotice(const std::vector<NoticeData>& list, std::int64_t serverTime);

    void Initialization() override;
    void DisposeObject() override;
    void OnEscapeEvent() override { Close(); }
    void Notify(Enum value) override;

    /// Leaves `list` sorted in the board's order.
    virtual void UpdateUI(std::vector<NoticeData>& list, std::int64_t serverTime);
    /// Takes the notices from the members of a JSON object, or the elements of an array.
    void UpdateUI(std::string_view json, std::int64_t serverTime);

protected:
    /// Pools go by exact class, so a board with slots of its own class overrides both.
    virtual void CreateSlotPool();
    [[nodiscard]] virtual UIBaseNoticeSlot* PopSlot(Node& parent);

    /// Stacks the slots, as far as their pictures have arrived.
    void UpdateSlotHeight();

    std::shared_ptr<Template> m_NoticeSlotTemplate;

private:
    Ref<ScrollView> m_Scrollview;
    std::vector<Ref<UIBaseNoticeSlot>> m_ListSlot;

    BOOST_DESCRIBE_CLASS(UIBaseNotice, (QLayer), (), (m_NoticeSlotTemplate), (m_Scrollview))
};

} // namespace Quillmoor
