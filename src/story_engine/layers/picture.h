#pragma once

#include "platform/ui/texture_widget.h"

namespace Quillmoor {

/// Whether the widget holds a picture of that name.
[[nodiscard]] bool HoldsPicture(const TextureWidget& widget, std::string_view name);

/// Shows the picture at its own size. Without one the widget is emptied and disabled.
void SetPicture(TextureWidget& widget, const std::shared_ptr<Texture>& picture);

/// Empties the widget, and has its picture unloaded unless something else holds it by the end of the frame.
void ReleasePicture(TextureWidget& widget);

} // namespace Quillmoor
