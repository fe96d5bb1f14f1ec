#pragma once

// The alarms of screen controllers and their signal inputs. They share the
// pulse (kind 2) and the details record; only the screen-controller alarm is
// numbered by the center, a signal-input pulse keeps the number 0.

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/Alarm/AlarmBlockPool.h"
#include "logical/Alarm/NoneObjectAlarm.h"
#include "logical/Alarm/ScreenControllerAlarmDetails.h"
#include "logical/Alarm/ScreenControllerAlarmPulse.h"

namespace corvane {

// An alarm of a screen controller as a whole (object type 0).
class CScreenControllerAlarm : public CNoneObjectAlarm
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CScreenControllerAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                           Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                           std::time_t pulseTime, const std::string& details,
                           IScreenControllerAlarmDetails::BoardType boardType, std::int32_t subExceptionType);

    const IAlarmPulse* GetLastAlarmPulse() const override;
    const IAlarmDetails* GetAlarmDetails() const override;
    // Takes only a pulse of kind 2.
    bool CopyAlarmPulse(const IAlarmPulse* pulse) override;

    virtual void SetPulseNo(std::uint32_t pulseNo);

private:
    CScreenControllerAlarmPulse m_pulse;
    CScreenControllerAlarmDetails m_details;
};

// An alarm of one signal input of a screen controller; its details carry -1
// as board type and sub-exception type. Never merged with another.
class CSignalInputAlarm : public CBaseAlarm
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CSignalInputAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                      Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                      std::uint32_t inputNo, const std::string& inputName, std::time_t pulseTime,
                      const std::string& details);

    ObjectType GetObjectType() const override;
    std::uint32_t GetObjectID() const override;
    std::string GetObjectGUID() const override;
    std::string GetObjectName() const override;
    const IAlarmPulse* GetLastAlarmPulse() const override;
    const IAlarmDetails* GetAlarmDetails() const override;
    // Takes only a pulse of kind 2.
    bool CopyAlarmPulse(const IAlarmPulse* pulse) override;

private:
    CScreenControllerAlarmPulse m_pulse;
    CScreenControllerAlarmDetails m_details;
    std::uint32_t m_nInputNo;
    std::string m_strInputName;
};

}  // namespace corvane
