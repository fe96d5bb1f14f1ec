// A real-time thermometry delivery read into region outlines in window pixels
// and region temperatures.
#include "CorvaPlayWindow/controller/LiveView/ThermometricData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include <QSignalSpy>

#include "controller/LiveView/ThermometryDelivery.h"
#include "support/LogCapture.h"

namespace thermometric_data_test {

using corvane::test::LogCapture;
using thermometry_test::CDelivery;

TEST(ThermometricDataTest, OutlinesComeInWindowPixelsForTheRegionsPresent)
{
    CDelivery delivery;
    CThermometricData data;
    data.SetWndSize(1000, 500);
    QSignalSpy outlines(&data, &CThermometricData::SignalRealRect);
    delivery.SetUnit(1);
    delivery.SetRegionsPresent(2);
    // Region 0 has no points and does not count; (0, 0) is no point.
    delivery.SetRegion(1, 1, 20.04f, 35.06f, 27.5f, 15.0f, {{100, 200}, {0, 0}, {500, 1000}});
    delivery.SetRegion(4, 3, 0, 0, 36.66f, 0, {{250, 250}});
    delivery.SetRegion(7, 1, 0, 0, 0, 0, {{900, 900}});  // beyond the two present
    data.GetDataCallBack(delivery.Data(), CThermometricData::kDataSize);

    ASSERT_EQ(outlines.size(), 1);
    const auto rects = outlines.front().at(0).value<QMap<int, QPolygon>>();
    EXPECT_EQ(rects.keys(), QList<int>({1, 4}));
    EXPECT_EQ(rects.value(1), QPolygon(QVector<QPoint>{QPoint(100, 100), QPoint(500, 500)}));
    EXPECT_EQ(rects.value(4), QPolygon(QVector<QPoint>{QPoint(250, 125)}));

    const CThermometricData::ThermometricRegionStruct region = data.GetDataByRegionID(1);
    EXPECT_FLOAT_EQ(region.fMinTemperature, 20.0f);
    EXPECT_FLOAT_EQ(region.fMaxTemperature, 35.1f);
    EXPECT_EQ(region.iThermometryUnit, 1);
    EXPECT_FALSE(region.bNoData);
    EXPECT_FLOAT_EQ(data.GetDataByRegionID(4).fCurTemperature, 36.7f) << "a point's temperature is its average";
    EXPECT_TRUE(data.GetDataByRegionID(21).bNoData) << "no such region";
}

// The region count ends the scan once that many outlines are found; a count
// of 0 ends it never.
TEST(ThermometricDataTest, TheRegionCountBoundsTheScan)
{
    const struct Case
    {
        std::uint8_t present;
        QList<int> keys;
        const char* what;
    } cases[] = {
        {0, {0, 3, 20}, "a count of 0 scans every region"},
        {2, {0, 3}, "no region after the second outline is looked at"},
        {5, {0, 3, 20}, "a count beyond the outlines scans to the last region"},
    };
    for (const Case& c : cases) {
        CDelivery delivery;
        delivery.SetRegionsPresent(c.present);
        for (int k : {0, 3, 20})
            delivery.SetRegion(k, 1, 20, 30, 25, 10, {{350, 500}});
        CThermometricData data;
        data.SetWndSize(704, 576);
        QSignalSpy outlines(&data, &CThermometricData::SignalRealRect);
        data.GetDataCallBack(delivery.Data(), CThermometricData::kDataSize);
        ASSERT_EQ(outlines.size(), 1) << c.what;
        const auto rects = outlines.front().at(0).value<QMap<int, QPolygon>>();
        EXPECT_EQ(rects.keys(), c.keys) << c.what;
        EXPECT_EQ(rects.value(0), QPolygon(QVector<QPoint>{QPoint(246, 288)})) << c.what;
    }
}

TEST(ThermometricDataTest, AnEmptyDeliveryMarksNoDataAndANullOneIsIgnored)
{
    CDelivery delivery;
    CThermometricData data;
    delivery.SetRegion(0, 1, 20, 30, 25, 10, {});
    data.GetDataCallBack(delivery.Data(), CThermometricData::kDataSize);
    QSignalSpy outlines(&data, &CThermometricData::SignalRealRect);
    data.GetDataCallBack(nullptr, CThermometricData::kDataSize);
    EXPECT_FALSE(data.GetDataByRegionID(0).bNoData) << "the last delivery is still read";
    data.GetDataCallBack(delivery.Data(), 0);
    EXPECT_TRUE(data.GetDataByRegionID(0).bNoData);
    EXPECT_TRUE(outlines.isEmpty()) << "neither is a delivery of outlines";

    // A point count beyond the region's room reads no further than the region.
    delivery.SetRegionsPresent(1);
    delivery.SetRegion(0, 1, 0, 0, 0, 0, {{10, 10}});
    std::int32_t hugeCount = 100000;
    std::memcpy(static_cast<std::uint8_t*>(delivery.Data()) + 116 + 72, &hugeCount, sizeof hugeCount);
    data.GetDataCallBack(delivery.Data(), CThermometricData::kDataSize);
    ASSERT_EQ(outlines.size(), 1);
    const QPolygon outline = outlines.front().at(0).value<QMap<int, QPolygon>>().value(0);
    EXPECT_EQ(outline, QPolygon(QVector<QPoint>{QPoint(0, 0)})) << "the one point, at a window of no size yet";
}

// What a region reads out depends on its kind.
TEST(ThermometricDataTest, ARegionReadsOutByItsKind)
{
    struct Case
    {
        int kind;
        float minimum, maximum, average, difference;
        bool noData;
        float readMaximum, readDifference, readCurrent;
        const char* what;
    } cases[] = {
        {3, 0, 0, 36.54f, 0, false, 0, 0, 36.5f, "a point reads its average as its current temperature only"},
        {3, 5, 5, 0, 5, true, 0, 0, 0, "a point without an average has no data"},
        {1, 0, 0, 0, 0.3f, false, 0, 0.3f, 0, "an area with a difference only is read out"},
        {1, 0, 0, 0, 0, true, 0, 0, 0, "an area of zeros has no data"},
        {2, 0, 0, 0, 0.3f, true, 0, 0, 0, "a line without its three values has no data"},
        {2, 10, 20.06f, 15, 3, false, 20.1f, 0, 0, "a line reads no difference"},
    };
    for (const Case& c : cases) {
        CDelivery delivery;
        delivery.SetRegionsPresent(1);
        delivery.SetRegion(0, c.kind, c.minimum, c.maximum, c.average, c.difference, {{10, 10}});
        CThermometricData data;
        data.GetDataCallBack(delivery.Data(), CThermometricData::kDataSize);
        const CThermometricData::ThermometricRegionStruct region = data.GetDataByRegionID(0);
        EXPECT_EQ(region.bNoData, c.noData) << c.what;
        EXPECT_EQ(region.iRegionKind, c.kind) << c.what;
        EXPECT_FLOAT_EQ(region.fMaxTemperature, c.readMaximum) << c.what;
        EXPECT_FLOAT_EQ(region.fTemperatureDiff, c.readDifference) << c.what;
        EXPECT_FLOAT_EQ(region.fCurTemperature, c.readCurrent) << c.what;
    }
}

TEST(ThermometricDataTest, ARecordIsTakenOnlyWithinItsBounds)
{
    thermometry_test::ExpectRecordsTakenWithinBounds<CThermometricData>(
        &CThermometricData::SignalRealRect, [](const CThermometricData& data) {
            return data.GetDataByRegionID(CThermometricData::kRegionCount - 1).fMaxTemperature;
        });
}

// Records come with every frame: a run of refused ones is logged once.
TEST(ThermometricDataTest, ARunOfRefusedRecordsIsLoggedOnce)
{
    CDelivery delivery;
    CThermometricData data;
    const std::vector<std::uint8_t> shortRecord = delivery.Bytes(100);
    const auto refusals = [](const LogCapture& log) {
        const std::string text = log.Text();
        int count = 0;
        for (std::size_t at = text.find("refused"); at != std::string::npos; at = text.find("refused", at + 1))
            ++count;
        return count;
    };
    LogCapture log;
    for (int i = 0; i < 3; ++i)
        data.GetDataCallBack(shortRecord.data(), static_cast<unsigned long>(shortRecord.size()));
    EXPECT_EQ(refusals(log), 1) << log.Text();
    data.GetDataCallBack(delivery.Data(), CThermometricData::kDataSize);
    data.GetDataCallBack(shortRecord.data(), static_cast<unsigned long>(shortRecord.size()));
    EXPECT_EQ(refusals(log), 2) << "a good record ends the run";
}

// A writer on the library's thread and a reader on the GUI's: every read-out
// is of one record, and ThreadSanitizer sees no race.
TEST(ThermometricDataTest, ReadOutsRacingDeliveriesSeeWholeRecords)
{
    constexpr int kDeliveries = 2000;
    CDelivery records[2];
    for (int i = 0; i < 2; ++i) {
        const float value = i == 0 ? 10.0f : 20.0f;
        records[i].SetUnit(i);
        records[i].SetRegionsPresent(1);
        records[i].SetRegion(3, 1, value, value, value, value, {{500, 500}});
    }
    CThermometricData data;
    data.GetDataCallBack(records[0].Data(), CThermometricData::kDataSize);
    std::atomic<bool> written{false};
    std::thread writer([&] {
        for (int i = 0; i < kDeliveries; ++i)
            data.GetDataCallBack(records[i % 2].Data(), CThermometricData::kDataSize);
        written = true;
    });
    int torn = 0;
    int reads = 0;
    // At least as many reads as deliveries, and on until the writer is done.
    while (reads < kDeliveries || !written) {
        data.SetWndSize(640 + reads % 2, 480);
        const CThermometricData::ThermometricRegionStruct region = data.GetDataByRegionID(3);
        const float expected = region.iThermometryUnit == 0 ? 10.0f : 20.0f;
        if (region.fMinTemperature != expected || region.fMaxTemperature != expected ||
            region.fAverageTemperature != expected || region.fTemperatureDiff != expected)
            ++torn;
        ++reads;
    }
    writer.join();
    EXPECT_EQ(torn, 0) << "read-outs mixing two records, of " << reads;
}

}  // namespace thermometric_data_test
