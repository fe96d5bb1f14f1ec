#pragma once

#include <cstddef>

#include "NuvexSDK/Alarmer.h"

// Inside the stand-in only: how the simulated site (and a test) makes the
// layer report. Each report is copied and queued; the layer's thread, started
// on first use, hands it to the callback registered for its kind at that time.
namespace lbx::sim {

enum class AlarmSource
{
    Device,      // to the callback of RegisterAlarmCallBack
    AlarmPanel,  // to the callback of SetFerrantAlarmCallBack
};

// False (logged) for a null report of a length other than 0.
bool DeliverAlarm(AlarmSource source, int command, const NVX_ALARMER& sender, const void* report,
                  unsigned int length);
// The event record as the gateway lays it out, size bytes; text may be null.
// False (logged) for a null or empty record.
bool DeliverACSEvent(const void* record, std::size_t size, const char* text);

// Blocks until every report queued before the call has been handed over (or
// dropped for want of a callback). From inside a callback it returns at once
// (logged), since it would wait for itself.
void WaitDelivered();

}  // namespace lbx::sim
