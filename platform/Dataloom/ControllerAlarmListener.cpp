#include "Dataloom/ControllerAlarmListener.h"

#include <utility>

#include "Dataloom/PublicClientController.h"
#include "logical/Alarm/IAlarm.h"

namespace Dataloom {

CControllerAlarmListener::CControllerAlarmListener(CPublicClientController& controller) : m_controller(controller) {}

bool CControllerAlarmListener::FilterAlarmType(corvane::Alarm::AlarmType /*type*/) const
{
    return false;
}

bool CControllerAlarmListener::FilterDevice(std::uint32_t /*deviceID*/, const std::string& /*pluginID*/) const
{
    return false;
}

bool CControllerAlarmListener::FilterChannel(std::uint32_t /*channelID*/) const
{
    return false;
}

bool CControllerAlarmListener::FilterAlarmInput(std::uint32_t /*alarmInputID*/) const
{
    return false;
}

void CControllerAlarmListener::BeginAlarm(const corvane::IAlarm* alarm)
{
    Publish(alarm, ClientAlarmEventRecord::AlarmStart);
}

void CControllerAlarmListener::EndAlarm(const corvane::IAlarm* alarm)
{
    Publish(alarm, ClientAlarmEventRecord::AlarmStop);
}

void CControllerAlarmListener::AlarmPulseCallBack(const corvane::IAlarm* alarm)
{
    Publish(alarm, ClientAlarmEventRecord::AlarmPulse);
}

void CControllerAlarmListener::SetAlarmUrl(std::uint32_t /*alarmID*/, std::uint32_t /*pulseNo*/, std::time_t /*time*/,
                                           const std::string& /*channelGUID*/, const std::string& /*url*/,
                                           std::uint32_t /*kind*/)
{
}

// The alarm is valid only during the call: the event takes copies.
void CControllerAlarmListener::Publish(const corvane::IAlarm* alarm, ClientAlarmEventRecord::Action action)
{
    if (alarm == nullptr)
        return;
    ClientAlarmEventRecord record;
    record.action = action;
    record.alarmType = alarm->GetAlarmType();
    record.objectType = alarm->GetObjectType();
    record.objectGUID = alarm->GetObjectGUID();
    record.objectName = alarm->GetObjectName();
    record.deviceName = alarm->GetDeviceName();
    record.pluginID = alarm->GetPluginID();
    record.linkCameraID = alarm->GetCameraID();
    m_controller.PostClientAlarmEvent(std::move(record));
}

}  // namespace Dataloom
