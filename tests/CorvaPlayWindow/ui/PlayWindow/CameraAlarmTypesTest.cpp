#include "CorvaPlayWindow/ui/PlayWindow/CameraAlarmTypes.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindowAlarmListener.h"

namespace camera_alarm_types_test {

using CorvaPlayWindow::CameraAlarmKey;
using CorvaPlayWindow::CameraAlarmTypeRule;
using CorvaPlayWindow::FindCameraAlarmTypeRule;
using CorvaPlayWindow::ReportedCameraAlarmTypes;

// Every code the rules answer for, from below the first to above the last.
std::vector<int> CameraAlarmCodes()
{
    std::vector<int> codes;
    for (int code = -2; code <= 200000; ++code) {
        if (FindCameraAlarmTypeRule(corvane::Alarm::AlarmType(code)) != nullptr)
            codes.push_back(code);
    }
    return codes;
}

std::set<int> CodesWhere(bool (*fits)(const CameraAlarmTypeRule&))
{
    std::set<int> codes;
    for (const int code : CameraAlarmCodes()) {
        if (fits(*FindCameraAlarmTypeRule(corvane::Alarm::AlarmType(code))))
            codes.insert(code);
    }
    return codes;
}

struct RuleCase
{
    int type;
    CameraAlarmKey key;
    bool keepsName;
};

TEST(CameraAlarmTypesTest, EachCameraAlarmTypeHasItsKeyAndNameRule)
{
    const RuleCase cases[] = {
        {0, CameraAlarmKey::LinkedCamera, true},    {2, CameraAlarmKey::OwnCamera, true},
        {3, CameraAlarmKey::OwnCamera, true},       {6, CameraAlarmKey::OwnCamera, true},
        {18, CameraAlarmKey::OwnCamera, false},     {801, CameraAlarmKey::OwnCamera, true},
        {802, CameraAlarmKey::LinkedCamera, true},  {803, CameraAlarmKey::LinkedCamera, true},
        {1110, CameraAlarmKey::OwnCamera, true},    {100001, CameraAlarmKey::OwnCamera, true},
        {100002, CameraAlarmKey::Untracked, true},  {100003, CameraAlarmKey::Untracked, true},
        {100040, CameraAlarmKey::OwnCamera, false}, {100110, CameraAlarmKey::OwnCamera, false},
        {100506, CameraAlarmKey::OwnCamera, false}, {100509, CameraAlarmKey::OwnCamera, true},
        {100700, CameraAlarmKey::OwnCamera, false}, {100902, CameraAlarmKey::OwnCamera, false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.type);
        const CameraAlarmTypeRule* rule = FindCameraAlarmTypeRule(corvane::Alarm::AlarmType(c.type));
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(int(rule->type), c.type);
        EXPECT_EQ(rule->key, c.key);
        EXPECT_EQ(rule->keepsName, c.keepsName);
    }
}

TEST(CameraAlarmTypesTest, CodesNextToTheSetAreNoCameraAlarmTypes)
{
    const CorvaPlayWindow::CStreamPlayWindowAlarmListener listener;
    const int refused[] = {-1,     1,      4,      5,      7,      17,     19,     800,    804,
                           1002,   1100,   1111,   1200,   1204,   100000, 100019, 100026, 100028,
                           100043, 100100, 100105, 100114, 100203, 100304, 100408, 100412, 100500,
                           100510, 100600, 100701, 100800, 100804, 100900, 100903, 110000};
    for (const int code : refused) {
        SCOPED_TRACE(code);
        const auto type = corvane::Alarm::AlarmType(code);
        EXPECT_EQ(FindCameraAlarmTypeRule(type), nullptr);
        EXPECT_FALSE(listener.IsCameraAlarmType(type));
        EXPECT_TRUE(listener.FilterAlarmType(type));
    }
    for (const int code : CameraAlarmCodes()) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(listener.IsCameraAlarmType(corvane::Alarm::AlarmType(code)));
        EXPECT_FALSE(listener.FilterAlarmType(corvane::Alarm::AlarmType(code)));
    }
}

TEST(CameraAlarmTypesTest, TheSetHoldsTheFamiliesOfCameraAlarms)
{
    std::vector<int> expected = {0, 2, 3, 6, 18, 801, 802, 803, 901, 904, 1001};
    const auto addRange = [&expected](int first, int last) {
        for (int code = first; code <= last; ++code)
            expected.push_back(code);
    };
    addRange(1101, 1110);
    addRange(1201, 1203);
    addRange(100001, 100018);
    addRange(100020, 100025);
    addRange(100029, 100042);
    addRange(100101, 100104);
    addRange(100106, 100113);
    expected.insert(expected.end(), {100201, 100202, 100301, 100302, 100303});
    addRange(100401, 100407);
    addRange(100409, 100411);
    addRange(100501, 100509);
    expected.insert(expected.end(), {100700, 100801, 100802, 100803, 100901, 100902});

    EXPECT_EQ(CameraAlarmCodes(), expected);
    EXPECT_EQ(CodesWhere([](const CameraAlarmTypeRule& rule) { return !rule.keepsName; }),
              (std::set<int>{18, 100040, 100110, 100503, 100504, 100505, 100506, 100700, 100801, 100802, 100803, 100901,
                             100902}));
    EXPECT_EQ(CodesWhere([](const CameraAlarmTypeRule& rule) { return rule.key == CameraAlarmKey::LinkedCamera; }),
              (std::set<int>{0, 802, 803}));
}

TEST(CameraAlarmTypesTest, AStartingWindowIsToldOfTrackedNamedTypesInTheirOrder)
{
    const auto& reported = ReportedCameraAlarmTypes();
    std::set<int> seen;
    for (const corvane::Alarm::AlarmType type : reported) {
        SCOPED_TRACE(int(type));
        const CameraAlarmTypeRule* rule = FindCameraAlarmTypeRule(type);
        ASSERT_NE(rule, nullptr);
        EXPECT_NE(rule->key, CameraAlarmKey::Untracked);
        EXPECT_TRUE(rule->keepsName);
        EXPECT_TRUE(seen.insert(int(type)).second) << "told once";
    }
    const std::vector<int> head(reported.begin(), reported.begin() + 7);
    EXPECT_EQ(head, (std::vector<int>{3, 2, 6, 0, 801, 802, 803}));
    const std::vector<int> tail(reported.end() - 6, reported.end());
    EXPECT_EQ(tail, (std::vector<int>{100001, 100004, 100101, 100102, 100104, 100103}));

    const std::set<int> tracked =
        CodesWhere([](const CameraAlarmTypeRule& rule) { return rule.key != CameraAlarmKey::Untracked; });
    std::set<int> untold;
    for (const int code : tracked) {
        if (seen.count(code) == 0)
            untold.insert(code);
    }
    EXPECT_EQ(untold, (std::set<int>{18,     1103,   1104,   1105,   1106,   1107,   1108,   1109,   1110,
                                     100039, 100040, 100106, 100107, 100108, 100109, 100110, 100111, 100112,
                                     100113, 100501, 100502, 100503, 100504, 100505, 100506, 100507, 100508,
                                     100509, 100700, 100801, 100802, 100803, 100901, 100902}));
}

}  // namespace camera_alarm_types_test
