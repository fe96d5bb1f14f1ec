// A real-time thermometry delivery read into region outlines in window pixels
// and region temperatures.
#include "CorvaPlayWindow/controller/LiveView/ThermometricData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <QSignalSpy>

namespace thermometric_data_test {

// A delivery as the preview library hands it over.
class CDelivery
{
public:
    // Made before any spy on the outlines' signal.
    CDelivery() : m_bytes(CThermometricData::kDataSize, 0)
    {
        // As the video window registers it for its queued connection.
        qRegisterMetaType<QMap<int, QPolygon>>("QMap<int, QPolygon>");
    }

    void SetUnit(std::int32_t unit) { Put(40, unit); }
    void SetRegionsPresent(std::uint8_t count) { m_bytes[71] = count; }
    void SetRegion(int k, std::int32_t kind, float min, float max, float average, float diff,
                   const std::vector<QPoint>& thousandths)
    {
        const std::size_t region = 116 + 208 * std::size_t(k);
        Put(region, kind);
        Put(region + 40, min);
        Put(region + 44, max);
        Put(region + 48, average);
        Put(region + 52, diff);
        Put(region + 72, std::int32_t(thousandths.size()));
        for (std::size_t i = 0; i < thousandths.size(); ++i) {
            Put(region + 76 + 8 * i, std::int32_t(thousandths[i].x()));
            Put(region + 80 + 8 * i, std::int32_t(thousandths[i].y()));
        }
    }
    void* Data() { return m_bytes.data(); }

private:
    template <class T>
    void Put(std::size_t offset, T value)
    {
        std::memcpy(m_bytes.data() + offset, &value, sizeof value);
    }

    std::vector<std::uint8_t> m_bytes;
};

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

TEST(ThermometricDataTest, AnEmptyDeliveryMarksNoDataAndANullOneIsIgnored)
{
    CDelivery delivery;
    CThermometricData data;
    QSignalSpy outlines(&data, &CThermometricData::SignalRealRect);
    data.GetDataCallBack(nullptr, CThermometricData::kDataSize);
    EXPECT_FALSE(data.GetDataByRegionID(0).bNoData);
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

}  // namespace thermometric_data_test
