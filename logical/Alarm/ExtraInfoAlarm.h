#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/Alarm/AlarmBlockPool.h"
#include "logical/Alarm/ExtendedBaseAlarm.h"
#include "logical/PublicInterface/IExtraInfoAlarm.h"

namespace corvane {

// An alarm about a device that carries an extra text; alarms of equal
// content with different texts are different alarms.
class CExtraInfoAlarm : public CExtendedBaseAlarm<IExtraInfoAlarm, IAlarm::ExtraInfoExtension>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CExtraInfoAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                    Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                    const std::string& extraInfo);

    ObjectType GetObjectType() const override;
    std::uint32_t GetObjectID() const override;
    std::string GetObjectGUID() const override;
    std::string GetObjectName() const override;
    std::string GetExtraInfo() const override;

private:
    std::string m_strExtraInfo;
};

}  // namespace corvane
