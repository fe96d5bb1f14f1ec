#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "LocalLogTestBase.h"
#include "logical/Local/ThermometricLogSession.h"

namespace corvane::test {
namespace thermometric_log_session_test {

ThermometricLogStruct Reading(std::int64_t time, std::int32_t preset, std::int32_t region, const char* address)
{
    ThermometricLogStruct reading;
    reading.ID = 5;  // writers need not give unique IDs
    reading.Preset = preset;
    reading.Region = region;
    reading.Time = time;
    reading.CurTemperature = "36.6";
    reading.IPAdress = address;
    return reading;
}

std::vector<std::tuple<std::int64_t, std::int32_t>> TimesAndRegions(const std::vector<ThermometricLogStruct>& logs)
{
    std::vector<std::tuple<std::int64_t, std::int32_t>> rows;
    for (const ThermometricLogStruct& log : logs)
        rows.emplace_back(log.Time, log.Region);
    return rows;
}

using ThermometricLogSessionTest = LocalLogTestBase;

TEST_F(ThermometricLogSessionTest, QueryKeepsToTheDevicePresetRegionsRangeAndLimit)
{
    const std::int64_t t = At("2024-03-01 12:00:00");
    for (int i = 9; i >= 0; --i) {
        for (std::int32_t region : {1, 2, 3})
            ThermometricLogSession::Insert(Reading(t + i, 1, region, "10.0.0.8"));
    }
    ThermometricLogSession::Insert(Reading(t, 2, 1, "10.0.0.8"));
    ThermometricLogSession::Insert(Reading(t, 1, 1, "10.0.0.9"));
    ThermometricLogSession::Insert(Reading(t, 1, 1, "10.0.0.8' OR '1'='1"));
    struct Case
    {
        const char* name;
        unsigned preset;
        std::vector<unsigned> regions;
        std::string address;
        std::int64_t begin, end;
        unsigned long limit;
        std::vector<std::tuple<std::int64_t, std::int32_t>> rows;
    };
    const Case cases[] = {
        {"one region", 1, {2}, "10.0.0.8", t + 3, t + 5, 100, {{t + 3, 2}, {t + 4, 2}, {t + 5, 2}}},
        {"two regions in time order", 1, {3, 1}, "10.0.0.8", t, t + 1, 100, {{t, 1}, {t, 3}, {t + 1, 1}, {t + 1, 3}}},
        {"limit", 1, {1, 2, 3}, "10.0.0.8", t, t + 9, 4, {{t, 1}, {t, 2}, {t, 3}, {t + 1, 1}}},
        {"other preset", 2, {1}, "10.0.0.8", t, t + 9, 100, {{t, 1}}},
        {"other device", 1, {1}, "10.0.0.9", t, t + 9, 100, {{t, 1}}},
        {"no regions", 1, {}, "10.0.0.8", t, t + 9, 100, {}},
        {"address with quotes", 1, {1}, "10.0.0.8' OR '1'='1", t, t + 9, 100, {{t, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ThermometricLogStruct> logs;
        ThermometricLogSession::Query(logs, c.begin, c.end, c.preset, c.regions, c.address, c.limit);
        EXPECT_EQ(c.rows, TimesAndRegions(logs));
    }
}

TEST_F(ThermometricLogSessionTest, ReadingReadsBackWhole)
{
    const std::int64_t t = At("2024-03-01 12:00:00");
    ThermometricLogStruct reading = Reading(t, 4, 6, "fe80::1");
    reading.CurTemperature = std::string(70, '9');
    ThermometricLogSession::Insert(reading);
    ThermometricLogSession::Insert(reading);

    std::vector<ThermometricLogStruct> logs;
    ThermometricLogSession::Query(logs, t, t, 4, {6}, "fe80::1", 10);

    ASSERT_EQ(2u, logs.size());
    EXPECT_EQ(
        std::make_tuple(5, 4, 6, t, std::string(64, '9'), std::string("fe80::1")),
        std::tie(logs[1].ID, logs[1].Preset, logs[1].Region, logs[1].Time, logs[1].CurTemperature, logs[1].IPAdress));
    ThermometricLogSession::RemoveBefor(t + 1);
    logs.clear();
    ThermometricLogSession::Query(logs, t, t, 4, {6}, "fe80::1", 10);
    EXPECT_TRUE(logs.empty());
}

}  // namespace thermometric_log_session_test
}  // namespace corvane::test
