#include "libFoundry/StringUtil.h"

#include <climits>

#include <gtest/gtest.h>

namespace string_util_test {

using Foundry::StringUtil::HexString2Value;
using namespace std::string_literals;

TEST(StringUtilTest, StringReplaceReplacesEveryOccurrenceOnce)
{
    const struct
    {
        const char* name;
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    } cases[] = {
        {"doubles SQL quotes", "it's Bob's", "'", "''", "it''s Bob''s"},
        {"replacement contains the pattern", "aaa", "a", "aa", "aaaaaa"},
        {"left to right, no overlap", "aaaa", "aa", "b", "bb"},
        {"pattern at both ends", "xyx", "x", "", "y"},
        {"no occurrence", "abc", "z", "y", "abc"},
        {"empty pattern", "abc", "", "y", "abc"},
        {"empty text", "", "a", "b", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, Foundry::StringUtil::StringReplace(c.text, c.from, c.to));
    }
}

TEST(StringUtilTest, SplitStringKeepsEmptyParts)
{
    using Parts = std::vector<std::string>;
    const struct
    {
        const char* text;
        const char* separator;
        Parts expected;
    } cases[] = {
        {"", ",", {""}},
        {"a", ",", {"a"}},
        {"a,,b", ",", {"a", "", "b"}},
        {",a,", ",", {"", "a", ""}},
        {"a::b::", "::", {"a", "b", ""}},
        {"a,b", "", {"a,b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "' at '" + c.separator + "'");
        EXPECT_EQ(c.expected, Foundry::StringUtil::SplitString(c.text, c.separator));
    }
}

TEST(StringUtilTest, HexString2ValueConvertsBothCases)
{
    unsigned char out[5] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    ASSERT_TRUE(HexString2Value("00Ff7a", out, 4));
    EXPECT_EQ(0x00, out[0]);
    EXPECT_EQ(0xFF, out[1]);
    EXPECT_EQ(0x7A, out[2]);
    EXPECT_EQ(0xEE, out[3]) << "nothing written beyond the converted bytes";
    ASSERT_TRUE(HexString2Value("", out, 0));
}

TEST(StringUtilTest, HexString2ValueRefusesBadTextWithoutWriting)
{
    const struct
    {
        const char* name;
        const char* text;
        std::size_t outSize;
    } cases[] = {
        {"odd length", "abc", 4},     {"non-hex character", "0g", 4},
        {"GUID dash", "0123-567", 8}, {"longer than the buffer", "0102030405", 4},
        {"null text", nullptr, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned char out[5] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
        EXPECT_FALSE(HexString2Value(c.text, out, c.outSize));
        for (unsigned char byte : out)
            EXPECT_EQ(0xEE, byte);
    }
    EXPECT_FALSE(HexString2Value("00", nullptr, 1));
}

TEST(StringUtilTest, StringEraseInvalidCharKeepsUtf8)
{
    const struct
    {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"reserved characters", "a\\b/c:d*e?f\"g<h>i|j", "abcdefghij"},
        {"control characters", "tab\there\nnul\0del\x7F!"s, "tabherenuldel!"},
        {"UTF-8 kept", "Kamera \xE5\x89\x8D\xE9\x97\xA8 \xC3\xBC", "Kamera \xE5\x89\x8D\xE9\x97\xA8 \xC3\xBC"},
        {"ordinary punctuation kept", "Lobby (1) - east, #2", "Lobby (1) - east, #2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, Foundry::StringUtil::StringEraseInvalidChar(c.text));
    }
}

TEST(StringUtilTest, Utf8TruncateAndPrefixNeverCutACharacter)
{
    // "a" + U+00FC (2 bytes) + U+5BC6 (3 bytes) + U+1F600 (4 bytes)
    const std::string text = "a\xC3\xBC\xE5\xAF\x86\xF0\x9F\x98\x80";
    const struct
    {
        std::size_t maxBytes;
        std::string expected;
    } cases[] = {
        {0, ""},
        {1, "a"},
        {2, "a"},
        {3, "a\xC3\xBC"},
        {5, "a\xC3\xBC"},
        {6, "a\xC3\xBC\xE5\xAF\x86"},
        {9, "a\xC3\xBC\xE5\xAF\x86"},
        {10, text},
        {64, text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxBytes);
        EXPECT_EQ(c.expected, Foundry::StringUtil::Utf8Truncate(text, c.maxBytes));
        EXPECT_EQ(c.expected, Foundry::StringUtil::Utf8Prefix(text, c.maxBytes));
    }
}

TEST(StringUtilTest, SplitStringOfIntsReadsEachPieceAsAStreamDoes)
{
    using Ints = std::vector<int>;
    const struct
    {
        const char* name;
        const char* text;
        char separator;
        Ints expected;
    } cases[] = {
        {"order and duplicates kept", "3,1,3", ',', {3, 1, 3}},
        {"empty pieces skipped", ",1,,3,", ',', {1, 3}},
        {"empty text", "", ',', {}},
        {"only separators", ",,", ',', {}},
        {"signs", "-4,+5,-0", ',', {-4, 5, 0}},
        {"leading white space skipped", " \t7", ',', {7}},
        {"reading stops at the first other character", "12ab,3 4,5-6", ',', {12, 3, 5}},
        {"no number gives 0", "x, ,-,+", ',', {0, 0, 0, 0}},
        {"int limits themselves", "2147483647,-2147483648", ',', {INT_MAX, INT_MIN}},
        {"beyond the int range", "2147483648,-2147483649", ',', {INT_MAX, INT_MIN}},
        {"far beyond the int range", "99999999999999999999999,-99999999999999999999999", ',', {INT_MAX, INT_MIN}},
        {"decimal only", "010,0x1F", ',', {10, 0}},
        {"other separator", "1;2,3;", ';', {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, Foundry::StringUtil::SplitString<int>(c.text, c.separator));
    }
}

TEST(StringUtilTest, JoinStringWritesNoSeparatorAfterTheLast)
{
    const struct
    {
        std::vector<int> values;
        const char* expected;
    } cases[] = {
        {{}, ""},
        {{7}, "7"},
        {{1, 3, 3}, "1,3,3"},
        {{-1, 1000000}, "-1,1000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        std::string text = "old";
        Foundry::StringUtil::JoinString(text, c.values, ',');
        EXPECT_EQ(c.expected, text);
        EXPECT_EQ(c.values, Foundry::StringUtil::SplitString<int>(text, ','));
    }
}

}  // namespace string_util_test
