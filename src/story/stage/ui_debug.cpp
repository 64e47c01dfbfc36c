/*
 * Writes the record's index and the length, such as "3 / 120", and runs the callback at once so
 * the story does not wait.
 */
#include "story/stage/ui_debug.h"

#include "base/format.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIDebug);

void UIDebug::UpdateUI(const VNStoryData& data, int length, Action endCallback) {
    Show();
    m_LabelOfIndex->SetText(Format("{0} / {1}", data.INDEX, length));
    RunOnce(endCallback);
}
