#pragma once

#include "framework/objects/q_layer.h"
#include "screens/tutorial/lifted_control.h"

#include <optional>

class Label;
struct TutorialData;

/// The first-run tour of the lobby. Each row of its table shows a pane and a line, and may lift one control out of the
/// dark. It closes once the server has recorded it as done.
class UITutorial final : public Quillmoor::QLayer {
public:
    /// `CatchUp` closes it once the server has it as done.
    enum class kNOTIFY { CatchUp };

    void Initialization() override;
    void Notify(Enum value) override;
    /// Shows the lobby. A dispose callback is not run.
    void DisposeObject() override;

    void OnTouchTutorial();
    void OnTouchSkip();

private:
    void ShowNextRow();
    void ShowPane(const TutorialData& row);
    void OpenRoom();
    [[nodiscard]] Node* FindControl(Vec2 point) const;
    /// Puts back what the last row has lifted or opened.
    void EndRow();
    void Finish();

    Ref<Node> m_ObjectOfTalkBox;
    Ref<Label> m_LabelOfTalkbox;
    /// The next row to show.
    std::size_t m_Index = 0;
    std::optional<LiftedControl> m_ObjectTarget;
    bool m_HasOpenedRoom = false;

    BOOST_DESCRIBE_CLASS(UITutorial, (QLayer), (OnTouchTutorial, OnTouchSkip), (),
                         (m_ObjectOfTalkBox, m_LabelOfTalkbox))
};
