#pragma once

#include "base/vectors.h"
#include "platform/graphics/markup.h"

#include <span>

struct _cairo_scaled_font;
/// One face of a font. Faces last as long as the program.
using FontFace = _cairo_scaled_font;

enum class FontFamily { Sans, Serif };
enum class TextAlign { Left, Center, Right };

/// Starts reading the font settings on another thread, so that the first text to be laid out need not wait as long.
/// Its end waits for that thread: the font libraries free what the thread reads as the program ends.
class TextWarmUp {
public:
    TextWarmUp();
    TextWarmUp(const TextWarmUp&) = delete;
    TextWarmUp& operator=(const TextWarmUp&) = delete;
    ~TextWarmUp();
};

/// Chooses the regional forms of Chinese characters and punctuation for all text: "ko", "ja", "zh-CN", "zh-TW", "en"...
void SetTextLanguage(std::string tag);
[[nodiscard]] const std::string& TextLanguage();

struct TextFormat {
    FontFamily family = FontFamily::Sans;
    int size = 28;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    float lineSpacing = 1.35f; ///< From one line to the next, in font sizes. It is the same in every script.

    bool operator==(const TextFormat&) const = default;
};

/// Shaped and wrapped text in design pixels, y down from its top, x from the edge or centre that it is aligned to.
/// It is the same at every window size.
class TextLayout {
public:
    /// Every face is loaded at this one size and scaled, so that a new size costs no font search.
    static constexpr float kFaceSize = 64;

    struct Glyph {
        FontFace* face;
        unsigned id;
        Vec2 position; ///< Of the pen, on the baseline.
        float advance;
        std::size_t character; ///< The index of the character that it shows.
        CharacterStyle style;
    };

    TextLayout() = default;
    /// Wraps at `width` and ends with an ellipsis at `maxLines`, which counts the lines that breaks make as well; 0 is
    /// no limit. With a limit no break stands at either end, and on one line they are spaces. Tabs are spaces always.
    TextLayout(std::span<const StyledCharacter> text, const TextFormat& format, float width = 0, int maxLines = 0);

    /// The smallest size to which text is shrunk, in design pixels, unless its own is smaller: below it letters are
    /// hard to read. What does not fit at this size is for its box to cut.
    static constexpr int kReadableSize = 16;

    /// The text at the largest size, from the format's down to `kReadableSize`, at which it and all that it draws stay
    /// inside `box`; at that smallest size when none does. With `maxLines` it is cut short to that many lines, as by
    /// the constructor, rather than wrapped to fit.
    [[nodiscard]] static TextLayout ShrunkToFit(std::span<const StyledCharacter> text, TextFormat format, Vec2 box,
                                                int maxLines = 0);
    /// How many lines a box of this height holds; at least one.
    [[nodiscard]] static int LinesThatFit(const TextFormat& format, float height);

    const std::vector<Glyph>& Glyphs() const { return m_Glyphs; }
    Vec2 Size() const { return m_Size; }
    /// Where the glyphs put ink, in the same space as theirs. Empty when nothing is drawn.
    const Rect& Ink() const { return m_Ink; }
    /// The part of the ink that lies within the height that the font gives its lines: the letters, without what
    /// stacks beyond them, such as a heap of marks.
    const Rect& Letters() const { return m_Letters; }
    int FontSize() const { return m_FontSize; }
    int LineCount() const { return m_LineCount; }
    bool HasMissingGlyphs() const { return m_HasMissingGlyphs; }
    /// The x at which a character starts; past the last, where the text ends.
    [[nodiscard]] float CaretX(std::size_t character) const;

private:
    std::vector<Glyph> m_Glyphs;
    Vec2 m_Size;
    Rect m_Ink, m_Letters;
    int m_FontSize = 0;
    int m_LineCount = 0;
    bool m_SplitsWord = false;
    bool m_HasMissingGlyphs = false;
};
