/*
 * Puts pictures into widgets and takes them out, switching the widget on or off to match.
 */
#include "story_engine/layers/picture.h"

namespace Quillmoor {

bool HoldsPicture(const TextureWidget& widget, std::string_view name) {
    return widget.GetTexture() && widget.GetTexture()->Name() == name;
}

void SetPicture(TextureWidget& widget, const std::shared_ptr<Texture>& picture) {
    widget.SetTexture(picture);
    widget.SetEnabled(picture != nullptr);
    if (picture)
        widget.MakePixelPerfect();
}

void ReleasePicture(TextureWidget& widget) {
    // An empty widget has nothing to unload, so no request is made.
    if (widget.GetTexture())
        AssetSource::RequestUnloadUnused();
    SetPicture(widget, nullptr);
}

} // namespace Quillmoor
