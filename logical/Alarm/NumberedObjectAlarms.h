#pragma once

// Alarms about a numbered part of a device (a board, fan, switch or sensor):
// the object is named by its number on the device and its name, never by a
// GUID.

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/Alarm/AlarmBlockPool.h"
#include "logical/Alarm/BaseAlarm.h"

namespace corvane {

template <IAlarm::ObjectType Type>
class CNumberedObjectAlarm : public CBaseAlarm
{
public:
    CNumberedObjectAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                         Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                         std::uint32_t objectNo, const std::string& objectName)
        : CBaseAlarm(type, deviceGUID, deviceName, category, pluginID, occurredTime), m_nObjectNo(objectNo),
          m_strObjectName(objectName)
    {
    }

    ObjectType GetObjectType() const override { return Type; }
    std::uint32_t GetObjectID() const override { return m_nObjectNo; }
    std::string GetObjectGUID() const override { return {}; }
    std::string GetObjectName() const override { return m_strObjectName; }

private:
    std::uint32_t m_nObjectNo;
    std::string m_strObjectName;
};

// A board of a matrix.
class CSubBoardAlarm : public CNumberedObjectAlarm<IAlarm::ObjectSubBoard>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using CNumberedObjectAlarm::CNumberedObjectAlarm;
};

// A fan of a matrix.
class CFanAlarm : public CNumberedObjectAlarm<IAlarm::ObjectFan>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using CNumberedObjectAlarm::CNumberedObjectAlarm;
};

// A switch of an alarm host.
class CSwitchAlarm : public CNumberedObjectAlarm<IAlarm::ObjectSwitch>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using CNumberedObjectAlarm::CNumberedObjectAlarm;
};

// A sensor of an alarm host.
class CSensorAlarm : public CNumberedObjectAlarm<IAlarm::ObjectSensor>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using CNumberedObjectAlarm::CNumberedObjectAlarm;
};

}  // namespace corvane
