/*
 * Falls back to the node's own widget at the start, then marks the widget changed on every update.
 */
#include "framework/components/update_widget.h"

#include "platform/scene/register.h"
#include "platform/ui/widget.h"

REGISTER_COMPONENT(UpdateWidget);

void UpdateWidget::Start() {
    if (!m_Widget)
        m_Widget = GetNode().Get<Widget>();
}

void UpdateWidget::Update(float) {
    if (m_Widget)
        m_Widget->MarkChanged();
}
