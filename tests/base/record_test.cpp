/*
 * Checks that JSON is laid over a record's defaults by field name, inherited and nested fields
 * included, and that unusable values and text are turned away.
 */
#include "base/record.h"

#include <gtest/gtest.h>

namespace {

enum class Kind { None, Gift };

struct Part {
    int A = 1, B = 2;
};
BOOST_DESCRIBE_STRUCT(Part, (), (A, B))

struct Row : Part {
    std::int64_t DT = 0;
    Kind KIND = Kind::None;
    std::string NAME = "kept";
    Part PART;
    std::vector<Part> LIST;
};
BOOST_DESCRIBE_STRUCT(Row, (Part), (DT, KIND, NAME, PART, LIST))

TEST(Record, OverwritesByNameAndWritesInDeclarationOrder) {
    // The number in DT is 2^53 + 1, which a double would round. The 7 in LIST is no record and
    // adds no entry.
    const auto row = ParseRecord<Row>(
        R"({"LIST":[{"B":5},7],"PART":{"A":"-3"},"DT":"9007199254740993","KIND":"Gift","B":4.0,"OTHER":1})");
    ASSERT_TRUE(row);
    EXPECT_EQ(
        RecordToText(*row),
        R"({"A":1,"B":4,"DT":9007199254740993,"KIND":1,"NAME":"kept","PART":{"A":-3,"B":2},"LIST":[{"A":1,"B":5}]})");
}

TEST(Record, LeavesFieldsWhoseValuesHaveTheWrongType) {
    const auto row = ParseRecord<Row>(
        R"({"A":4294967296,"B":1.5,"DT":18446744073709551615,"KIND":"x","NAME":null,"PART":[1],"LIST":{}})");
    ASSERT_TRUE(row);
    EXPECT_EQ(RecordToText(*row), RecordToText(Row{}));
}

TEST(Json, RefusesBrokenAndBottomlessText) {
    EXPECT_FALSE(ParseJson(R"({"A":)"));
    EXPECT_FALSE(ParseJson(std::string(100000, '[') + std::string(100000, ']')));
    // Brackets inside a string do not count as depth, and the escaped quote before them does not
    // end it.
    EXPECT_TRUE(ParseJson("[\"\\\"" + std::string(1000, '[') + "\"]"));
}

} // namespace
