#pragma once

// How an alarm takes over the pulse of a later repeat: only a pulse of the
// kind it holds itself is taken, and then whole (time, number and text).

#include <string>

#include "logical/PublicInterface/IAlarmPulse.h"

namespace corvane::AlarmPulseAdoption {

// For pulse classes built from a trigger time alone.
template <class Pulse>
bool AdoptPulse(Pulse& own, const IAlarmPulse* given)
{
    if (given == nullptr || given->GetPulseKind() != own.GetPulseKind())
        return false;
    Pulse copy(given->GetTriggerTime());
    copy.SetPulseNo(given->GetPulseNo());
    own = copy;
    return true;
}

// For pulse classes built from a trigger time and the text that Interface's
// getter text answers. A pulse of the right kind that lacks the interface is
// refused like one of another kind.
template <class Pulse, class Interface>
bool AdoptPulse(Pulse& own, const IAlarmPulse* given, std::string (Interface::*text)() const)
{
    if (given == nullptr || given->GetPulseKind() != own.GetPulseKind())
        return false;
    const auto* source = dynamic_cast<const Interface*>(given);
    if (source == nullptr)
        return false;
    Pulse copy(source->GetTriggerTime(), (source->*text)());
    copy.SetPulseNo(source->GetPulseNo());
    own = copy;
    return true;
}

}  // namespace corvane::AlarmPulseAdoption
