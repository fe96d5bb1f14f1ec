#include "Dataloom/ControllerAlarmListener.h"

namespace Dataloom {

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

void CControllerAlarmListener::BeginAlarm(const corvane::IAlarm* /*alarm*/) {}

void CControllerAlarmListener::EndAlarm(const corvane::IAlarm* /*alarm*/) {}

void CControllerAlarmListener::AlarmPulseCallBack(const corvane::IAlarm* /*alarm*/) {}

void CControllerAlarmListener::SetAlarmUrl(std::uint32_t /*alarmID*/, std::uint32_t /*pulseNo*/, std::time_t /*time*/,
                                           const std::string& /*channelGUID*/, const std::string& /*url*/,
                                           std::uint32_t /*kind*/)
{
}

}  // namespace Dataloom
