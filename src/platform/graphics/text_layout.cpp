#include "platform/graphics/text_layout.h"

#include "base/per_run.h"
#include "base/utf8.h"

#include <fribidi.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace {

/// How far the baseline lies below the middle of its line, in font sizes.
constexpr float kBaselineDrop = 0.37f;
/// The least room between the ink of a tall line and of the next, in font sizes.
constexpr float kInkGap = 0.08f;

PerRun<std::string> s_Language;

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

/// Sets the font, and answers the attributes that every text has, for the caller to add its own and set.
PangoAttrList* Describe(PangoLayout* layout, const std::string& families, bool bold, const char* language) {
    PangoFontDescription* const font = pango_font_description_new();
    pango_font_description_set_family(font, families.c_str());
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, TextLayout::kFaceSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    PangoAttrList* const attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(language)));
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    // Letters are typed in one at a time, so none may be joined to the next.
    pango_attr_list_insert(attributes, pango_attr_font_features_new("liga=0"));
    return attributes;
}

void SetAttributes(PangoLayout* layout, PangoAttrList* attributes) {
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

/// Made on another thread, and used only on the main one once it is ready.
std::shared_future<PangoContext*> StartContext() {
    return std::async(std::launch::async,
                      [] {
                          PangoContext* const context = pango_font_map_create_context(pango_cairo_font_map_new());
                          cairo_font_options_t* const options = cairo_font_options_create();
                          cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
                          cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
                          pango_cairo_context_set_font_options(context, options);
                          cairo_font_options_destroy(options);
                          pango_context_set_round_glyph_positions(context, FALSE);

                          // Reading the font settings and finding the families take longer than a frame.
                          for (const std::string base : {"Noto Sans", "Noto Serif"}) {
                              for (const bool bold : {false, true}) {
                                  Layout layout(pango_layout_new(context), g_object_unref);
                                  pango_layout_set_text(layout.get(), "Aa", -1);
                                  SetAttributes(layout.get(),
                                                Describe(layout.get(), base + "," + base + " CJK JP", bold, "en"));
                                  pango_layout_get_unknown_glyphs_count(layout.get());
                              }
                          }
                          return context;
                      })
        .share();
}

const std::shared_future<PangoContext*>& ContextOnItsWay() {
    static const std::shared_future<PangoContext*> context = StartContext();
    return context;
}

PangoContext* SharedContext() {
    return ContextOnItsWay().get();
}

FontFace* FaceOf(PangoFont* font) {
    static auto& faces = *new std::map<PangoFont*, FontFace*>;
    const auto [entry, isNew] = faces.try_emplace(font);
    if (isNew)
        entry->second = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(g_object_ref(font)));
    return entry->second;
}

/// An East Asian language takes its own font first, for that font's punctuation.
std::string FamilyList(FontFamily family) {
    const std::string base = family == FontFamily::Serif ? "Noto Serif" : "Noto Sans";
    constexpr std::pair<std::string_view, const char*> kRegions[]{
        {"ko", "KR"}, {"ja", "JP"}, {"zh-CN", "SC"}, {"zh-TW", "TC"}};
    for (const auto& [language, region] : kRegions) {
        if (TextLanguage() == language)
            return base + " CJK " + region + "," + base;
    }
    return base + "," + base + " CJK JP";
}

/// Ends a line wherever it stands.
bool IsLineBreak(char32_t code) {
    return code == U'\n' || code == U'\r' || code == 0x85 || code == 0x2028 || code == 0x2029;
}

/// Moves the pen to a stop that only left-aligned columns would make sense of; here it stands for a space.
bool IsSpacing(char32_t code) {
    return code == U'\t' || code == U'\v' || code == U'\f';
}

/// The text as it is shaped, with the way back from each of its bytes to a character.
struct ShapingText {
    std::string bytes;
    std::vector<std::size_t> characterAt;

    /// What becomes of the line breaks. Tabs are spaces in every case.
    enum class Breaks {
        Kept,
        /// None stands at either end, where it would only take up a line of a limited few.
        TrimmedAtEnds,
        /// Each run of them is one space, and none stands at either end, where it would only push the words away.
        Spaces
    };

