#include "Linkbay/DeviceSyncTime.h"

#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"

namespace lbx {

namespace {

constexpr std::uint32_t kSetDeviceTime = 432;

// The device time record: year, month (1 to 12), day, hour, minute, second.
std::vector<std::uint8_t> TimeRecord(std::int64_t nowMs)
{
    const std::time_t now = static_cast<std::time_t>(nowMs / 1000);
    std::tm local{};
    std::int32_t fields[6] = {};
    if (now >= 0 && localtime_r(&now, &local)) {
        const std::int32_t values[6] = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                        local.tm_hour,        local.tm_min,     local.tm_sec};
        std::memcpy(fields, values, sizeof fields);
    }
    std::vector<std::uint8_t> record(sizeof fields);
    std::memcpy(record.data(), fields, sizeof fields);
    return record;
}

void Fail(DeviceSyncTime::ErrorPair& error, std::uint32_t code)
{
    error.module = 1;
    error.code = static_cast<std::int32_t>(code);
}

}  // namespace

void DeviceSyncTime::RequestSyncTime(ErrorPair& error, const std::string& deviceGUID)
{
    error = ErrorPair();
    simsite::CSite& site = *simsite::CSite::Instance();
    const simsite::Outcome outcome = site.Call("lbx::DeviceSyncTime::RequestSyncTime", {deviceGUID});
    if (!outcome.succeed)
        return Fail(error, outcome.errorCode);
    const std::optional<simsite::DeviceInfo> device = site.FindDeviceByGUID(deviceGUID);
    if (!device)
        return Fail(error, NVX_ERR_PARAMETER);
    if (device->loginID < 0)
        return Fail(error, NVX_ERR_UNKNOWN_LOGIN);
    // A device that refuses its clock through the SDK refuses it here too.
    const std::optional<simsite::ConfigFault> fault = site.Config().Fault(deviceGUID, kSetDeviceTime);
    if (fault && fault->errorCode != 0)
        return Fail(error, fault->errorCode);
    if (!site.Config().Write(deviceGUID, simsite::kDeviceTimeBlock, 0, TimeRecord(site.Media().NowMs())))
        Fail(error, simsite::kStateNotKept);
}

}  // namespace lbx
