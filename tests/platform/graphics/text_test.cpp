/*
 * Parses marked-up text, lays it out and checks the resulting glyphs, lines and sizes. Most
 * expectations compare one layout with another, such as a text with tabs against the same text
 * with spaces, so that they depend little on the measures of the fonts. The language set by
 * SetTextLanguage is shared state that affects layouts, so tests which depend on it set it first.
 * The last test goes below layouts and asks the glyph cache directly.
 */
#include "platform/graphics/glyph_cache.h"
#include "platform/graphics/text_layout.h"
#include "support/host/host_test.h"

#include <algorithm>
#include <tuple>

namespace {

using TextTest = HostTest;

// A line limit of 0 means no limit: the Korean text below runs to three lines with it.
TextLayout LayOut(std::string_view text, float width = 0, int maxLines = 0) {
    return {ParseMarkup(text), {.align = TextAlign::Left}, width, maxLines};
}

/// The index of the first character of each line after the first.
std::vector<std::size_t> LineStarts(const TextLayout& layout) {
    // A glyph more than 10 lower than the one before it starts a line, and smaller shifts count as
    // the same line. With no glyphs or one, the loop does not run and the result is empty.
    std::vector<std::size_t> starts;
    for (std::size_t i = 1; i < layout.Glyphs().size(); ++i) {
        if (layout.Glyphs()[i].position.y > layout.Glyphs()[i - 1].position.y + 10)
            starts.push_back(layout.Glyphs()[i].character);
    }
    return starts;
}

TEST_F(TextTest, OnlyKnownTagsAreMarkup) {
    // Colours need six or eight hexadecimal digits, so five digits or the letter g leave the
    // brackets as text. Text is read once: taking [b] out of "[[b]a]" leaves "[a]", which is not
    // read as a tag again. A byte that is not valid UTF-8 becomes the replacement character.
    const std::pair<std::string_view, std::string_view> cases[]{
        {"[b]a[/b][i][u][s][c]b[/c][ff0000]c[-][00ff0080]d[-][-]", "abcd"},
        {"[1] [12] [x] [/] [] [fffff] [gggggg]", "[1] [12] [x] [/] [] [fffff] [gggggg]"},
        {"[[b]a]", "[a]"},
        {"<b>&amp;[", "<b>&amp;["},
        {"a\xff", "a\uFFFD"}};
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(StripMarkup(text), plain);
    // Characters are counted, not bytes: two syllables of three bytes each and the exclamation
    // mark make 3.
    EXPECT_EQ(CountCharacters("[000000]로완[b]!"), 3u);
}

TEST_F(TextTest, ColoursNest) {
    // A closing [-] returns to the colour around it, so b is blue, c is red again and d has no
    // colour of its own.
    const auto text = ParseMarkup("[ff0000]a[0000ff]b[-]c[-]d");
    EXPECT_EQ(text[1].style.color, (Color{0, 0, 1}));
    EXPECT_EQ(text[2].style.color, (Color{1, 0, 0}));
    EXPECT_FALSE(text[3].style.color);
}

TEST_F(TextTest, EveryLanguageHasItsGlyphsInBothFonts) {
    const std::pair<const char*, const char*> samples[]{
        {"en", "“Quill” — ¿Señor? Größe, cœur, città, ação… Terima kasih"},
        {"ru", "Ёлка, письмо №5"},
        {"ko", "편지가 속삭인다"},
        {"ja", "手紙がささやく。"},
        {"zh-CN", "信件在低语。"},
        {"zh-TW", "信件在低語。"}};
    // All six samples are laid out under all six languages in both families, 72 layouts, since a
    // text may be in another language than the one set.
    for (const auto& [language, ignored] : samples) {
        SetTextLanguage(language);
        for (const auto& [written, text] : samples) {
            for (const FontFamily family : {FontFamily::Sans, FontFamily::Serif})
                EXPECT_FALSE(TextLayout(ParseMarkup(text), {family}).HasMissingGlyphs())
                    << written << " in " << language;
        }
    }
    // A private-use character has no glyph, which shows that the check above is able to fail.
    EXPECT_TRUE(LayOut("\U000F0123").HasMissingGlyphs());
}

TEST_F(TextTest, AShownLabelTakesTheRegionalFormsOfANewLanguage) {
    // The label is built once and stays, so a change of language has to reach a layout that
    // already exists.
    Build(R"(<Label text="骨直" fontSize="90"/>)");
    std::vector<std::vector<Pixel>> seen;
    for (const char* language : {"ja", "zh-CN", "zh-TW"}) {
        SetTextLanguage(language);
        const Image picture = Picture(ImageSize{180, 320});
        // The same characters must give pixels that differ from those of every earlier language.
        EXPECT_EQ(std::ranges::count(seen, picture.Pixels()), 0) << language;
        seen.push_back(picture.Pixels());
    }
}

TEST_F(TextTest, KoreanBreaksBetweenWordsUnlessAWordIsTooLong) {
    SetTextLanguage("ko");
    // Three syllables and a space put the second word at 4, and three more and a space put the
    // third at 8.
    EXPECT_EQ(LineStarts(LayOut("자정이 지나면 편지들이", 150)), (std::vector<std::size_t>{4, 8}));
    // Twelve syllables without a space have to be broken inside the word to stay within the width.
    EXPECT_LE(LayOut("가나다라마바사아자차카타", 150).Size().x, 150);
}

TEST_F(TextTest, ShrinksOnlyAsFarAsNeededAndKeepsWordsWhole) {
    const TextFormat format{.size = 30};
    // A text that fits already keeps its size.
    EXPECT_EQ(TextLayout::ShrunkToFit(ParseMarkup("OK"), format, {200, 30}).FontSize(), 30);

    const auto word = ParseMarkup("Datenschutzbestimmungen");
    const TextLayout shrunk = TextLayout::ShrunkToFit(word, format, {260, 100});
    EXPECT_EQ(shrunk.LineCount(), 1);
    EXPECT_LE(shrunk.Size().x, 260);
    // One size larger is too wide, so the result lies less than 1 below the largest size that
    // fits.
    EXPECT_GT(TextLayout(word, {.size = shrunk.FontSize() + 1}).Size().x, 260);
}

TEST_F(TextTest, AnEllipsisEndsTheLastLine) {
    const TextLayout layout = LayOut("one two three four five six seven eight nine ten", 150, 2);
    EXPECT_EQ(layout.LineCount(), 2);
    EXPECT_EQ(layout.Glyphs().back().id, LayOut("…").Glyphs().front().id);
}

// Glyph numbers without positions, for comparing what two layouts draw. The result gets its full
// length first because the transform writes into existing elements.
std::vector<unsigned> GlyphIds(const TextLayout& layout) {
    std::vector<unsigned> ids(layout.Glyphs().size());
    std::ranges::transform(layout.Glyphs(), ids.begin(), &TextLayout::Glyph::id);
    return ids;
}

TEST_F(TextTest, OnOneLineBreaksAndTabsAreSpacesAndNoneStandsAtAnEnd) {
    const std::pair<std::string_view, std::string_view> cases[]{
        {"\n\n\n\n\n\n\n\n\n\nLate post\n", "Late post"},
        {"\tTide tables\t", "Tide tables"},
        {"a\nb\r\nc\rd\u0085e\u2028f\u2029g\vh\fi", "a b c d e f g h i"},
        {"wind\n\n\r\n\tand rain", "wind and rain"},
        {"wind \nand rain", "wind and rain"}};
    for (const auto& [text, plain] : cases) {
        const TextLayout line = LayOut(text, 600, 1);
        EXPECT_EQ(line.LineCount(), 1) << text;
        EXPECT_EQ(GlyphIds(line), GlyphIds(LayOut(plain, 600, 1))) << text;
        EXPECT_EQ(line.Size(), LayOut(plain, 600, 1).Size()) << text;
    }
    // Text of breaks and tabs alone leaves no line, not one empty line.
    EXPECT_EQ(LayOut("\n\t\n", 600, 1).LineCount(), 0);
    EXPECT_EQ(GlyphIds(LayOut("Tide\ttables")), GlyphIds(LayOut("Tide tables"))) << "on any number of lines";
}

TEST_F(TextTest, ALineLimitCountsTheLinesThatBreaksMakeButNoneAtEitherEnd) {
    // The fields are the text, the limit and the lines expected. "Late\n\n\npost" would make four
    // lines, two of them empty, and is cut to 3. "Storm\r\nwarning" makes 2 under a limit of 3, so
    // the pair \r\n is one break.
    const std::tuple<std::string_view, int, int> cases[]{{"one\ntwo\nthree\nfour\nfive\nsix\nseven", 2, 2},
                                                         {"\n\n\n\n\n\n\n\n\n\nLate post\n\n", 3, 1},
                                                         {"Late\n\n\npost", 3, 3},
                                                         {"Storm\u2028warning", 1, 1},
                                                         {"Storm\r\nwarning\u2029at noon", 3, 3},
                                                         {"Storm\r\nwarning", 3, 2}};
    for (const auto& [text, limit, lines] : cases)
        EXPECT_EQ(LayOut(text, 600, limit).LineCount(), lines) << text;
    const TextLayout cut = LayOut("one\ntwo\nthree\nfour", 600, 2);
    EXPECT_EQ(GlyphIds(cut), GlyphIds(LayOut("one\ntwo three four", 600, 2))) << "the rest shares the last line";
    // Here the rest is too long for the last line it is joined to, so the line ends in an
    // ellipsis.
    EXPECT_EQ(GlyphIds(LayOut("one two three four five six seven eight nine ten\neleven", 150, 2)).back(),
              LayOut("…").Glyphs().front().id);
}

TEST_F(TextTest, LinesAreSpacedByWhatTheyDraw) {
    const TextFormat tight{.align = TextAlign::Left, .lineSpacing = 1.1f}, usual{.align = TextAlign::Left};
    const auto layOut = [](std::string_view text, const TextFormat& format) {
        return TextLayout(ParseMarkup(text), format);
    };
    // Two rows of 28 at a spacing of 1.1 are 61.6 high.
    EXPECT_FLOAT_EQ(layOut("Quill gÉ\nQuill gÉ", tight).Size().y, 2 * 28 * 1.1f) << "as ever for ordinary letters";
    EXPECT_FLOAT_EQ(layOut("편지\n편지", tight).Size().y, 2 * 28 * 1.1f);
    // Letters that stack beyond the font's own height, and marks above marks that stay within it.
    for (const auto& [tall, format] : {std::pair{"ཀྵྲྀཀྵྲྀ", tight}, {"ཀྵྲྀ གྷྲྀ", tight}, {"กี้ดิ์ปู่ญิ๋", usual}}) {
        // If one row draws 40 high, two must draw at least 80. Rows set only 28 * 1.1 = 30.8 apart
        // would reach 70.8 and overlap.
        const TextLayout one = layOut(tall, format), two = layOut(std::string(tall) + "\n" + tall, format);
        EXPECT_GT(one.Ink().Size().y, format.size) << tall << " stands taller than most";
        EXPECT_GE(two.Ink().Size().y, 2 * one.Ink().Size().y) << tall << ": the rows keep clear of each other";
    }
}

TEST_F(TextTest, AFullGlyphPageIsFollowedByANewOne) {
    const TextLayout::Glyph glyph = LayOut("M").Glyphs().front();
    GlyphCache cache;
    const std::shared_ptr<Texture> first = cache.Get({glyph.face, glyph.id, 400}).page;
    std::shared_ptr<Texture> last;
    // The size is part of the key, so these are 19 further large glyphs that need room of their
    // own.
    for (float size = 401; size < 420; ++size) {
        const GlyphCache::Entry& entry = cache.Get({glyph.face, glyph.id, size});
        EXPECT_EQ(entry.source.Intersection(entry.page->Bounds()), entry.source);
        last = entry.page;
    }
    EXPECT_NE(last, first);
    // This test holds the last reference, so the cache has let go of the full page.
    EXPECT_EQ(first.use_count(), 1);
}

} // namespace
