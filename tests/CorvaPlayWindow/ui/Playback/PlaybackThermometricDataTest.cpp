// The thermometry records of a recording, taken within their bounds.
#include "CorvaPlayWindow/ui/Playback/PlaybackThermometricData.h"

#include <gtest/gtest.h>

#include <vector>

#include <QSignalSpy>

#include "controller/LiveView/ThermometryDelivery.h"

namespace playback_thermometric_data_test {

using CorvaPlayWindow::CPlaybackThermometricData;
using thermometry_test::CDelivery;
using thermometry_test::CThermometryRecord;

TEST(PlaybackThermometricDataTest, ARecordIsTakenOnlyWithinItsBounds)
{
    thermometry_test::ExpectRecordsTakenWithinBounds<CPlaybackThermometricData>(
        &CPlaybackThermometricData::SignalRealPlaybackRect, [](const CPlaybackThermometricData& data) {
            const Avlink::TemperatureData readOut = data.GetDataByRegionID(CThermometryRecord::kRegionCount - 1);
            EXPECT_EQ(readOut.byValid, 0);
            return readOut.fMaxTemperature;
        });
}

// The last slot's points may run on past the slots to the end of the buffer;
// of a short record, only those delivered are read, none of the record before.
TEST(PlaybackThermometricDataTest, PointsPastAShortRecordAreNone)
{
    constexpr int kLastSlot = CThermometryRecord::kRegionCount - 1;
    constexpr int kPoints = 30;
    // The points of the last slot that lie wholly within the slots.
    constexpr int kDelivered = 16;
    CPlaybackThermometricData data;
    data.SetWndSize(1000, 1000);
    CDelivery before;
    before.SetRegionsPresent(1);
    before.SetPointCount(kLastSlot, kPoints);
    for (int i = 0; i < kPoints; ++i)
        before.SetPoint(kLastSlot, std::size_t(i), QPoint(900, 900));
    data.GetDataCallBack(before.Data(), CThermometryRecord::kBufferSize);

    CDelivery delivery;
    delivery.SetRegionsPresent(1);
    delivery.SetPointCount(kLastSlot, kPoints);
    QPolygon expected;
    for (int i = 0; i < kDelivered; ++i) {
        delivery.SetPoint(kLastSlot, std::size_t(i), QPoint(i + 1, i + 1));
        expected << QPoint(i + 1, i + 1);
    }
    QSignalSpy outlines(&data, &CPlaybackThermometricData::SignalRealPlaybackRect);
    const std::vector<std::uint8_t> bytes = delivery.Bytes(CThermometryRecord::kMinSize);
    data.GetDataCallBack(bytes.data(), static_cast<unsigned long>(bytes.size()));
    ASSERT_EQ(outlines.size(), 1);
    const auto rects = outlines.front().at(0).value<QMap<int, QPolygon>>();
    EXPECT_EQ(rects.value(kLastSlot), expected);
}

}  // namespace playback_thermometric_data_test
