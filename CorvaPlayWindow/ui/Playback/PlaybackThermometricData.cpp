#include "CorvaPlayWindow/ui/Playback/PlaybackThermometricData.h"

#include <algorithm>
#include <cmath>

namespace CorvaPlayWindow {

namespace {

constexpr int kRuleSlots = CThermometryRecord::kRegionCount;
constexpr std::size_t kSlotStride = CThermometryRecord::kRegionSize;
// The fields of the first slot.
constexpr std::size_t kRuleTypeOffset = CThermometryRecord::kFirstRegionOffset;
constexpr std::size_t kMinOffset = 156;
constexpr std::size_t kMaxOffset = 160;
constexpr std::size_t kAverageOffset = 164;
constexpr std::size_t kDiffOffset = 168;
constexpr std::size_t kPointCountOffset = 188;
constexpr std::size_t kPointsOffset = 192;
constexpr std::size_t kPointSize = 8;
constexpr float kPointScale = 1000.0f;
constexpr int kPointRule = 3;
constexpr int kDifferenceRule = 1;

bool IsZeroTemperature(float value)
{
    return std::fabs(value) < 0.00001f;
}

// Shown with one decimal, as the device's own read-out does.
float OneDecimal(float value)
{
    return QString::number(value, 'f', 1).toFloat();
}

}  // namespace

CPlaybackThermometricData::CPlaybackThermometricData() : QObject(nullptr) {}

bool CPlaybackThermometricData::StartCallBack(const corvane::ICamera* /*camera*/)
{
    return true;
}

bool CPlaybackThermometricData::StopCallBack()
{
    return true;
}

void CPlaybackThermometricData::SetWndSize(int width, int height)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_iWndWidth = width;
    m_iWndHeight = height;
}

void CPlaybackThermometricData::SetPort(long& port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lPort = port;
}

void CPlaybackThermometricData::GetDataCallBack(const void* data, unsigned long length)
{
    if (!data)
        return;
    QMap<int, QPolygon> outlines;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_record.Assign(data, length) != CThermometryRecord::Delivery::Taken)
            return;
        outlines = OutlinesNTS();
    }
    emit SignalRealPlaybackRect(outlines);
}

// A rule count of 0 never ends the scan early; a point count that would run
// past the record is cut at its end.
QMap<int, QPolygon> CPlaybackThermometricData::OutlinesNTS() const
{
    QMap<int, QPolygon> outlines;
    int remaining = m_record.At<std::uint8_t>(CThermometryRecord::kRegionsPresentOffset);
    for (int slot = 0; slot < kRuleSlots; ++slot) {
        const std::size_t base = kSlotStride * static_cast<std::size_t>(slot);
        constexpr std::size_t kEnd = CThermometryRecord::kBufferSize;
        const std::size_t maxPoints = (kEnd - std::min(kEnd, base + kPointsOffset)) / kPointSize;
        const std::size_t count =
            std::min<std::size_t>(std::max(m_record.At<std::int32_t>(base + kPointCountOffset), 0), maxPoints);
        QPolygon polygon;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = base + kPointsOffset + kPointSize * i;
            const std::int32_t x = m_record.At<std::int32_t>(at);
            const std::int32_t y = m_record.At<std::int32_t>(at + sizeof(std::int32_t));
            if (x == 0 && y == 0)
                continue;
            polygon << QPoint(static_cast<int>(x / kPointScale * m_iWndWidth),
                              static_cast<int>(y / kPointScale * m_iWndHeight));
        }
        if (polygon.isEmpty())
            continue;
        outlines.insert(slot, polygon);
        if (--remaining == 0)
            break;
    }
    return outlines;
}

Avlink::TemperatureData CPlaybackThermometricData::GetDataByRegionID(int id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Avlink::TemperatureData data;
    data.byValid = m_record.IsEmpty() ? 1 : 0;
    if (m_record.IsEmpty() || id < 0 || id >= kRuleSlots) {
        data.byValid = 1;
        return data;
    }
    const std::size_t base = kSlotStride * static_cast<std::size_t>(id);
    data.iUnit = m_record.At<std::int32_t>(CThermometryRecord::kUnitOffset);
    data.iRuleKind = m_record.At<std::int32_t>(base + kRuleTypeOffset);
    const float minimum = m_record.At<float>(base + kMinOffset);
    const float maximum = m_record.At<float>(base + kMaxOffset);
    const float average = m_record.At<float>(base + kAverageOffset);
    const float difference = m_record.At<float>(base + kDiffOffset);
    const bool noValues = IsZeroTemperature(minimum) && IsZeroTemperature(maximum) && IsZeroTemperature(average);
    if (data.iRuleKind == kPointRule) {
        data.byValid = IsZeroTemperature(average) ? 1 : 0;
        if (!data.byValid)
            data.fCurrentTemperature = OneDecimal(average);
        return data;
    }
    const bool withDifference = data.iRuleKind == kDifferenceRule;
    if (noValues && (!withDifference || IsZeroTemperature(difference))) {
        data.byValid = 1;
        return data;
    }
    data.fMaxTemperature = OneDecimal(maximum);
    data.fMinTemperature = OneDecimal(minimum);
    data.fAverageTemperature = OneDecimal(average);
    if (withDifference)
        data.fTemperatureDiff = OneDecimal(difference);
    return data;
}

}  // namespace CorvaPlayWindow