    /// The `first` is the index of the text's first character in the whole.
    explicit ShapingText(std::span<const StyledCharacter> text, std::size_t first = 0, Breaks breaks = Breaks::Kept)
        : m_IsOneLine(breaks == Breaks::Spaces) {
        std::size_t end = 0;
        bool startsParagraph = true;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char32_t code = text[i].code;
            const std::size_t character = first + i;
            const bool isBreak = IsLineBreak(code) || IsSpacing(code);
            if (breaks != Breaks::Kept && isBreak && end == 0)
                continue;
            if (std::exchange(startsParagraph, !m_IsOneLine && IsLineBreak(code)))
                MarkDirection(text.subspan(i), character);
            if (m_IsOneLine && isBreak) {
                if (!g_unichar_isspace(m_Last))
                    Append(U' ', character);
                continue;
            }
            if (code == U'\r' && i + 1 < text.size() && text[i + 1].code == U'\n')
                continue;
            if (i > 0 && IsInsideKoreanWord(text[i - 1].code, code))
                Append(kWordJoiner, character - 1);
            Append(IsLineBreak(code) ? U'\n' : IsSpacing(code) || code == 0 ? U' ' : code, character);
            if (!isBreak)
                end = bytes.size();
        }
        if (breaks != Breaks::Kept) {
            bytes.resize(end);
            characterAt.resize(end);
        }
    }

private:
    /// The Unicode rules would break a line between any two syllables.
    static bool IsInsideKoreanWord(char32_t before, char32_t after) {
        const auto isHangul = [](char32_t code) { return g_unichar_get_script(code) == G_UNICODE_SCRIPT_HANGUL; };
        return (isHangul(before) || isHangul(after)) && !g_unichar_isspace(before) && !g_unichar_isspace(after);
    }

    /// Pango takes a paragraph's direction from its first strong letter even when that stands inside an isolate, such
    /// as a name put into a line, which the bidirectional rules pass over. A mark in front gives it the right one.
    void MarkDirection(std::span<const StyledCharacter> paragraph, std::size_t character) {
        int depth = 0;
        bool hasIsolate = false;
        std::optional<bool> isRightToLeft;
        for (const StyledCharacter& each : paragraph) {
            const FriBidiCharType type = fribidi_get_bidi_type(each.code);
            if (!m_IsOneLine && IsLineBreak(each.code)) {
                break;
            } else if (type == FRIBIDI_TYPE_PDI) {
                depth -= depth > 0 ? 1 : 0;
            } else if (FRIBIDI_IS_ISOLATE(type)) {
                hasIsolate = true;
                ++depth;
            } else if (depth == 0 && FRIBIDI_IS_LETTER(type) && !isRightToLeft) {
                isRightToLeft = FRIBIDI_IS_RTL(type) != 0;
            }
        }
        if (hasIsolate)
            Append(isRightToLeft.value_or(false) ? kRightToLeftMark : kLeftToRightMark, character);
    }

    void Append(char32_t code, std::size_t character) {
        bytes += Utf8::Encode({&code, 1});
        characterAt.resize(bytes.size(), character);
        m_Last = code;
    }

    bool m_IsOneLine;
    char32_t m_Last = 0;
};

/// Adds an attribute over each stretch of characters that have `flag`.
void AddSpans(PangoAttrList* list, const ShapingText& shaping, std::span<const StyledCharacter> text,
              bool CharacterStyle::*flag, PangoAttribute* (*make)()) {
    PangoAttribute* open = nullptr;
    for (guint byte = 0; byte < shaping.bytes.size(); ++byte) {
        const bool isSet = text[shaping.characterAt[byte]].style.*flag;
        if (isSet && !open) {
            open = make();
            open->start_index = byte;
            pango_attr_list_insert(list, open);
        } else if (!isSet && open) {
            std::exchange(open, nullptr)->end_index = byte;
        }
    }
}

Layout Shape(const ShapingText& shaping, std::span<const StyledCharacter> text, const TextFormat& format) {
    Layout layout(pango_layout_new(SharedContext()), g_object_unref);
    pango_layout_set_text(layout.get(), shaping.bytes.data(), static_cast<int>(shaping.bytes.size()));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);

    const char* const language = TextLanguage().empty() ? "en" : TextLanguage().c_str();
    PangoAttrList* const attributes = Describe(layout.get(), FamilyList(format.family), format.bold, language);
    AddSpans(attributes, shaping, text, &CharacterStyle::bold, [] { return pango_attr_weight_new(PANGO_WEIGHT_BOLD); });
    AddSpans(attributes, shaping, text, &CharacterStyle::italic,
             [] { return pango_attr_style_new(PANGO_STYLE_ITALIC); });
    SetAttributes(layout.get(), attributes);
    return layout;
}

/// How far above and below its baseline the font of a format reaches, in font sizes.
struct FontReach {
    float ascent, descent;
};

