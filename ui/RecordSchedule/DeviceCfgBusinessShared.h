#pragma once

// What the sources of CDeviceCfgBusiness share: the device-wide channel, the
// device record's command and the single-block reads and writes. Inside
// CDeviceCfgBusiness only.
#include <cstdint>
#include <memory>

#include "NuvexSDK/NuvexSDK.h"
#include "ui/RecordSchedule/ParameterAccess.h"

namespace Corvane::device_cfg_business {

constexpr int kWholeDevice = -1;
constexpr std::uint32_t kGetDeviceV40 = 1100;

// The single-block patterns: a read into a zeroed buffer, a write of the
// caller's record as it is.
template <class Record>
int GetBlock(int loginID, std::uint32_t command, int channel, Record* record)
{
    if (loginID < 0 || !record)
        return -1;
    return parameter_access::ReadRecord(loginID, command, channel, record);
}

template <class Record>
int SetBlock(int loginID, std::uint32_t command, int channel, Record* record)
{
    if (loginID < 0 || !record)
        return -1;
    return NVX_SetDVRConfig(loginID, command, channel, record, sizeof(Record)) ? 0 : -1;
}

inline int SdkError()
{
    return static_cast<int>(NVX_GetLastError());
}

// The SDK's error in place of -1 once the call reached the device.
inline int OrSdkError(int loginID, const void* record, int result)
{
    return result == 0 || loginID < 0 || !record ? result : SdkError();
}

// A call without a command, on a zeroed buffer; presize puts the record's
// size word into the buffer first.
template <bool Presize = false, class Record, class Call>
int GetByCall(int loginID, Record* record, Call call)
{
    if (loginID < 0 || !record)
        return -1;
    const auto buffer = std::make_unique<Record>();
    if constexpr (Presize)
        buffer->dwSize = sizeof(Record);
    if (!call(buffer.get()))
        return -1;
    *record = *buffer;
    return 0;
}

}  // namespace Corvane::device_cfg_business
