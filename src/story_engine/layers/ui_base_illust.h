#pragma once

#include "platform/scene/template.h"
#include "story_engine/layers/ui_base_illust_slot.h"
#include "story_engine/layers/ui_base_vn_layer.h"

namespace Quillmoor {

/// Shows illustrations over the stage, a pooled slot for each name. They pile up from record to record, hidden or not,
/// until a record has none or a video has ended.
class UIBaseIllust : public UIBaseVNLayer {
public:
    void Initialization() override;
    void DisposeObject() override;
    /// Declines while a video plays.
    void FinishDirection() override;

    virtual void UpdateUI(const std::vector<VNIllustData>& list, Action endCallback);
    /// Returns every slot to the pool.
    void ReleaseSlots();

protected:
    /// A video leaves nothing behind.
    void EndDirection() override;

    std::shared_ptr<Template> m_IllustSlotTemplate;
    std::vector<Ref<UIBaseIllustSlot>> m_List;

private:
    [[nodiscard]] UIBaseIllustSlot* SlotFor(std::string_view imageName);
    [[nodiscard]] bool HoldsVideo() const;
    Routine WaitForSlots();

    BOOST_DESCRIBE_CLASS(UIBaseIllust, (UIBaseVNLayer), (), (m_IllustSlotTemplate), ())
};

} // namespace Quillmoor
