#include "story_engine/effects/face_composer.h"

#include <algorithm>
#include <cmath>

namespace Quillmoor {

namespace {

constexpr int kOpaque = 255;

int CeilOfHalf(int value) {
    return static_cast<int>(std::ceil(value / 2.0));
}

/// The entry that `matches`, or else a new one in place of the longest unused. It moves to the front.
template <class Entry, class Matches, class Make>
const Entry& UseEntry(std::list<Entry>& entries, std::size_t capacity, Matches matches, Make make) {
    if (const auto found = std::ranges::find_if(entries, matches); found != entries.end()) {
        entries.splice(entries.begin(), entries, found);
    } else {
        if (entries.size() == capacity)
            entries.pop_back();
        entries.push_front(make());
    }
    return entries.front();
}

} // namespace

Image CombineTextures(Image body, const Image& face, int fx, int fy) {
    const int left = CeilOfHalf(body.Width() - face.Width()) + fx;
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
    const auto make = [&] {
        Composite composite{body, face, fx, fy, body};
        const std::optional<Image>& bodyPixels = PixelsOf(body);
        if (const std::optional<Image> facePixels = face->ReadPixels(); bodyPixels && facePixels)
            composite.picture = std::make_shared<Texture>("", CombineTextures(*bodyPixels, *facePixels, fx, fy));
        return composite;
    };
    return UseEntry(m_Composites, kComposites, matches, make).picture;
}

const std::optional<Image>& FaceComposer::PixelsOf(const std::shared_ptr<Texture>& body) {
    const auto matches = [&](const DecodedBody& kept) { return kept.body == body; };
    const auto make = [&] { return DecodedBody{body, body->ReadPixels()}; };
    return UseEntry(m_DecodedBodies, kDecodedBodies, matches, make).pixels;
}

void FaceComposer::Clear() {
    m_Composites.clear();
    m_DecodedBodies.clear();
}

} // namespace Quillmoor
