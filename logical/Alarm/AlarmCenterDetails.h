#pragma once

// What the alarm center asks of the concrete alarm classes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logical/PublicInterface/AlarmType.h"

namespace corvane {

class CBaseAlarm;
class CBaseAlarmFactory;
class IAlarm;
class IAlarmPulse;

namespace details {

// Sets the camera an alarm shows, from the camera node bound to its object and
// that node's linkage. False when the alarm must not be queued at all.
bool LinkAlarmToCamera(CBaseAlarm* alarm);

// Gives the alarm's last pulse the next pulse number when the alarm's class
// numbers pulses of that kind; false, counter untouched, otherwise.
bool SetAlarmPulseNo(IAlarm* alarm);

// True for an intelligent alarm type whose pulse is an intelligent channel pulse.
bool CheckAlarmPluseInvalide(Alarm::AlarmType type, const IAlarmPulse* pulse);

// The picture URL a channel alarm carries; empty for any other alarm.
std::string ChannelAlarmPictureUrl(const IAlarm* alarm);

// How the center makes one factory and which command codes reach it.
struct FactoryMaker
{
    std::vector<int> commands;
    std::function<std::unique_ptr<CBaseAlarmFactory>()> make;
};

// Every factory the center owns, in the order it makes them.
const std::vector<FactoryMaker>& AlarmFactoryMakers();

}  // namespace details

}  // namespace corvane
