#pragma once

#include "framework/objects/singleton.h"
#include "platform/graphics/texture.h"

#include <list>

namespace Quillmoor {

/// The body with the face's fully opaque pixels copied in. The face's centre lies `fx` right of and `fy` above the
/// middle of the body's top edge. Its first column is never copied, nor is what falls outside the body.
[[nodiscard]] Image CombineTextures(Image body, const Image& face, int fx, int fy);

/// Composes faces into bodies, and keeps the last few results: a conversation goes back and forth between them.
class FaceComposer final : public SingletonObject<FaceComposer> {
public:
    /// The work is done when the result is first drawn. A face that cannot be read is left out.
    [[nodiscard]] std::shared_ptr<Texture> Compose(const std::shared_ptr<Texture>& body,
                                                   const std::shared_ptr<Texture>& face, int fx, int fy);
    void Clear();

private:
    static constexpr std::size_t kComposites = 4;

    struct Composite {
        std::shared_ptr<Texture> body, face;
        int fx, fy;
        std::shared_ptr<Texture> picture;
    };

    /// The most recently used first.
    std::list<Composite> m_Composites;
};

} // namespace Quillmoor
