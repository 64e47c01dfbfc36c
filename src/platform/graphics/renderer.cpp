/*
 * Draws lists of textured or plain quads through SDL, into a window, a hidden surface or an image
 * in memory. The public drawing calls first have the stock get the list's pictures ready, and then
 * go through the list batch by batch. A batch uploads what is pending for its texture, sets
 * blending and clipping, and sends its vertices in one call. A static pointer, which the
 * constructor and destructor keep up to date, lets other code find the renderer made last.
 */
#include "platform/graphics/renderer.h"

#include "base/log.h"

#include <SDL.h>

namespace {

constexpr Pixel kBarColor{8, 10, 20, 255};

// Colours come already multiplied by their alpha, so the source factor is one. Half-transparent
// white, stored as 128, 128, 128, 128, gives 128 over black; the usual alpha blending would
// multiply it again and give about 64.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

int PitchOf(const Image& image) {
    return image.Width() * static_cast<int>(sizeof(Pixel));
}

} // namespace

std::unique_ptr<Renderer> Renderer::Create(SDL_Window* window, std::string& error) {
    SDL_Renderer* const driver = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!driver) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(driver));
}

Renderer* Renderer::Offscreen() {
    // Never destroyed: the driver's own exit handlers may have run by then.
    static Renderer* const renderer = [] {
        constexpr int kSide = 16;
        // SDL picks its video driver during initialisation, so this hint has to come before it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_Window* const window = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0
                                       ? SDL_CreateWindow("", 0, 0, kSide, kSide, SDL_WINDOW_OPENGL)
                                       : nullptr;
        // Copied before `Create` runs, so that it holds the reason when there is no window; when
        // `Create` fails, it overwrites this with its own.
        std::string error = SDL_GetError();
        std::unique_ptr<Renderer> created = window ? Create(window, error) : nullptr;
        if (!created)
            Log::Error("Cannot draw off screen: {0}", error);
        // The static pointer keeps the result for good, a null one too, so a failed start is not
        // tried again.
        return created.release();
    }();
    return renderer;
}

Renderer* Renderer::InUse() {
    return s_Newest ? s_Newest : Offscreen();
}

Renderer::Renderer(SDL_Renderer* driver) : m_Driver(driver, SDL_DestroyRenderer) {
    s_Newest = this;
}

Renderer::~Renderer() {
    // An older renderer that ends after a newer one was made must leave the pointer to the newer
    // one alone.
    if (s_Newest == this)
        s_Newest = nullptr;
}

ImageSize Renderer::OutputSize() const {
    ImageSize size;
    SDL_GetRendererOutputSize(m_Driver.get(), &size.width, &size.height);
    return size;
}

void Renderer::Present(const DrawList& list) {
    m_Stock.Prepare(list);
    Draw(list);
    SDL_RenderPresent(m_Driver.get());
}

bool Renderer::PresentWhenPainted(const DrawList& list, const Action& painted) {
    // The stock is asked first, so it gets to work on the pictures even when the list is not yet
    // complete.
    if (!m_Stock.PrepareWithoutWaiting(list, painted) || !list.IsComplete())
        return false;
    Draw(list);
    SDL_RenderPresent(m_Driver.get());
    return true;
}

Image Renderer::Capture(const DrawList& list, ImageSize size) {
    SDL_Renderer* const driver = m_Driver.get();
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target(
        SDL_CreateTexture(driver, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.width, size.height),
        SDL_DestroyTexture);
    Image image(size.width, size.height);
    if (!target || SDL_SetRenderTarget(driver, target.get()) != 0) {
        Log::Error("Cannot draw into memory: {0}", SDL_GetError());
        return image;
    }
    m_Stock.Prepare(list);
    Draw(list);
    SDL_RenderReadPixels(driver, nullptr, SDL_PIXELFORMAT_RGBA32, image.Pixels().data(), PitchOf(image));
    // Pixels are read from the current target, so this comes after the reading, and before the
    // texture is destroyed on return.
    SDL_SetRenderTarget(driver, nullptr);
    return image;
}

void Renderer::Draw(const DrawList& list) {
    SDL_SetRenderDrawColor(m_Driver.get(), kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderClear(m_Driver.get());
    for (const DrawList::Batch& batch : list.Batches())
        Draw(batch);
    SDL_RenderSetClipRect(m_Driver.get(), nullptr);
}

void Renderer::Draw(const DrawList::Batch& batch) {
    SDL_Texture* const texture = batch.texture ? Upload(*batch.texture) : nullptr;
    // A batch whose texture could not be made is left out; going on would draw its quads as plain
    // colour.
    if (batch.texture && !texture)
        return;

    const SDL_BlendMode blend = batch.isOpaque ? SDL_BLENDMODE_NONE : PremultipliedBlend();
    if (texture)
        SDL_SetTextureBlendMode(texture, blend);
    else
        SDL_SetRenderDrawBlendMode(m_Driver.get(), blend);
    const SDL_Rect clip{static_cast<int>(batch.clip.min.x), static_cast<int>(batch.clip.min.y),
                        static_cast<int>(batch.clip.Size().x), static_cast<int>(batch.clip.Size().y)};
    SDL_RenderSetClipRect(m_Driver.get(), &clip);

    const int vertexCount = static_cast<int>(batch.vertices.size());
    // Four vertices make a quad of two triangles, or six indices. The table only grows, and
    // batches share it: with 12 indices held, `first` starts at 8, and a batch of 12 vertices adds
    // 8, 9, 10, 8, 10, 11.
    for (int first = static_cast<int>(m_QuadIndices.size()) / 6 * 4; first < vertexCount; first += 4)
        m_QuadIndices.insert(m_QuadIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    // The batch must hold at least one vertex. Position, colour and uv are read from the same
    // array, a whole vertex apart.
    const DrawList::Vertex& vertex = batch.vertices.front();
    constexpr int kStride = sizeof vertex;
    SDL_RenderGeometryRaw(m_Driver.get(), texture, &vertex.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&vertex.color), kStride, &vertex.uv.x, kStride,
                          vertexCount, m_QuadIndices.data(), vertexCount / 4 * 6, sizeof(int));
}

SDL_Texture* Renderer::Upload(Texture& texture) {
    if (!texture.m_DriverTexture) {
        SDL_Texture* const created = SDL_CreateTexture(m_Driver.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                       texture.Width(), texture.Height());
        if (!created) {
            Log::ErrorOnce("Cannot draw the picture {0}: {1}", texture.Name(), SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(created, SDL_ScaleModeLinear);
        // A renderer that goes first takes its textures with it.
        texture.m_DriverTexture =
            std::shared_ptr<SDL_Texture>(created, [driver = std::weak_ptr(m_Driver)](auto* owned) {
                if (!driver.expired())
                    SDL_DestroyTexture(owned);
            });
    }

    auto* const uploaded = static_cast<SDL_Texture*>(texture.m_DriverTexture.get());
    // Patches go up in order, so a later one wins where they overlap. SDL has copied the pixels by
    // the time the call returns, which lets the image be recycled at once.
    for (auto& [image, x, y] : texture.m_Patches) {
        const SDL_Rect area{x, y, image.Width(), image.Height()};
        SDL_UpdateTexture(uploaded, &area, image.Pixels().data(), PitchOf(image));
        Image::Recycle(std::move(image));
    }
    texture.m_Patches.clear();
    return uploaded;
}