FontReach ReachOf(const TextFormat& format) {
    static auto& reaches = *new std::map<std::tuple<FontFamily, bool, std::string>, FontReach>;
    const auto [entry, isNew] = reaches.try_emplace({format.family, format.bold, TextLanguage()});
    if (isNew) {
        PangoFontDescription* const font = pango_font_description_new();
        pango_font_description_set_family(font, FamilyList(format.family).c_str());
        pango_font_description_set_weight(font, format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(font, TextLayout::kFaceSize * PANGO_SCALE);
        const char* const language = TextLanguage().empty() ? "en" : TextLanguage().c_str();
        PangoFontMetrics* const metrics =
            pango_context_get_metrics(SharedContext(), font, pango_language_from_string(language));
        constexpr float kUnit = TextLayout::kFaceSize * PANGO_SCALE;
        entry->second = {static_cast<float>(pango_font_metrics_get_ascent(metrics)) / kUnit,
                         static_cast<float>(pango_font_metrics_get_descent(metrics)) / kUnit};
        pango_font_metrics_unref(metrics);
        pango_font_description_free(font);
    }
    return entry->second;
}

bool StartsInsideWord(const PangoLayoutLine& line, const ShapingText& shaping) {
    const glong offset = g_utf8_strlen(shaping.bytes.data(), line.start_index);
    return !line.is_paragraph_start && !pango_layout_get_log_attrs_readonly(line.layout, nullptr)[offset].is_line_break;
}

} // namespace

TextWarmUp::TextWarmUp() {
    ContextOnItsWay();
}

TextWarmUp::~TextWarmUp() {
    ContextOnItsWay().wait();
}

void SetTextLanguage(std::string tag) {
    *s_Language = std::move(tag);
}

const std::string& TextLanguage() {
    return *s_Language;
}

TextLayout::TextLayout(std::span<const StyledCharacter> text, const TextFormat& format, float width, int maxLines)
    : m_FontSize(std::max(format.size, 1)) {
    const auto size = static_cast<float>(m_FontSize);
    const float pitch = size * format.lineSpacing;
    const float unit = size / (kFaceSize * PANGO_SCALE);
    const FontReach reach = ReachOf(format);
    const auto shape = [&](const ShapingText& shaping, bool isOneLine) {
        Layout layout = Shape(shaping, text, format);
        if (width > 0)
            pango_layout_set_width(layout.get(), static_cast<int>(std::ceil(width / unit)));
        if (isOneLine) {
            pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
            pango_layout_set_height(layout.get(), -1);
        }
        m_HasMissingGlyphs = m_HasMissingGlyphs || pango_layout_get_unknown_glyphs_count(layout.get()) > 0;
        return layout;
    };

    // A run of another script may sit on a baseline of its own, raised or lowered to line up with its neighbours.
    const auto addRun = [&](const ShapingText& shaping, const PangoGlyphItem& run, Vec2& pen) {
        pen.x += static_cast<float>(run.start_x_offset) * unit;
        const Vec2 raised{0, static_cast<float>(run.y_offset) * unit};
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const auto& [id, geometry, attributes] = run.glyphs->glyphs[i];
            const std::size_t byte = run.item->offset + run.glyphs->log_clusters[i];
            const std::size_t character = shaping.characterAt[std::min(byte, shaping.bytes.size() - 1)];
            const float advance = static_cast<float>(geometry.width) * unit;
            if (id != PANGO_GLYPH_EMPTY && (id & PANGO_GLYPH_UNKNOWN_FLAG) == 0) {
                m_Glyphs.push_back({FaceOf(run.item->analysis.font), id,
                                    pen - raised + Vec2(geometry.x_offset, geometry.y_offset) * unit, advance,
                                    character, text[character].style});
            }
            pen.x += advance;
        }
        pen.x += static_cast<float>(run.end_x_offset) * unit;
    };

    // A line takes the room that the font gives every line, and more where its glyphs reach beyond the font's own
    // height: a stack of letters, or marks above marks. The ink of such a line then keeps clear of its neighbours'.
    float inkBottom = 0;
    bool isTall = false;
    const auto addLine = [&](const ShapingText& shaping, PangoLayoutLine& line) {
        PangoRectangle ink;
        pango_layout_line_get_extents(&line, &ink, nullptr);
        const bool hasInk = ink.width > 0 && ink.height > 0;
        const float above = hasInk ? static_cast<float>(-ink.y) * unit : 0;
        const float below = hasInk ? static_cast<float>(ink.y + ink.height) * unit : 0;
        float extraAbove = std::max(above - reach.ascent * size, 0.f);
        const float extraBelow = std::max(below - reach.descent * size, 0.f);
        const float baseline = m_Size.y + pitch / 2 + size * kBaselineDrop;
        const bool wasTall = std::exchange(isTall, extraAbove > 0 || extraBelow > 0);
        if (hasInk && !m_Ink.IsEmpty() && (isTall || wasTall))
            extraAbove = std::max(extraAbove, inkBottom + size * kInkGap - (baseline - above));

        const std::size_t firstGlyph = m_Glyphs.size();
        Vec2 pen{0, baseline + extraAbove};
        for (GSList* runs = line.runs; runs; runs = runs->next)
            addRun(shaping, *static_cast<PangoGlyphItem*>(runs->data), pen);

        const float shift = pen.x * static_cast<float>(format.align) / 2;
        for (Glyph& glyph : std::span(m_Glyphs).subspan(firstGlyph))
            glyph.position.x -= shift;
        if (hasInk) {
            const Vec2 corner = Vec2(ink.x, ink.y) * unit + Vec2(-shift, pen.y);
            const Rect lineInk{corner, corner + Vec2(ink.width, ink.height) * unit};
            const Rect letters = lineInk.Intersection(
                {{lineInk.min.x, pen.y - reach.ascent * size}, {lineInk.max.x, pen.y + reach.descent * size}});
            m_Ink = m_Ink.IsEmpty() ? lineInk : m_Ink.Union(lineInk);
            if (!letters.IsEmpty())
                m_Letters = m_Letters.IsEmpty() ? letters : m_Letters.Union(letters);
            inkBottom = lineInk.max.y;
        }
        m_Size = {std::max(m_Size.x, pen.x), m_Size.y + pitch + extraAbove + extraBelow};
        m_SplitsWord = m_SplitsWord || StartsInsideWord(line, shaping);
        ++m_LineCount;
    };

    using enum ShapingText::Breaks;
    const ShapingText whole(text, 0, maxLines == 1 ? Spaces : maxLines > 1 ? TrimmedAtEnds : Kept);
    if (whole.bytes.empty()) {
        m_Size.y = pitch;
        return;
    }
    const Layout layout = shape(whole, maxLines == 1);
    GSList* lines = pango_layout_get_lines_readonly(layout.get());
    const auto lineCount = static_cast<int>(g_slist_length(lines));
    for (int i = 0; lines && (maxLines <= 1 || lineCount <= maxLines || i + 1 < maxLines); ++i, lines = lines->next)
        addLine(whole, *static_cast<PangoLayoutLine*>(lines->data));
    if (!lines)
        return;

    // The limit counts the lines that breaks make as well: the rest of the text shares the last, and ends in an
    // ellipsis when it does not fit there.
    const auto start = static_cast<std::size_t>(static_cast<PangoLayoutLine*>(lines->data)->start_index);
    const std::size_t rest = whole.characterAt[std::min(start, whole.bytes.size() - 1)];
    const ShapingText last(text.subspan(rest), rest, Spaces);
    if (last.bytes.empty())
        return;
    const Layout lastLayout = shape(last, true);
    addLine(last, *pango_layout_get_line_readonly(lastLayout.get(), 0));
}

