#include "CorvaPlayWindow/controller/Device/ZeroChannelImpl.h"

#include <array>
#include <cstring>

#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/NuvexSDK.h"

namespace CorvaPlayWindow {

namespace {

constexpr std::uint32_t kGetZeroZoom = 1107;
constexpr std::uint32_t kSetZeroZoom = 1106;
constexpr std::size_t kRecordSize = 76;
constexpr std::size_t kZoomXOffset = 4;
constexpr std::size_t kZoomYOffset = 8;
constexpr std::size_t kStateOffset = 12;
constexpr std::size_t kLayoutOffset = 13;

using ZoomRecord = std::array<std::uint8_t, kRecordSize>;

bool ReadRecord(int userID, unsigned int channel, ZoomRecord& record)
{
    std::uint32_t returned = 0;
    return NVX_GetDVRConfig(userID, kGetZeroZoom, int(channel), record.data(), kRecordSize, &returned);
}

}  // namespace

CZeroChannelImpl::CZeroChannelImpl(int userID, unsigned int zeroChannelNo)
    : m_iUserID(userID), m_uZeroChannelNo(zeroChannelNo)
{
}

bool CZeroChannelImpl::GetZeroState(float& x, float& y, bool& first, bool& second)
{
    ZoomRecord record{};
    if (!ReadRecord(m_iUserID, m_uZeroChannelNo, record))
        return false;
    std::memcpy(&x, record.data() + kZoomXOffset, sizeof(x));
    std::memcpy(&y, record.data() + kZoomYOffset, sizeof(y));
    second = record[kLayoutOffset] == 0;
    first = record[kStateOffset] == 1 || second;
    return true;
}

bool CZeroChannelImpl::SetZeroState(float x, float y, bool state, unsigned int& errorCode)
{
    ZoomRecord record{};
    if (!ReadRecord(m_iUserID, m_uZeroChannelNo, record)) {
        errorCode = NVX_GetLastError();
        return false;
    }
    std::memcpy(record.data() + kZoomXOffset, &x, sizeof(x));
    std::memcpy(record.data() + kZoomYOffset, &y, sizeof(y));
    record[kStateOffset] = state ? 1 : 0;
    if (NVX_SetDVRConfig(m_iUserID, kSetZeroZoom, int(m_uZeroChannelNo), record.data(), kRecordSize))
        return true;
    errorCode = NVX_GetLastError();
    return false;
}

}  // namespace CorvaPlayWindow
