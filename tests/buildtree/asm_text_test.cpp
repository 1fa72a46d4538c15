// Assembler line cutting: fields, numbers, directive operands, value lines, incbin names,
// a+b operands and the table-on-label-line marker.
#include "buildtree/asm_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace buildtree {
namespace {

TEST(FieldAt, CutsAtEveryDelimiterFromTheLeft)
{
    struct Case {
        const char* text;
        const char* delimiter;
        int k;
        const char* field;
    };
    const Case cases[] = {
        {"a;b;c", ";", 2, "b"},
        {"a;b;c", ";", 3, "c"},
        {"a;b;c", ";", 4, ""},
        {"a;b;c", ";", 0, ""},
        {"abc", ";", 1, "abc"},
        {"abc", ";", 2, ""},
        {";x", ";", 1, ""},
        {"x;", ";", 2, ""},
        {"aXYbXYc", "XY", 2, "b"},
        {"aaa", "aa", 2, "a"}, // occurrences do not overlap
        {"\tdc.l name", "dc.l ", 2, "name"},
        {"A;b", "a", 2, ""}, // case-sensitive
        {"a;b", "", 1, "a;b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(field_at(c.text, c.delimiter, c.k), c.field)
            << c.text << " at " << c.delimiter << " field " << c.k;
    }
}

TEST(Trim, RemovesBlanksOnlyAtBothEnds)
{
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(trim("\t a \t"), "\t a \t");
    EXPECT_EQ(trim("    "), "");
    EXPECT_EQ(trim(""), "");
}

TEST(ReadNumber, ReadsTheTreesNumberForms)
{
    struct Case {
        const char* text;
        std::int32_t value;
    };
    const Case cases[] = {
        {"12", 12},
        {"  \t 12", 12},
        {"-5", -5},
        {"+7", 7},
        {"$10", 16},
        {"$ff", 255},
        {"$FF", 255},
        {"%101", 5},
        {"-$10", -16},
        {"12abc", 12},
        {"$1g", 1},
        {"%102", 2},
        {"", 0},
        {"abc", 0},
        {"$", 0},
        {"-", 0},
        {"- 5", 0},
        {"5 6", 5},
        {"40000", 40000},
        {"99999999999999999999", static_cast<std::int32_t>(1661992959u)}, // wraps, never traps
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read_number(c.text), c.value) << '"' << c.text << '"';
    }
}

// What the pages' fields read: each case is text a user may type, with the field's range.
TEST(ReadDecimal, ReadsWhatAUserTypesHeldToTheFieldsRange)
{
    constexpr std::int64_t INT_LOW = -2147483648LL;
    constexpr std::int64_t INT_HIGH = 2147483647LL;
    struct Case {
        const char* text;
        std::int64_t low, high, value;
    } cases[] = {
        {"", 0, 255, 0},
        {"", 1, 127, 1}, // a range without 0 holds an empty field to its bottom
        {"   ", INT_LOW, INT_HIGH, 0},
        {"42", 0, 255, 42},
        {"007", 0, 255, 7},
        {" \t42 ", INT_LOW, INT_HIGH, 42},
        {"+5", INT_LOW, INT_HIGH, 5},
        {"-5", -100, 100, -5},
        {"-5", 0, 255, 0},
        {"- 5", INT_LOW, INT_HIGH, 0},
        {"--5", INT_LOW, INT_HIGH, 0},
        {"-", INT_LOW, INT_HIGH, 0},
        {"12abc", INT_LOW, INT_HIGH, 12},
        {"5 6", INT_LOW, INT_HIGH, 5},
        {"abc", INT_LOW, INT_HIGH, 0},
        {"0x10", INT_LOW, INT_HIGH, 0},
        {"$10", INT_LOW, INT_HIGH, 0},
        {"\xef\xbc\x91\xef\xbc\x92", INT_LOW, INT_HIGH, 0}, // full-width digits are no digits
        {"300", 0, 255, 255},
        {"2147483647", -32768, 32767, 32767},
        {"2147483648", 0, 4294967295LL, 2147483648LL},
        {"2147483648", INT_LOW, INT_HIGH, INT_HIGH},
        {"99999999999999999999999999999999", INT_LOW, INT_HIGH, INT_HIGH},
        {"-99999999999999999999999999999999", INT_LOW, INT_HIGH, INT_LOW},
        {"18446744073709551617", 0, 65535, 65535}, // 2^64 + 1 does not wrap round to 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(read_decimal(c.text, c.low, c.high), c.value)
            << '"' << c.text << "\" in " << c.low << ".." << c.high;
}

TEST(ReadTypedNumber, TakesWholeNumbersInTheTreesNotationHeldToTheRange)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> value; // in -32768..65535
    };
    const Case cases[] = {
        {"300", 300},
        {" \t-5 ", -5},
        {"+7", 7},
        {"$1F", 31},
        {"-$10", -16},
        {"%101", 5},
        {"99999999999", 65535},
        {"99999999999999999999999999", 65535},
        {"-99999999999999999999999999", -32768},
        {"4294967296", 65535},
        // Long hexadecimal and binary numbers are held as long decimal ones are.
        {"$10000000000000000", 65535},
        {"$FFFFFFFFFFFFFFFFF", 65535},
        {"-$FFFFFFFFFFFFFFFFFFFFFFFF", -32768},
        {"%11111111111111111111111111111111111111111111111111111111111111111111", 65535},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"abc", std::nullopt},
        {"0x10", std::nullopt},
        {"1e9", std::nullopt},
        {"12 3", std::nullopt},
        {"%102", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read_typed_number(c.text, -32768, 65535), c.value) << '"' << c.text << '"';
}

TEST(DirectiveRange, IsWhatARowOfTheDirectiveHoldsAsACount)
{
    using Range = std::optional<std::pair<std::int64_t, std::int64_t>>;
    EXPECT_EQ(directive_range("dc.b"), Range({0, 255}));
    EXPECT_EQ(directive_range("DC.W"), Range({0, 65535}));
    EXPECT_EQ(directive_range("dc.l"), Range({0, 2147483647}));
    EXPECT_EQ(directive_range(""), Range());
    EXPECT_EQ(directive_range("incbin"), Range());
}

TEST(EvalPlusMinusExpression, AddsOrSubtractsTwoTermsIn16Bits)
{
    struct Case {
        const char* text;
        std::int16_t value;
    };
    const Case cases[] = {
        {"1+2+3", 3},        {"-5", -5},   {"$10+2", 18}, {"40000", -25536},   {"10-3", 7},
        {"%11+$F", 18},      {"", 0},      {"x+1", 1},    {"32767+1", -32768}, {"5-10", -5},
        {"40000+0", -25536}, {"label", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eval_plus_minus_expression(c.text), c.value) << c.text;
    }
}

} // namespace
} // namespace buildtree
