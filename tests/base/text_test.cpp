#include "base/enum_name.h"
#include "base/format.h"
#include "base/unicode.h"
#include "base/utf8.h"

#include <gtest/gtest.h>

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

TEST(Unicode, KnowsWhatIsDrawnAsNothingAndCountsOnceComposed) {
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

    EXPECT_EQ(Unicode::ComposedLength(U"Be\u0301ne\u0301dictine"), 11u);
    EXPECT_EQ(Unicode::ComposedLength(U"\u0E2A\u0E21\u0E28\u0E31\u0E01\u0E14\u0E34\u0E4C"), 8u); // nothing composes
    EXPECT_EQ(Unicode::ComposedLength(U"\u1100\u1161\u11A8"), 1u); // jamo become a syllable
    EXPECT_EQ(Unicode::Composed("\xC0\xAF"), std::nullopt);
}

TEST(EnumName, NamesMembersAndOnlyMembers) {
    using Kind = Holder<int, char>::kKIND;
    EXPECT_EQ(EnumMembers<Kind>().size(), 3u);
    EXPECT_EQ(Enum(Kind::Far).name, "Far");
    EXPECT_EQ(EnumName(static_cast<Kind>(1)), "");
    EXPECT_EQ(EnumFromName<Kind>("Third"), Kind::Third);
}

} // namespace
