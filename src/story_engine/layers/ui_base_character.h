#pragma once

#include "platform/scene/template.h"
#include "platform/ui/panel.h"
#include "story_engine/layers/ui_base_character_slot.h"
#include "story_engine/layers/ui_base_vn_layer.h"

namespace Quillmoor {

/// Shows the characters of one record, a pooled slot for each, and waits for their entry effects.
class UIBaseCharacter : public UIBaseVNLayer {
public:
    void Initialization() override;
    /// Both return the slots to their pool.
    void DisposeObject() override;
    void Hide() override;
    void FinishDirection() override;

    /// `nameCode` names the speaker of the record's line.
    virtual void UpdateUI(const std::vector<VNCharacterData>& data, int nameCode, Action endCallback);
    void DisposeCharacterSlot();

protected:
    Ref<Panel> m_PanelOfCharacter;
    std::shared_ptr<Template> m_CharacterSlotTemplate;
    std::vector<Ref<UIBaseCharacterSlot>> m_List;

private:
    Routine WaitForSlots();

    BOOST_DESCRIBE_CLASS(UIBaseCharacter, (UIBaseVNLayer), (), (m_PanelOfCharacter, m_CharacterSlotTemplate), ())
};

} // namespace Quillmoor
