#include "logical/ACCEventManage/AlarmTypeEnumsStruct.h"

#include <set>
#include <utility>

#include <gtest/gtest.h>

namespace corvane::test {
namespace alarm_type_enums_struct_test {

using ACC::AlarmTypeEnumsStruct;
using Pair = std::pair<int, int>;

Pair PairOf(int iEventCode)
{
    Pair pair{7, 7};
    AlarmTypeEnumsStruct::GetMainSubTypeByEventCode(pair.first, pair.second, iEventCode);
    return pair;
}

// Entry counts of the four tables, by main type.
constexpr int kSubTypeCounts[] = {105, 12, 84, 119};

TEST(AlarmTypeEnumsStructTest, PairsGiveTheirDeviceEventCodeOrAMarker)
{
    const struct
    {
        const char* name;
        int iMainType;
        int iSubType;
        int iEventCode;
    } cases[] = {
        {"first device event", 0, 0, 0x10301},
        {"last device event", 0, 104, 0x1037D},
        {"device sub-type past the end", 0, 105, 0},
        {"negative sub-type", 0, -1, 0},
        {"alarm input event", 1, 6, 0x90001},
        {"alarm input past the end", 1, 12, 0},
        {"door event", 2, 83, 0x3100C},
        {"last card reader event", 3, 118, 0x3016D},
        {"door 39 without code", 2, 39, 0},
        {"door 40 without code", 2, 40, 0},
        {"door 69 without code", 2, 69, 0},
        {"door 70 without code", 2, 70, 0},
        {"card reader 65 without code", 3, 65, 0},
        {"main type 4", 4, 0, -1},
        {"main type -1", -1, 0, -1},
        {"huge sub-type", 3, 0x7FFFFFFF, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.iEventCode, AlarmTypeEnumsStruct::GetEventCodeByMainSubType(c.iMainType, c.iSubType));
    }
}

TEST(AlarmTypeEnumsStructTest, CodesGiveTheirPairOrMinusOnes)
{
    const struct
    {
        const char* name;
        int iEventCode;
        Pair pair;
    } cases[] = {
        {"device event", 0x10301, {0, 0}},
        {"alarm input event", 0x90002, {1, 7}},
        {"door event", 0x3100C, {2, 83}},
        {"card reader event", 0x30101, {3, 25}},
        {"door 39 without table entry", 0x30706, {2, 39}},
        {"door 40 without table entry", 0x30C04, {2, 40}},
        {"zero", 0, {-1, -1}},
        {"negative", -0x10301, {-1, -1}},
        {"between known codes", 0x10300, {-1, -1}},
        {"beyond every code", 0x7FFFFFFF, {-1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.pair, PairOf(c.iEventCode));
    }
}

TEST(AlarmTypeEnumsStructTest, EveryCodedPairConvertsBackAndNoCodeHasTwoPairs)
{
    std::set<int> codes;
    int zeros = 0;
    for (int iMainType = 0; iMainType < 4; ++iMainType) {
        for (int iSubType = 0; iSubType < kSubTypeCounts[iMainType]; ++iSubType) {
            const int code = AlarmTypeEnumsStruct::GetEventCodeByMainSubType(iMainType, iSubType);
            if (code == 0) {
                ++zeros;
                continue;
            }
            EXPECT_TRUE(codes.insert(code).second) << std::hex << code;
            EXPECT_EQ(Pair(iMainType, iSubType), PairOf(code)) << std::hex << code;
        }
    }
    EXPECT_EQ(315u, codes.size());
    EXPECT_EQ(5, zeros);
}

}  // namespace alarm_type_enums_struct_test
}  // namespace corvane::test
