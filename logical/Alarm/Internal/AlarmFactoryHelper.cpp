#include "logical/Alarm/Internal/AlarmFactoryHelper.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <string>

#include "libFoundry/Singleton.h"
#include "logical/Alarm/DeviceInfoAlarm.h"
#include "logical/Alarm/NoneObjectAlarm.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"

namespace corvane::AlarmFactoryHelper {

namespace {

// The categories that report going offline as a device alarm; cascading
// servers and transcoders have no name among the categories.
const Device::DeviceCategory kOfflineAlarmCategories[] = {
    Device::EncodeDevice,
    Device::DecodeDevice,
    Device::StorageServer,
    static_cast<Device::DeviceCategory>(4),  // cascading server
    static_cast<Device::DeviceCategory>(8),  // transcoder
};

bool FindLoggedInDevice(AbstractMarbDeviceStruct& device, int loginID)
{
    return Foundry::CSingleton<CInterfaceSet>::Instance()->GetAbstractDeviceStruct(device, loginID);
}

bool RaisesOfflineAlarm(Device::DeviceCategory category)
{
    return std::find(std::begin(kOfflineAlarmCategories), std::end(kOfflineAlarmCategories), category) !=
           std::end(kOfflineAlarmCategories);
}

// Room first, so that a failing append cannot lose the built alarm.
template <class AlarmClass, class... Args>
void AppendNewAlarm(std::vector<IAlarm*>& alarms, const Args&... args)
{
    alarms.reserve(alarms.size() + 1);
    alarms.push_back(new AlarmClass(args...));
}

}  // namespace

bool CreateSimpleAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type)
{
    AbstractMarbDeviceStruct device;
    if (!FindLoggedInDevice(device, loginID))
        return false;
    AppendNewAlarm<CNoneObjectAlarm>(alarms, type, device.DeviceGUID, device.DeviceName, device.DeviceCategory,
                                     device.PluginID, std::time(nullptr));
    return true;
}

bool CreateDeviceOfflineAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type)
{
    AbstractMarbDeviceStruct device;
    if (!FindLoggedInDevice(device, loginID) || !RaisesOfflineAlarm(device.DeviceCategory))
        return false;
    constexpr std::uint32_t kNone = IAlarm::kNoneID;
    const std::string kEmpty;
    AppendNewAlarm<CDeviceInfoAlarm>(alarms, type, device.DeviceGUID, device.DeviceName, device.DeviceCategory,
                                     device.PluginID, std::time(nullptr), kEmpty, kNone, kEmpty, kEmpty, kEmpty, kNone,
                                     kNone, kEmpty, kNone);
    return true;
}

}  // namespace corvane::AlarmFactoryHelper
