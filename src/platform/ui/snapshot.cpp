/*
 * Records the canvas into a draw list for the wanted size and has the renderer capture it; without
 * a renderer it returns an image of that size at once.
 */
#include "platform/ui/snapshot.h"

#include "platform/graphics/renderer.h"
#include "platform/scene/screen.h"
#include "platform/ui/canvas.h"

Image TakeSnapshot(std::optional<ImageSize> size) {
    const Vec2 screen = Screen::Current().size;
    const ImageSize output = size.value_or(ImageSize{static_cast<int>(screen.x), static_cast<int>(screen.y)});
    Renderer* const renderer = Renderer::InUse();
    if (!renderer)
        return Image(output.width, output.height);
    DrawList list;
    Canvas::Current().Draw(list, output);
    return renderer->Capture(list, output);
}
