#pragma once

#include "base/per_run.h"
#include "framework/objects/q_layer.h"
#include "story_engine/records/vn_story_data.h"

class ScrollView;
class UILogSlot;

/// The backlog: the lines of this episode, in the order in which they were first shown or skipped.
class UILog final : public Quillmoor::QLayer {
public:
    static void Clear() { m_DicOfLog->clear(); }
    /// Does nothing for a record that has no line, or is there already.
    static void AddLog(int index, const Quillmoor::VNScriptData& data);

    void Initialization() override;
    void OnEscapeEvent() override;
    void DisposeObject() override;

private:
    using Entry = std::pair<int, Quillmoor::VNScriptData>;

    static inline PerRun<std::vector<Entry>> m_DicOfLog;

    Ref<ScrollView> m_ScrollView;
    std::vector<Ref<UILogSlot>> m_ListOfLog;

    BOOST_DESCRIBE_CLASS(UILog, (Quillmoor::QLayer), (), (), (m_ScrollView))
};
