#include "CorvaPlayWindow/controller/Device/DeviceInteroperate.h"

#include <array>
#include <cstdint>
#include <ctime>

#include <QDateTime>

#include "Linkbay/DeviceSyncTime.h"
#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Error.h"

namespace CorvaPlayWindow {

namespace {

constexpr std::uint32_t kSetDeviceTime = 432;
constexpr int kNoLogin = -1;

// Year, month (1 to 12), day, hour, minute, second of the local time; all 0
// while the system clock stands before 1970.
std::array<std::int32_t, 6> LocalTimeRecord()
{
    const QDateTime now = QDateTime::currentDateTime();
    if (now.toSecsSinceEpoch() < 0)
        return {};
    const QDate date = now.date();
    const QTime time = now.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

}  // namespace

bool DeviceInteroperate::CheckDeviceTime(const std::string& deviceGUID)
{
    if (deviceGUID.empty())
        return false;
    lbx::DeviceSyncTime::ErrorPair error;
    lbx::DeviceSyncTime::RequestSyncTime(error, deviceGUID);
    if (error.code == 0)
        return true;
    Foundry::Error::SetLastError({error.module, error.code});
    return false;
}

bool DeviceInteroperate::CheckDeviceTimeEx(int userID)
{
    if (userID == kNoLogin)
        return false;
    const std::array<std::int32_t, 6> record = LocalTimeRecord();
    if (NVX_SetDVRConfig(userID, kSetDeviceTime, 0, record.data(), sizeof(record)))
        return true;
    Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, std::int32_t(NVX_GetLastError())});
    return false;
}

}  // namespace CorvaPlayWindow
