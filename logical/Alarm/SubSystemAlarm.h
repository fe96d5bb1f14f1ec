#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/Alarm/AlarmBlockPool.h"
#include "logical/Alarm/ExtendedBaseAlarm.h"
#include "logical/Alarm/ISubSystemAlarm.h"

namespace corvane {

// An alarm of a sub-system of a matrix, with the address of its device.
class CSubSystemAlarm : public CExtendedBaseAlarm<ISubSystemAlarm, IAlarm::SubSystemExtension>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CSubSystemAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                    Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                    std::uint32_t subSystemNo, const std::string& subSystemName, const std::string& deviceAddress);

    ObjectType GetObjectType() const override;
    std::uint32_t GetObjectID() const override;
    std::string GetObjectGUID() const override;
    std::string GetObjectName() const override;
    std::string GetDeviceAddress() const override;

private:
    std::uint32_t m_nSubSystemNo;
    std::string m_strSubSystemName;
    std::string m_strDeviceAddress;
};

}  // namespace corvane
