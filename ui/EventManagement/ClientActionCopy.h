#pragma once

// The client actions a copy hands from one event linkage to another: the
// five action flags and the alarm sound, whatever camera fields the two
// linkage records carry.

namespace Corvane {

template <class From, class To>
void CopyClientActions(const From& from, To& to)
{
    to.AudioWarning = from.AudioWarning;
    to.EmailLinkage = from.EmailLinkage;
    to.MapAlarm = from.MapAlarm;
    to.AlarmAutoPreview = from.AlarmAutoPreview;
    to.MonitorWarning = from.MonitorWarning;
    to.AlarmSoundID = from.AlarmSoundID;
}

}  // namespace Corvane
