/*
 * Shows a line of dialogue and reveals it token by token. UpdateUI settles the previous line,
 * splits the new text into m_TextQueue, lays out the name and the box, and starts TypeLine, which
 * empties the queue as the frames pass. FinishDirection reveals the rest at once by clearing that
 * queue.
 */
#include "story_engine/layers/ui_base_script.h"

#include "platform/graphics/markup.h"
#include "platform/scene/register.h"
#include "platform/scene/time.h"
#include "story_engine/effects/typing_tokens.h"
#include "story_engine/vn_tools.h"

#include <algorithm>
#include <numeric>

namespace Quillmoor {

REGISTER_COMPONENT(UIBaseScript);

void UIBaseScript::DisposeObject() {
    // Goes before the reset of m_Data, since FinishDirection reads AUTO and TYPE from it.
    CancelDirection();
    m_Data = {};
    UIBaseVNLayer::DisposeObject();
}

void UIBaseScript::UpdateUI(VNScriptData& data, bool, Action endCallback) {
    TakeContinuation(std::move(endCallback));
    m_Data = data;
    const std::string text = GetText();
    if (text.empty()) {
        Hide();
        return ExecuteEndCallback();
    }
    BeginDirection();
    m_TextQueue = SplitIntoTokens(text, kDEFAULT_TEXT_COLOR_HEXADECIMAL);
    UpdateName();
    UpdateTalkBox();
    UpdateTorso(m_Data.FACE_CHIP);
    RunDirection(TypeLine());
}

void UIBaseScript::FinishDirection() {
    if (!EnableDirection() || m_Data.AUTO)
        return;
    m_TextQueue.clear();
    GetLabelWithType().SetVisibleCharacters(Label::kAllCharacters);
    m_IsScriptDirection = false;
    EndDirection();
}

void UIBaseScript::UpdateName() {
    m_RootOfName->SetActive(m_Data.NAME_CODE != 0);
    if (m_Data.NAME_CODE != 0)
        m_LabelOfName->SetText(VNTools::GetText(m_Data.NAME_CODE));
}

void UIBaseScript::UpdateTalkBox() {
    const bool hasBox = m_Data.TYPE != VNScriptData::kTYPE::NoneTalkBox;
    if (hasBox) {
        // A type with no entry in the list puts the box at (0, 0).
        const auto place = std::ranges::find(m_ListOfPosition, static_cast<int>(m_Data.TYPE), &VNScriptPosition::TYPE);
        m_RootOfTalkBox->SetPosition(place == m_ListOfPosition.end() ? Vec2(0) : place->POS);
    }
    m_RootOfTalkBox->SetActive(hasBox);
    m_LabelOfNoneTalkBoxScript->SetEnabled(!hasBox);
}

Label& UIBaseScript::GetLabelWithType() const {
    return m_Data.TYPE == VNScriptData::kTYPE::NoneTalkBox ? *m_LabelOfNoneTalkBoxScript : *m_LabelOfTalkBoxScript;
}

Routine UIBaseScript::TypeLine() {
    Label& label = GetLabelWithType();
    // Joins the tokens while the queue is still full, as the loop below removes them.
    label.SetText(std::accumulate(m_TextQueue.begin(), m_TextQueue.end(), std::string()));
    label.SetVisibleCharacters(0);
    m_IsScriptDirection = true;

    const float speed = m_Data.SPEED > 0 ? m_Data.SPEED : 1;
    std::size_t typed = 0;
    for (float clock = 0; !m_TextQueue.empty();) {
        clock += Time::Delta() * speed;
        // Types at most one token a frame and carries the rest of the time over. At speed 1, two
        // frames of 0.02 s bring the clock to 0.04: one token appears and 0.015 stays.
        if (clock >= kTYPING_DELAY) {
            clock -= kTYPING_DELAY;
            typed += CountCharacters(m_TextQueue.front());
            m_TextQueue.pop_front();
            label.SetVisibleCharacters(typed);
        }
        co_await NextFrame();
    }

    m_IsScriptDirection = false;
    // The direction flag is still set during this pause, so FinishDirection can cut it short
    // unless the line is AUTO.
    if (m_IsEndTypingDelay)
        co_await Seconds(kTYPING_END_DELAY);
}

} // namespace Quillmoor
