#include "CorvaPlayWindow/controller/Device/DeviceInteroperate.h"

#include "Linkbay/DeviceSyncTime.h"
#include "libFoundry/Error.h"

namespace CorvaPlayWindow {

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

}  // namespace CorvaPlayWindow
