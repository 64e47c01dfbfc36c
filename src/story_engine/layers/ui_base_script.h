#pragma once

#include "platform/ui/label.h"
#include "story_engine/layers/ui_base_vn_layer.h"
#include "story_engine/records/vn_story_data.h"

#include <deque>

namespace Quillmoor {

/// Where the talk box stands for one `VNScriptData::kTYPE`.
struct VNScriptPosition {
    int TYPE = 0;
    Vec2 POS;
};
BOOST_DESCRIBE_STRUCT(VNScriptPosition, (), (TYPE, POS))

/// Shows the speaker's name and the talk box, and types the line, a character or a whole tag at a time. The label
/// holds the whole line from the start, so no word jumps to the next row.
class UIBaseScript : public UIBaseVNLayer {
public:
    void DisposeObject() override;
    /// Declines for an `AUTO` line.
    void FinishDirection() override;

    /// `data` is the record's own part, so an override may mend the line for good before it calls this.
    virtual void UpdateUI(VNScriptData& data, bool isSkip, Action endCallback);
    /// True while the line is being typed; not during the pause after it.
    [[nodiscard]] bool GetIsScriptDirection() const { return m_IsScriptDirection; }

protected:
    static constexpr float kTYPING_END_DELAY = 0.25f;
    static constexpr float kTYPING_DELAY = 0.025f;

    /// The text of `m_Data` to show. An empty one hides the layer.
    [[nodiscard]] virtual std::string GetText() const { return {}; }
    virtual void UpdateName();
    virtual void UpdateTalkBox();
    virtual void UpdateTorso(int /*faceChip*/) {}
    [[nodiscard]] virtual Label& GetLabelWithType() const;

    void OnDisable() override { m_IsScriptDirection = false; }

    /// The colour of a line wherever it names none. A template may set it.
    std::string kDEFAULT_TEXT_COLOR_HEXADECIMAL = "[000000]";
    Ref<Node> m_RootOfTalkBox;
    Ref<Node> m_RootOfName;
    Ref<Label> m_LabelOfName;
    Ref<Label> m_LabelOfTalkBoxScript;
    Ref<Label> m_LabelOfNoneTalkBoxScript;
    std::vector<VNScriptPosition> m_ListOfPosition;
    /// The tokens still to type.
    std::deque<std::string> m_TextQueue;
    VNScriptData m_Data;
    bool m_IsScriptDirection = false;
    /// Whether to wait `kTYPING_END_DELAY` after the last token.
    bool m_IsEndTypingDelay = false;

private:
    Routine TypeLine();

    BOOST_DESCRIBE_CLASS(UIBaseScript, (UIBaseVNLayer), (),
                         (kDEFAULT_TEXT_COLOR_HEXADECIMAL, m_RootOfTalkBox, m_RootOfName, m_LabelOfName,
                          m_LabelOfTalkBoxScript, m_LabelOfNoneTalkBoxScript, m_ListOfPosition),
                         ())
};

} // namespace Quillmoor
