#pragma once

#include <chrono>

#include "Dataloom/ClientAlarmEventQueue.h"
#include "Dataloom/PublicClientController.h"

namespace corvane::test {

// The controller hands all its waiting client alarm events to their listeners
// in the first slice the event loop runs from now on, so that one
// processEvents() delivers what the alarm center published before it. A slice
// ends on a time budget, which a busy machine under a sanitizer may spend on
// the first event: the queue's clock stands still instead.
inline void DeliverAlarmEventsInWholeSlices(CPublicClientController& controller)
{
    controller.GetClientAlarmEventQueue().SetClock([] { return std::chrono::steady_clock::time_point(); });
}

}  // namespace corvane::test
