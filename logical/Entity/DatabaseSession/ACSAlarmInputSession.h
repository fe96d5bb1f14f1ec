#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Entity/DatabaseSession/ACSAlarmInputInfo.h"

namespace corvane {

// Table ACSAlarmInput of the entity database: the alarm inputs of access-control devices.
class ACSAlarmInputSession
{
public:
    static void Query(std::vector<ACSAlarmInputInfo>& alarmInputs, const std::string& deviceGuid);
    static std::int32_t QueryMaxID();
    static void Insert(const ACSAlarmInputInfo& alarmInput);
    static void UpdateDeviceInfo(const std::string& name, const std::string& alarmInputGuid);
    static void Remove(const std::string& alarmInputGuid);
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
