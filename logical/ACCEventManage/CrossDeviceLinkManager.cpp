#include "logical/ACCEventManage/CrossDeviceLinkManager.h"

#include "Linkbay/DeviceManagement/Config/PorticoConfig.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"

namespace CORVANE {

namespace {

const char kCrossDeviceLinkLogger[] = "ACC";

const char* CrossDeviceObjectName(int kind)
{
    switch (kind) {
        case Portico::kObjectAlarmOutput:
            return "alarm output";
        case Portico::kObjectDoor:
            return "door";
        default:
            return "object";
    }
}

// The gateway's code becomes the thread's last error, as for every device call.
bool CrossDeviceLinkSucceeded(int result)
{
    if (result == 0)
        return true;
    Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, result});
    return false;
}

}  // namespace

bool CCrossDeviceLinkManager::SetAlarmOutputOpen(const std::string& host, int number)
{
    return SetDeviceControl(host, number, Portico::kObjectAlarmOutput, Portico::kAlarmOutputOn);
}

bool CCrossDeviceLinkManager::SetAlarmOutputClose(const std::string& host, int number)
{
    return SetDeviceControl(host, number, Portico::kObjectAlarmOutput, Portico::kAlarmOutputOff);
}

bool CCrossDeviceLinkManager::SetDoorNormallyOpen(const std::string& host, int number)
{
    return SetDeviceControl(host, number, Portico::kObjectDoor, Portico::kDoorNormallyOpen);
}

bool CCrossDeviceLinkManager::SetDoorClose(const std::string& host, int number)
{
    return SetDeviceControl(host, number, Portico::kObjectDoor, Portico::kDoorClose);
}

bool CCrossDeviceLinkManager::SetDoorOpen(const std::string& host, int number)
{
    return SetDeviceControl(host, number, Portico::kObjectDoor, Portico::kDoorOpen);
}

bool CCrossDeviceLinkManager::SetDoorNormallyClose(const std::string& host, int number)
{
    return SetDeviceControl(host, number, Portico::kObjectDoor, Portico::kDoorNormallyClose);
}

bool CCrossDeviceLinkManager::SetDeviceControl(const std::string& host, int number, int kind, int command)
{
    Portico::struPorticoControlInfo control;
    control.nObjectType = kind;
    control.nCommand = command;
    const int result = Portico::Portico_DoControl(lbx::details::MakePorticoTarget(host), number, control);
    if (CrossDeviceLinkSucceeded(result))
        return true;
    // A refused action would otherwise leave no trace: the linkage runs unattended.
    FOUNDRY_LOG_ERROR(
        kCrossDeviceLinkLogger, "Cross-device action failed. Device [%s], %s [%d], command [%d], ErrorCode [%d-%d].",
        host.c_str(), CrossDeviceObjectName(kind), number, command, Foundry::Error::kSourceNetSDK, result);
    return false;
}

bool CCrossDeviceLinkManager::SynchronizeTime(const std::string& host, Portico::struPorticoDevTime time)
{
    const int result = Portico::Portico_SetDevTime(lbx::details::MakePorticoTarget(host), time);
    if (CrossDeviceLinkSucceeded(result))
        return true;
    FOUNDRY_LOG_ERROR(kCrossDeviceLinkLogger, "Cross-device time setting failed. Device [%s], ErrorCode [%d-%d].",
                      host.c_str(), Foundry::Error::kSourceNetSDK, result);
    return false;
}

}  // namespace CORVANE
