#pragma once

#include <cstring>
#include <vector>

#include "NuvexSDK/DeviceConfig.h"
#include "SimulatedSite/Site.h"

// A camera device of the simulated site for the record-schedule tests, with
// its configuration blocks read and written as records.
namespace record_schedule_site {

constexpr int kLogin = 5;
constexpr char kGuid[] = "GUID-REC";

inline simsite::CSite* Site()
{
    return simsite::CSite::Instance();
}

inline void AddCamera()
{
    Site()->Reset();
    Site()->AddDevice(kLogin, simsite::DeviceInfo{kGuid, "Yard recorder", "10.0.0.9", 8000, 4});
}

template <class Record>
Record DeviceBlock(std::uint32_t readCommand, int channel)
{
    Record record{};
    const std::vector<std::uint8_t> bytes = *Site()->Config().Read(kGuid, readCommand, channel);
    std::memcpy(&record, bytes.data(), sizeof(Record));
    return record;
}

template <class Record>
void PutDeviceBlock(std::uint32_t readCommand, int channel, const Record& record)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    Site()->Config().Write(kGuid, readCommand, channel, {bytes, bytes + sizeof(Record)});
}

// Enables holiday number index (0 to 31) in the device's holiday plan.
inline void EnableHoliday(int index)
{
    std::vector<std::uint8_t> plan = *Site()->Config().Read(kGuid, 1240, -1);
    plan[4 + index * NVX_HOLIDAY_ENTRY_SIZE] = 1;
    Site()->Config().Write(kGuid, 1240, -1, plan);
}

template <class Record>
bool SameBytes(const Record& a, const Record& b)
{
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

}  // namespace record_schedule_site
