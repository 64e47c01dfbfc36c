/*
 * Paints a face into a copy of a body picture and caches the outcome. Compose looks for an entry
 * with the same two textures and offsets, and otherwise stores a texture whose painter reads both
 * pictures and hands them to CombineTextures.
 */
#include "story_engine/effects/face_composer.h"

#include <algorithm>
#include <cmath>

namespace Quillmoor {

namespace {

constexpr int kOpaque = 255;

int CeilOfHalf(int value) {
    return static_cast<int>(std::ceil(value / 2.0));
}

} // namespace

Image CombineTextures(Image body, const Image& face, int fx, int fy) {
    const int left = CeilOfHalf(body.Width() - face.Width()) + fx;
    // Rows count from the top, while fy counts upwards. With fy 0, a body 100 high and a face 40
    // high give 80 rows below, so top is 100 - 80 - 40 = -20 and half the face lies above the
    // edge.
    const int rowsBelow = CeilOfHalf(2 * body.Height() - face.Height()) + (face.Height() + body.Height()) % 2 + fy;
    const int top = body.Height() - rowsBelow - face.Height();

    const int endX = std::min(face.Width(), body.Width() - left);
    const int endY = std::min(face.Height(), body.Height() - top);
    for (int y = std::max(0, -top); y < endY; ++y) {
        for (int x = std::max(1, -left); x < endX; ++x) {
            if (const Pixel& pixel = face.At(x, y); pixel.a == kOpaque)
                body.At(left + x, top + y) = pixel;
        }
    }
    return body;
}

std::shared_ptr<Texture> FaceComposer::Compose(const std::shared_ptr<Texture>& body,
                                               const std::shared_ptr<Texture>& face, int fx, int fy) {
    const auto matches = [&](const Composite& kept) {
        return kept.body == body && kept.face == face && kept.fx == fx && kept.fy == fy;
    };
    if (const auto found = std::ranges::find_if(m_Composites, matches); found != m_Composites.end()) {
        // Splicing moves the node itself, so found stays valid.
        m_Composites.splice(m_Composites.begin(), m_Composites, found);
        return found->picture;
    }

    // Captures by value, because the painter runs after this call has returned and must keep both
    // textures alive.
    const auto paint = [=] {
        std::optional<Image> pixels = body->ReadPixels();
        if (const std::optional<Image> facePixels = face->ReadPixels(); pixels && facePixels)
            pixels = CombineTextures(std::move(*pixels), *facePixels, fx, fy);
        return pixels;
    };
    if (m_Composites.size() == kComposites)
        m_Composites.pop_back();
    m_Composites.push_front({body, face, fx, fy, Texture::FromPainter("", {body->Width(), body->Height()}, paint)});
    return m_Composites.front().picture;
}

void FaceComposer::Clear() {
    m_Composites.clear();
}

} // namespace Quillmoor
