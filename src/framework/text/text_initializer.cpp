/*
 * Sets a label's text once, on creation, from the local or the bundle table. The component is then
 * gone, so a later table load does not refresh the label.
 */
#include "framework/text/text_initializer.h"

#include "framework/text/text_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"

namespace Quillmoor {

REGISTER_COMPONENT(TextInitializer);

void TextInitializer::Configure(Attributes& attributes) {
    if (!attributes.Read("m_Label", m_Label))
        m_Label = GetNode().Get<Label>();
}

void TextInitializer::OnCreate() {
    if (m_Label)
        m_Label->SetText(m_Type == kTYPE::Local ? LocalText(m_TextCode) : BundleText(m_TextCode));
    Destroy();
}

} // namespace Quillmoor
