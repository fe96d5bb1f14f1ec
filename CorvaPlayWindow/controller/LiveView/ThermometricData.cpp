#include "CorvaPlayWindow/controller/LiveView/ThermometricData.h"

#include <algorithm>
#include <cmath>

using CorvaPlayWindow::CThermometryRecord;

namespace {

// Offsets within a region.
constexpr std::size_t kThermoKindOffset = 0;
constexpr std::size_t kThermoMinOffset = 40;
constexpr std::size_t kThermoMaxOffset = 44;
constexpr std::size_t kThermoAverageOffset = 48;
constexpr std::size_t kThermoDiffOffset = 52;
constexpr std::size_t kThermoPointCountOffset = 72;
constexpr std::size_t kThermoPointsOffset = 76;
constexpr int kThermoMaxOutlinePoints = (CThermometryRecord::kRegionSize - kThermoPointsOffset) / 8;
constexpr std::int32_t kThermoPointRegion = 3;

std::size_t RegionOffset(int k)
{
    return CThermometryRecord::kFirstRegionOffset + CThermometryRecord::kRegionSize * std::size_t(k);
}

float Tenth(float value)
{
    return std::round(value * 10.0f) / 10.0f;
}

}  // namespace

CThermometricData::CThermometricData() = default;

void CThermometricData::GetDataCallBack(const void* pData, unsigned long uLength)
{
    if (!pData)
        return;
    QMap<int, QPolygon> outlines;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_record.Assign(pData, uLength) != CThermometryRecord::Delivery::Taken)
            return;
        outlines = OutlinesNTS();
    }
    emit SignalRealRect(outlines);
}

QMap<int, QPolygon> CThermometricData::OutlinesNTS() const
{
    int remaining = m_record.At<std::uint8_t>(CThermometryRecord::kRegionsPresentOffset);
    QMap<int, QPolygon> mapRects;
    for (int k = 0; k < kRegionCount && remaining > 0; ++k) {
        const std::size_t region = RegionOffset(k);
        const int count =
            std::clamp(m_record.At<std::int32_t>(region + kThermoPointCountOffset), 0, kThermoMaxOutlinePoints);
        QPolygon outline;
        for (int i = 0; i < count; ++i) {
            const double fx = m_record.At<std::int32_t>(region + kThermoPointsOffset + 8 * i) / 1000.0;
            const double fy = m_record.At<std::int32_t>(region + kThermoPointsOffset + 8 * i + 4) / 1000.0;
            if (std::fabs(fx) <= 1e-5 && std::fabs(fy) <= 1e-5)
                continue;
            outline << QPoint(int(fx * m_iWndWidth), int(fy * m_iWndHeight));
        }
        if (!outline.isEmpty()) {
            mapRects.insert(k, outline);
            --remaining;
        }
    }
    return mapRects;
}

void CThermometricData::SetWndSize(int iWidth, int iHeight)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_iWndWidth = iWidth;
    m_iWndHeight = iHeight;
}

CThermometricData::ThermometricRegionStruct CThermometricData::GetDataByRegionID(int k) const
{
    ThermometricRegionStruct result;
    if (k < 0 || k >= kRegionCount) {
        result.bNoData = true;
        return result;
    }
    // A copy: the next delivery may come while this one is read.
    const CThermometryRecord record = [this] {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_record;
    }();
    const std::size_t region = RegionOffset(k);
    result.iRegionKind = record.At<std::int32_t>(region + kThermoKindOffset);
    result.fMaxTemperature = Tenth(record.At<float>(region + kThermoMaxOffset));
    result.fMinTemperature = Tenth(record.At<float>(region + kThermoMinOffset));
    result.fAverageTemperature = Tenth(record.At<float>(region + kThermoAverageOffset));
    result.fTemperatureDiff = Tenth(record.At<float>(region + kThermoDiffOffset));
    if (result.iRegionKind == kThermoPointRegion)
        result.fCurTemperature = result.fAverageTemperature;
    result.iThermometryUnit = record.At<std::int32_t>(CThermometryRecord::kUnitOffset);
    result.bNoData = record.IsEmpty();
    return result;
}
