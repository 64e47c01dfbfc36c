#pragma once

#include "platform/graphics/texture.h"
#include "platform/ui/widget.h"

/// Shows a whole texture. Its element is `<Texture>`.
class TextureWidget : public Widget {
public:
    [[nodiscard]] const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    /// The size stays. Without a texture nothing shows.
    void SetTexture(const std::shared_ptr<Texture>& texture) { Change(m_Texture, texture); }

    [[nodiscard]] Flip GetFlip() const { return m_Flip; }
    void SetFlip(Flip flip) { Change(m_Flip, flip); }

    void MakePixelPerfect() override;
    void Configure(Attributes& attributes) override;

protected:
    void Draw(DrawList& list) override;

private:
    std::shared_ptr<Texture> m_Texture;
    Flip m_Flip = Flip::None;
};
