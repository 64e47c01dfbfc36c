#pragma once

#include "platform/graphics/atlas.h"
#include "platform/ui/widget.h"

/// Shows one picture of an atlas, nine-sliced when the picture has a border.
class Sprite : public Widget {
public:
    /// From the left, or from the bottom; flipping turns it round.
    enum class FillDirection { Horizontal, Vertical };

    static constexpr std::string_view kDefaultAtlas = "Kit";

    [[nodiscard]] const std::string& SpriteName() const { return m_SpriteName; }
    /// The size stays. An empty name shows nothing; so does one that the atlas lacks, which is a logged error.
    void SetSpriteName(std::string name);
    /// Empty until a sprite has been named: then it is the default atlas, unless another was set.
    [[nodiscard]] const std::shared_ptr<Atlas>& GetAtlas() const { return m_Atlas; }
    /// Keeps the sprite's name, and shows nothing while this atlas lacks it.
    void SetAtlas(std::shared_ptr<Atlas> atlas);
    /// Whether the atlas has the named picture.
    [[nodiscard]] bool HasPicture() const { return m_Picture != nullptr; }

    [[nodiscard]] Flip GetFlip() const { return m_Flip; }
    void SetFlip(Flip flip) { Change(m_Flip, flip); }
    /// The share of the picture that shows, from 0 to 1.
    [[nodiscard]] float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { Change(m_FillAmount, Clamp01(amount)); }

    void MakePixelPerfect() override;
    void Configure(Attributes& attributes) override;

protected:
    void Draw(DrawList& list) override;

private:
    [[nodiscard]] Rect FilledPart() const;

    std::shared_ptr<Atlas> m_Atlas;
    std::string m_SpriteName;
    const AtlasSprite* m_Picture = nullptr;
    bool m_IsSolid = false;
    Flip m_Flip = Flip::None;
    FillDirection m_FillDirection = FillDirection::Horizontal;
    float m_FillAmount = 1;
};