int TextLayout::LinesThatFit(const TextFormat& format, float height) {
    const auto size = static_cast<float>(format.size);
    return 1 + static_cast<int>(std::max(height - size, 0.f) / (size * format.lineSpacing));
}

TextLayout TextLayout::ShrunkToFit(std::span<const StyledCharacter> text, TextFormat format, Vec2 box, int maxLines) {
    const int wanted = format.size;
    // Smaller letters read better than a split word, down to half the size.
    const auto fits = [&](const TextLayout& layout) {
        return static_cast<float>(format.size) <= box.y && layout.m_LineCount <= LinesThatFit(format, box.y) &&
               layout.m_Ink.Size().x <= box.x && layout.m_Ink.Size().y <= box.y &&
               (!layout.m_SplitsWord || maxLines > 0 || format.size * 2 <= wanted);
    };
    TextLayout best(text, format, box.x, maxLines);
    if (fits(best))
        return best;

    const int smallest = std::min(wanted, kReadableSize);
    for (int low = smallest, high = wanted - 1; low <= high;) {
        format.size = (low + high) / 2;
        TextLayout tried(text, format, box.x, maxLines);
        const bool isFitting = fits(tried);
        if (isFitting || format.size == smallest)
            best = std::move(tried);
        if (isFitting)
            low = format.size + 1;
        else
            high = format.size - 1;
    }
    return best;
}

float TextLayout::CaretX(std::size_t character) const {
    const auto next = std::ranges::find_if(m_Glyphs, [&](const Glyph& glyph) { return glyph.character >= character; });
    if (next != m_Glyphs.end())
        return next->position.x;
    return m_Glyphs.empty() ? 0 : m_Glyphs.back().position.x + m_Glyphs.back().advance;
}
