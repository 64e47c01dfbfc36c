#include "base/enum_name.h"
#include "base/format.h"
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

TEST(EnumName, NamesMembersAndOnlyMembers) {
    using Kind = Holder<int, char>::kKIND;
    EXPECT_EQ(EnumMembers<Kind>().size(), 3u);
    EXPECT_EQ(Enum(Kind::Far).name, "Far");
    EXPECT_EQ(EnumName(static_cast<Kind>(1)), "");
    EXPECT_EQ(EnumFromName<Kind>("Third"), Kind::Third);
}

} // namespace
