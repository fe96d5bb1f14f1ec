#include "CorvaPlayWindow/controller/LiveView/ThermometricData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr std::size_t kThermoUnitOffset = 40;
constexpr std::size_t kThermoRegionsPresentOffset = 71;
constexpr std::size_t kThermoFirstRegionOffset = 116;
constexpr std::size_t kThermoRegionSize = 208;
// Offsets within a region.
constexpr std::size_t kThermoKindOffset = 0;
constexpr std::size_t kThermoMinOffset = 40;
constexpr std::size_t kThermoMaxOffset = 44;
constexpr std::size_t kThermoAverageOffset = 48;
constexpr std::size_t kThermoDiffOffset = 52;
constexpr std::size_t kThermoPointCountOffset = 72;
constexpr std::size_t kThermoPointsOffset = 76;
constexpr int kThermoMaxOutlinePoints = (kThermoRegionSize - kThermoPointsOffset) / 8;
constexpr std::int32_t kThermoPointRegion = 3;

template <class T>
T ReadThermoAt(const std::vector<std::uint8_t>& data, std::size_t offset)
{
    T value{};
    std::memcpy(&value, data.data() + offset, sizeof value);
    return value;
}

float Tenth(float value)
{
    return std::round(value * 10.0f) / 10.0f;
}

}  // namespace

CThermometricData::CThermometricData() : m_data(kDataSize, 0) {}

void CThermometricData::GetDataCallBack(void* pData, unsigned long uLength)
{
    if (!pData)
        return;
    std::fill(m_data.begin(), m_data.end(), 0);
    m_bNoData = uLength == 0;
    if (m_bNoData)
        return;
    std::memcpy(m_data.data(), pData, std::min<std::size_t>(uLength, kDataSize));

    int remaining = m_data[kThermoRegionsPresentOffset];
    QMap<int, QPolygon> mapRects;
    for (int k = 0; k < kRegionCount && remaining > 0; ++k) {
        const std::size_t region = kThermoFirstRegionOffset + kThermoRegionSize * k;
        const int count = std::clamp(ReadThermoAt<std::int32_t>(m_data, region + kThermoPointCountOffset), 0,
                                     kThermoMaxOutlinePoints);
        QPolygon outline;
        for (int i = 0; i < count; ++i) {
            const double fx = ReadThermoAt<std::int32_t>(m_data, region + kThermoPointsOffset + 8 * i) / 1000.0;
            const double fy = ReadThermoAt<std::int32_t>(m_data, region + kThermoPointsOffset + 8 * i + 4) / 1000.0;
            if (std::fabs(fx) <= 1e-5 && std::fabs(fy) <= 1e-5)
                continue;
            outline << QPoint(int(fx * m_iWndWidth), int(fy * m_iWndHeight));
        }
        if (!outline.isEmpty()) {
            mapRects.insert(k, outline);
            --remaining;
        }
    }
    emit SignalRealRect(mapRects);
}

void CThermometricData::SetWndSize(int iWidth, int iHeight)
{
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
    const std::size_t region = kThermoFirstRegionOffset + kThermoRegionSize * k;
    result.iRegionKind = ReadThermoAt<std::int32_t>(m_data, region + kThermoKindOffset);
    result.fMaxTemperature = Tenth(ReadThermoAt<float>(m_data, region + kThermoMaxOffset));
    result.fMinTemperature = Tenth(ReadThermoAt<float>(m_data, region + kThermoMinOffset));
    result.fAverageTemperature = Tenth(ReadThermoAt<float>(m_data, region + kThermoAverageOffset));
    result.fTemperatureDiff = Tenth(ReadThermoAt<float>(m_data, region + kThermoDiffOffset));
    if (result.iRegionKind == kThermoPointRegion)
        result.fCurTemperature = result.fAverageTemperature;
    result.iThermometryUnit = ReadThermoAt<std::int32_t>(m_data, kThermoUnitOffset);
    result.bNoData = m_bNoData;
    return result;
}
