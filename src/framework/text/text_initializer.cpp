#include "framework/text/text_initializer.h"

#include "framework/text/text_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"

namespace Quillmoor {

REGISTER_COMPONENT(TextInitializer);

void TextInitializer::OnCreate() {
    if (Label* label = GetNode().Get<Label>())
        label->SetText(m_Type == kTYPE::Local ? LocalText(m_TextCode) : BundleText(m_TextCode));
    Destroy();
}

} // namespace Quillmoor
