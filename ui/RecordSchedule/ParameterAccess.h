#pragma once

#include <cstdint>
#include <memory>

#include "NuvexSDK/DeviceConfig.h"

// The read and write steps the two parameter access layers share: one SDK
// exchange per call, on a buffer of the call's own.
namespace Corvane::parameter_access {

// The auxiliary alarms, which both layers read and write.
constexpr std::uint32_t kGetAuxAlarm = 3209;
constexpr std::uint32_t kSetAuxAlarm = 3210;

// Reads the record into a zeroed buffer and copies it to the caller's record
// on success: 0, or -1 (caller's record unchanged). The buffer lives on the
// heap: some records take tens of kilobytes and the callers run on pool threads.
template <class Record>
int ReadRecord(int loginID, std::uint32_t command, int channel, Record* record)
{
    const auto buffer = std::make_unique<Record>();
    std::uint32_t returned = 0;
    if (!NVX_GetDVRConfig(loginID, command, channel, buffer.get(), sizeof(Record), &returned))
        return -1;
    *record = *buffer;
    return 0;
}

// Stores the record's size in its size word and sends it: true when the device took it.
template <class Record>
bool SendRecord(int loginID, std::uint32_t command, int channel, Record* record)
{
    record->dwSize = sizeof(Record);
    return NVX_SetDVRConfig(loginID, command, channel, record, sizeof(Record));
}

// 0, or -1 when the device refused the record.
template <class Record>
int WriteRecord(int loginID, std::uint32_t command, int channel, Record* record)
{
    return SendRecord(loginID, command, channel, record) ? 0 : -1;
}

}  // namespace Corvane::parameter_access
