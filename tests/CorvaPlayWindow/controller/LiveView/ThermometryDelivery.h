#pragma once

// A real-time thermometry record as the preview and playback libraries hand
// it over, built field by field for the readers' tests.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include <QMap>
#include <QMetaType>
#include <QPoint>
#include <QPolygon>
#include <QSignalSpy>

#include "CorvaPlayWindow/controller/LiveView/ThermometryRecord.h"
#include "support/LogCapture.h"

namespace thermometry_test {

using CorvaPlayWindow::CThermometryRecord;

class CDelivery
{
public:
    // Made before any spy on the outlines' signals.
    CDelivery() : m_bytes(CThermometryRecord::kBufferSize, 0)
    {
        // As the video window registers it for its queued connection.
        qRegisterMetaType<QMap<int, QPolygon>>("QMap<int, QPolygon>");
    }

    void SetUnit(std::int32_t unit) { Put(CThermometryRecord::kUnitOffset, unit); }
    void SetRegionsPresent(std::uint8_t count) { m_bytes[CThermometryRecord::kRegionsPresentOffset] = count; }
    void SetRegion(int k, std::int32_t kind, float min, float max, float average, float diff,
                   const std::vector<QPoint>& thousandths)
    {
        const std::size_t region = Region(k);
        Put(region, kind);
        Put(region + 40, min);
        Put(region + 44, max);
        Put(region + 48, average);
        Put(region + 52, diff);
        SetPointCount(k, std::int32_t(thousandths.size()));
        for (std::size_t i = 0; i < thousandths.size(); ++i)
            SetPoint(k, i, thousandths[i]);
    }
    // The count is the record's word only: the points need not be there.
    void SetPointCount(int k, std::int32_t count) { Put(Region(k) + 72, count); }
    // Point i of region k, which may lie past the region in the buffer.
    void SetPoint(int k, std::size_t i, QPoint thousandths)
    {
        Put(Region(k) + 76 + 8 * i, std::int32_t(thousandths.x()));
        Put(Region(k) + 80 + 8 * i, std::int32_t(thousandths.y()));
    }
    void* Data() { return m_bytes.data(); }
    // The record's first `length` bytes, zeros past the buffer, in a block of
    // exactly that size: a read past it is one past the delivery.
    std::vector<std::uint8_t> Bytes(std::size_t length) const
    {
        std::vector<std::uint8_t> bytes(length, 0);
        std::memcpy(bytes.data(), m_bytes.data(), std::min(length, m_bytes.size()));
        return bytes;
    }

private:
    static std::size_t Region(int k)
    {
        return CThermometryRecord::kFirstRegionOffset + CThermometryRecord::kRegionSize * std::size_t(k);
    }

    template <class T>
    void Put(std::size_t offset, T value)
    {
        std::memcpy(m_bytes.data() + offset, &value, sizeof value);
    }

    std::vector<std::uint8_t> m_bytes;
};

// Lengths a library may report, around the bounds of the record.
struct LengthCase
{
    const char* what;
    std::size_t length;
    bool taken;
};

inline const LengthCase kLengthCases[] = {
    {"a byte", 1, false},
    {"one byte short of the region slots", CThermometryRecord::kMinSize - 1, false},
    {"just the region slots", CThermometryRecord::kMinSize, true},
    {"the whole buffer", CThermometryRecord::kBufferSize, true},
    {"one byte past the buffer", CThermometryRecord::kBufferSize + 1, false},
    {"twice the buffer", 2 * CThermometryRecord::kBufferSize, false},
};

// Hands a new Reader a good record, then one of each length of kLengthCases,
// in a block of just that size: a refused record leaves the good one, logged;
// one taken replaces it and reports its outlines through outlinesSignal.
// maximumOf reads the maximum temperature of the last region.
template <class Reader, class Signal, class MaximumOf>
void ExpectRecordsTakenWithinBounds(Signal outlinesSignal, MaximumOf maximumOf)
{
    constexpr int kLast = CThermometryRecord::kRegionCount - 1;
    for (const LengthCase& c : kLengthCases) {
        SCOPED_TRACE(c.what);
        Reader reader;
        CDelivery before;
        before.SetRegionsPresent(1);
        before.SetRegion(kLast, 1, 11, 11, 11, 1, {{100, 100}});
        reader.GetDataCallBack(before.Data(), CThermometryRecord::kBufferSize);
        QSignalSpy outlines(&reader, outlinesSignal);

        CDelivery delivery;
        delivery.SetRegionsPresent(1);
        delivery.SetRegion(kLast, 1, 22, 22, 22, 2, {{200, 200}});
        const std::vector<std::uint8_t> bytes = delivery.Bytes(c.length);
        corvane::test::LogCapture log;
        reader.GetDataCallBack(bytes.data(), static_cast<unsigned long>(bytes.size()));

        EXPECT_FLOAT_EQ(maximumOf(reader), c.taken ? 22.0f : 11.0f);
        EXPECT_EQ(outlines.size(), c.taken ? 1 : 0);
        EXPECT_EQ(log.Contains("refused"), !c.taken) << log.Text();
    }
}

}  // namespace thermometry_test
