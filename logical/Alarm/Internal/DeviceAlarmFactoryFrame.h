#pragma once

// What the device-level factories (storage, alarm hosts, matrices, intercoms,
// GPS, auxiliary inputs) share for ProduceEIT on the alarm-factory loop: the
// reporting device, its alarms stamped with the client's clock, and the
// texts of a report's fixed character fields.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "logical/Alarm/BaseAlarm.h"
#include "logical/Alarm/DeviceInfoAlarm.h"
#include "logical/Alarm/IntelAlarmFactoryFrame.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/AlarmType.h"

namespace corvane {

namespace details {

// Fills the record of the device logged in under loginID; false, record not
// to be used, when the registry does not know it.
bool FindReportDevice(AbstractMarbDeviceStruct& device, int loginID);

// A character field of a report up to its first NUL, or whole.
template <class Char, std::size_t N>
std::string FieldText(const Char (&field)[N])
{
    static_assert(sizeof(Char) == 1, "a field of bytes");
    const char* const text = reinterpret_cast<const char*>(field);
    return std::string(text, strnlen(text, N));
}

// An alarm of a class whose constructor starts with the alarm type, the
// device record's GUID, name, category and plug-in ID and the occurrence
// time (the client's clock now); the class's own arguments follow.
template <class AlarmClass, class... Rest>
std::unique_ptr<AlarmClass> NewDeviceAlarm(Alarm::AlarmType type, const AbstractMarbDeviceStruct& device,
                                           Rest&&... rest)
{
    return std::unique_ptr<AlarmClass>(new AlarmClass(type, device.DeviceGUID, device.DeviceName, device.DeviceCategory,
                                                      device.PluginID, std::time(nullptr),
                                                      std::forward<Rest>(rest)...));
}

// A device-information alarm with the details text and nothing else: no
// zone, channel, event code, sub-system or user.
std::unique_ptr<CDeviceInfoAlarm> NewDeviceInfoAlarm(Alarm::AlarmType type, const AbstractMarbDeviceStruct& device,
                                                     const std::string& details);

// Builds the alarm for the device of loginID and pushes it; false, nothing
// raised, when the device is unknown.
template <class AlarmClass, class... Rest>
bool RaiseDeviceAlarm(Alarm::AlarmType type, int loginID, Rest&&... rest)
{
    AbstractMarbDeviceStruct device;
    if (!FindReportDevice(device, loginID))
        return false;
    // Through its CBaseAlarm part: a class with an extension has two IAlarm parts.
    CBaseAlarm* alarm = NewDeviceAlarm<AlarmClass>(type, device, std::forward<Rest>(rest)...).release();
    PushToAlarmCenter(std::unique_ptr<IAlarm>(alarm));
    return true;
}

bool RaiseDeviceInfoAlarm(Alarm::AlarmType type, int loginID, const std::string& details);

// The alarms of one report until the center takes them. Those it never takes,
// because a builder threw, go with the batch.
class CAlarmBatch
{
public:
    CAlarmBatch();
    CAlarmBatch(const CAlarmBatch&) = delete;
    CAlarmBatch& operator=(const CAlarmBatch&) = delete;
    ~CAlarmBatch();

    // Hands the alarms to the center in order.
    void PushAll();

    std::vector<IAlarm*> alarms;
};

}  // namespace details

}  // namespace corvane
