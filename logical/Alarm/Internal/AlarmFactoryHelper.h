#pragma once

// Device-level alarms that the device alarm factories raise for reports that
// only say that the device as a whole has a condition. Each looks the device
// up by its login ID, appends one alarm stamped with the current time to the
// caller's list and answers whether it did; the list is never cleared.

#include <vector>

#include "logical/PublicInterface/AlarmType.h"

namespace corvane {

class IAlarm;

namespace AlarmFactoryHelper {

// A whole-device alarm of the given type, for a device of any category.
bool CreateSimpleAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type);

// A device-information alarm without details, for encoding and decoding
// devices, storage servers, cascading servers and transcoders only.
bool CreateDeviceOfflineAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type);

}  // namespace AlarmFactoryHelper

}  // namespace corvane
