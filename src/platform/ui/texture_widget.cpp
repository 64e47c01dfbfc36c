/*
 * Draws one texture, whole, as a single quad over the widget's bounds, and takes the texture's own
 * size when the element names none.
 */
#include "platform/ui/texture_widget.h"

#include "platform/scene/register.h"

REGISTER_ELEMENT(Texture, TextureWidget);

void TextureWidget::MakePixelPerfect() {
    if (m_Texture)
        SetSize(m_Texture->Size());
}

void TextureWidget::Draw(DrawList& list) {
    if (m_Texture)
        list.AddQuad(m_Texture.get(), Mirror(Bounds(), m_Flip), Bounds(), m_Texture->Bounds());
}

void TextureWidget::Configure(Attributes& attributes) {
    Widget::Configure(attributes);
    attributes.Read("image", m_Texture);
    attributes.Read("flip", m_Flip);
    // Follows the read of `image`, which supplies the size.
    if (!attributes.Has("size"))
        MakePixelPerfect();
}
