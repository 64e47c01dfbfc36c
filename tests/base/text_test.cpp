#include "base/enum_name.h"
#include "base/format.h"
#include "base/player_name.h"
#include "base/unicode.h"
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <latch>
#include <thread>

namespace {

template <class A, class B>
struct Holder {
    enum class kKIND { First, Third = 2, Far = 91 };
};

TEST(Format, FillsPlaceholdersInTheirNumberForms) {
    EXPECT_EQ(Format("{1}-{0}-{1}", 7, "a"), "a-7-a");
    EXPECT_EQ(Format("{0:00}:{1:D2}:{2:00}", 5, 9, 123), "05:09:123");
    EXPECT_EQ(Format("{0:#,##0} {1:#,##0} {2:#,##0}", -1234567, 0, 999), "-1,234,567 0 999");
    EXPECT_EQ(Format("{0:0.00MB}/{1:0.000}%", 2, 0.0996), "2.00MB/0.100%");
    EXPECT_EQ(Format("{0}", INT64_MAX), "9223372036854775807");
}

TEST(Format, LeavesStrayBracesAndNeverFillsAnArgument) {
    EXPECT_EQ(Format("{ {x} {1} {-1} {{0}} {0", "a"), "{ {x} {1} {-1} {a} {0");
    EXPECT_EQ(Format("{0}{1}", "{1}", "b"), "{1}b");
}

TEST(Utf8, StepsByCodePointAndSurvivesBrokenText) {
    const std::string text = "aé한😀";
    EXPECT_EQ(Utf8::Decode(text), U"aé한😀");
    EXPECT_EQ(Utf8::Encode(U"aé한😀"), text);
    EXPECT_EQ(Utf8::Prefix(text, 3), "aé한");
    EXPECT_EQ(Utf8::Decode("\xED\x95z\xC0\xAF"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Unicode, KnowsWhatIsDrawnAsNothingAndComposes) {
    // The ends of each run, and the characters just outside them.
    for (const char32_t drawnAsNothing :
         {0x00AD, 0x034F, 0x061C,  0x115F,  0x1160,  0x17B4,  0x17B5,  0x180B, 0x180F, 0x200B,
          0x200F, 0x202A, 0x202E,  0x2060,  0x206F,  0x3164,  0xFE00,  0xFE0F, 0xFEFF, 0xFFA0,
          0xFFF0, 0xFFF8, 0x1BCA0, 0x1BCA3, 0x1D173, 0x1D17A, 0xE0000, 0xE0FFF})
        EXPECT_TRUE(Unicode::IsDefaultIgnorable(drawnAsNothing)) << std::hex << static_cast<int>(drawnAsNothing);
    for (const char32_t drawn :
         {0x0000, 0x0041, 0x00AC,  0x034E,  0x0350,  0x061B,  0x061D,  0x115E,  0x1161,  0x17B6, 0x180A,
          0x1810, 0x200A, 0x2010,  0x2029,  0x202F,  0x2070,  0x3163,  0x3165,  0xFDFF,  0xFE10, 0xFF9F,
          0xFFA1, 0xFFF9, 0x1BC9F, 0x1BCA4, 0x1D172, 0x1D17B, 0xDFFFF, 0xE1000, 0x10FFFF})
        EXPECT_FALSE(Unicode::IsDefaultIgnorable(drawn)) << std::hex << static_cast<int>(drawn);

    EXPECT_EQ(Unicode::Composed("Jose\u0301"), U"Jos\u00E9");
    EXPECT_EQ(Unicode::Composed("\xC0\xAF"), std::nullopt);
    EXPECT_EQ(Unicode::Composed("\xED\xA0\x80"), std::nullopt); // a surrogate
}

TEST(Unicode, CountsLettersAsAReaderDoes) {
    const std::pair<std::u32string_view, std::vector<std::size_t>> letters[] = {
        {U"", {}},
        {U"Be\u0301ne\u0301dictine", {0, 1, 3, 4, 6, 7, 8, 9, 10, 11, 12}},
        {U"\u0E2A\u0E21\u0E28\u0E31\u0E01\u0E14\u0E34\u0E4C", {0, 1, 2, 4, 5}}, // สมศักดิ์
        {U"\u1100\u1161\u11A8", {0}},                                           // jamo of one syllable
        // சுப்பிரமணியம்: eight letters in thirteen code points
        {U"\u0B9A\u0BC1\u0BAA\u0BCD\u0BAA\u0BBF\u0BB0\u0BAE\u0BA3\u0BBF\u0BAF\u0BAE\u0BCD", {0, 2, 4, 6, 7, 8, 10, 11}},
        {U"\u0DC1\u0DCA\u200D\u0DBB\u0DD2", {0, 3}}, // the joiner stays with the virama before it
        {U"\U0001F1F0\U0001F1F7a", {0, 2}},          // a flag, beyond the first plane
    };
    for (const auto& [text, starts] : letters)
        EXPECT_EQ(Unicode::LetterStarts(text), starts) << Utf8::Encode(text);
}

TEST(Unicode, TakesAJoinerOnlyWhereAWordNeedsIt) {
    const std::pair<std::u32string_view, bool> joiners[] = {
        {U"\u0DC1\u0DCA\u200D\u0DBB", true},       // after a virama
        {U"\u0915\u094D\u200C\u0937", true},       // a non-joiner after a virama
        {U"\u06CC\u200C\u0627", true},             // between two letters that would join
        {U"\u0628\u064E\u200C\u064F\u0628", true}, // with vowel marks on either side
        {U"W\u200Dr", false},                      // a joiner needs a virama
        {U"\u0639\u200D\u0644", false},            // even between Arabic letters
        {U"W\u200Cr", false},                      // Latin letters do not join
        {U"\u0627\u200C\u0628", false},            // alef joins only on its other side
        {U"\u06CC\u200C", false},
        {U"\u200C\u0627", false},
        {U"a\u2060b", false}, // not a joiner of this kind
    };
    for (const auto& [text, isInPlace] : joiners) {
        const std::size_t at = text.find_first_of(U"\u200C\u200D\u2060");
        EXPECT_EQ(Unicode::IsJoinerInPlace(text, at), isInPlace) << Utf8::Encode(text);
    }
}

// The library keeps what it loads at its first use, and the name rule's first use may come on the server's thread
// while the name field's comes on the main thread. Each run is a fresh process, where only a first use can race.
TEST(Unicode, ItsFirstUseIsSafeOnTwoThreadsAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string tamil = "\u0B9A\u0BC1\u0BAA\u0BCD\u0BAA\u0BBF\u0BB0\u0BAE\u0BA3\u0BBF\u0BAF\u0BAE\u0BCD";
    const auto firstUse = [&] {
        std::latch start(2);
        std::atomic<int> right = 0;
        const auto use = [&] {
            start.arrive_and_wait();
            const bool isRight = PlayerName::Checked(" Jose\u0301") == "Jos\u00E9" &&
                                 Unicode::LetterStarts(Utf8::Decode(tamil)).size() == 8 &&
                                 Unicode::IsDefaultIgnorable(0xE0001) && PlayerName::Checked(tamil) == tamil;
            right += isRight ? 1 : 0;
        };
        std::thread other(use);
        use();
        other.join();
        std::_Exit(right == 2 ? 0 : 1);
    };
    for (int run = 0; run < 8; ++run)
        EXPECT_EXIT(firstUse(), testing::ExitedWithCode(0), "") << "run " << run;
}

TEST(EnumName, NamesMembersAndOnlyMembers) {
    using Kind = Holder<int, char>::kKIND;
    EXPECT_EQ(EnumMembers<Kind>().size(), 3u);
    EXPECT_EQ(Enum(Kind::Far).name, "Far");
    EXPECT_EQ(EnumName(static_cast<Kind>(1)), "");
    EXPECT_EQ(EnumFromName<Kind>("Third"), Kind::Third);
}

} // namespace
