#include "CorvaPlayWindow/controller/LiveView/ThermometricData.h"

#include "CorvaPlayWindow/controller/LiveView/ThreadCopies.h"

#include <algorithm>
#include <cmath>

#include <QString>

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

// Written with one decimal and read back, as the camera's values are shown.
float Tenth(float value)
{
    return QString::number(value, 'f', 1).toFloat();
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
    Publish(outlines);
}

void CThermometricData::Publish(const QMap<int, QPolygon>& mapRects)
{
    emit SignalRealRect(CorvaPlayWindow::thread_copies::Unshared(mapRects));
}

// A region count of 0 never ends the scan early: every region is looked at.
QMap<int, QPolygon> CThermometricData::OutlinesNTS() const
{
    int remaining = m_record.At<std::uint8_t>(CThermometryRecord::kRegionsPresentOffset);
    QMap<int, QPolygon> mapRects;
    for (int k = 0; k < kRegionCount; ++k) {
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
        if (outline.isEmpty())
            continue;
        mapRects.insert(k, outline);
        if (--remaining == 0)
            break;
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
    result.iThermometryUnit = record.At<std::int32_t>(CThermometryRecord::kUnitOffset);
    if (record.IsEmpty()) {
        result.bNoData = true;
        return result;
    }
    const float maximum = record.At<float>(region + kThermoMaxOffset);
    const float minimum = record.At<float>(region + kThermoMinOffset);
    const float average = record.At<float>(region + kThermoAverageOffset);
    const float difference = record.At<float>(region + kThermoDiffOffset);
    const auto near = [](float value) { return std::fabs(value) <= 1e-5f; };
    // A point has one temperature; an area its four values; any other kind no difference.
    if (result.iRegionKind == kThermoPointRegion) {
        result.bNoData = near(average);
        if (!result.bNoData)
            result.fCurTemperature = Tenth(average);
        return result;
    }
    const bool areaKind = result.iRegionKind == 1;
    result.bNoData = near(average) && near(maximum) && near(minimum) && (!areaKind || near(difference));
    if (result.bNoData)
        return result;
    result.fMaxTemperature = Tenth(maximum);
    result.fMinTemperature = Tenth(minimum);
    result.fAverageTemperature = Tenth(average);
    if (areaKind)
        result.fTemperatureDiff = Tenth(difference);
    return result;
}
