#include "logical/Alarm/Internal/AlarmFactoryHelper.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <string>

#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"
#include "logical/Alarm/NoneObjectAlarm.h"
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
    if (!details::FindReportDevice(device, loginID))
        return false;
    AppendNewAlarm<CNoneObjectAlarm>(alarms, type, device.DeviceGUID, device.DeviceName, device.DeviceCategory,
                                     device.PluginID, std::time(nullptr));
    return true;
}

bool CreateDeviceOfflineAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type)
{
    AbstractMarbDeviceStruct device;
    if (!details::FindReportDevice(device, loginID) || !RaisesOfflineAlarm(device.DeviceCategory))
        return false;
    alarms.reserve(alarms.size() + 1);
    alarms.push_back(details::NewDeviceInfoAlarm(type, device, std::string()).release());
    return true;
}

}  // namespace corvane::AlarmFactoryHelper
