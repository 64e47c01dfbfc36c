#pragma once

#include "platform/graphics/text_mesh.h"
#include "platform/ui/widget.h"

/// Shows text with markup (see markup.h), in the language given to `SetTextLanguage`, and draws none of it outside its
/// box. Unless its size follows its text, it is laid out only when it is drawn or measured.
class Label : public Widget {
public:
    enum class Overflow { Shrink, ResizeHeight, ResizeFree, Ellipsis };
    enum class VerticalAlign { Top, Center, Bottom };

    static constexpr std::size_t kAllCharacters = std::string::npos;

    [[nodiscard]] const std::string& Text() const { return m_Text; }
    /// Shows all of it.
    void SetText(std::string text);

    /// Shows only the first characters, each where it stands in the whole text, so that typing never re-wraps a line.
    /// Tags do not count: see `CountCharacters`.
    void SetVisibleCharacters(std::size_t count) { Change(m_VisibleCharacters, count); }
    /// What a reader sees: no tags, no marks that are drawn as nothing, and only the visible characters.
    [[nodiscard]] std::string ShownText() const;

    [[nodiscard]] int FontSize() const { return m_Format.size; }
    void SetFontSize(int size);
    void SetAlign(TextAlign align);
    /// Recolours the outline, or else the shadow.
    void SetEffectColor(Color color) { Change(m_Outline ? m_Outline : m_Shadow, std::optional(color)); }

    /// The text as it is drawn, after wrapping and shrinking.
    [[nodiscard]] const TextLayout& Layout() const;
    /// A rect of the layout's space, such as its ink, where it stands in the node's own space.
    [[nodiscard]] Rect Placed(const Rect& laidOut) const;
    /// Whether what the glyphs draw reaches out of the box even so, and is cut at its edge: only what no move, fewer
    /// lines or smaller letters of a readable size would hold, such as a heap of marks.
    [[nodiscard]] bool CutsAtItsBox() const;
    /// Sizes the label to its text at the full font size. `ResizeHeight` keeps its width; the others wrap at
    /// `maxWidth`.
    void MakePixelPerfect() override;

    void Configure(Attributes& attributes) override;

protected:
    void OnCreate() override;
    void OnResized() override { FollowText(); }
    void Draw(DrawList& list) override;
    [[nodiscard]] Color Tint() const override { return {}; }

    [[nodiscard]] virtual std::vector<StyledCharacter> Characters() const { return ParseMarkup(m_Text); }
    /// Where the layout's origin lies in the node's own space.
    [[nodiscard]] Vec2 LayoutOrigin() const;
    /// Lays the text out again.
    void Refresh();

private:
    /// What is derived from the text.
    struct Typeset {
        std::string language;
        Vec2 box;
        TextLayout layout;
        TextMesh letters, outline;
    };

    void ChooseOverflow(Attributes& attributes);
    /// What of the label's size the layout depends on.
    [[nodiscard]] Vec2 LayoutBox() const;
    [[nodiscard]] TextLayout LayOut(Vec2 box) const;
    void FollowText();

    std::string m_Text;
    std::size_t m_VisibleCharacters = kAllCharacters;
    TextFormat m_Format;
    VerticalAlign m_VerticalAlign = VerticalAlign::Center;
    Overflow m_Overflow = Overflow::Shrink;
    float m_MaxWidth = 680;
    std::optional<Color> m_Outline, m_Shadow;
    float m_OutlineWidth = 2;
    Vec2 m_ShadowOffset{0, -2};
    mutable std::optional<Typeset> m_Typeset;
};
