#pragma once

#include <cstdint>

namespace Portico {
struct struPorticoEventInfo;
}

// The device-access layer: it carries device alarms, alarm-panel reports and
// access-control events to the client and runs the client's device-registration
// servers. In this stand-in every call is journalled in the simulated device
// site and takes the outcome a test scripted for it; the reports come from the
// simulated site (Linkbay/LinkbaySim.h).
namespace lbx {

struct LinkbayInitParam
{
    std::int32_t language = 0;  // the client's language
    std::int32_t cmsPort = 0;   // port of the client's Tethra CMS registration server
    std::int32_t amsPort = 0;   // port of its Tethra AMS registration server
};

// In this stand-in it also starts raising the simulated site's alarm schedule.
bool LinkbayInit(const LinkbayInitParam& param);
// Stops the site's alarm schedule, delivers the reports still queued, joins
// the layer's thread and forgets the callbacks. Refused (false, logged) from
// inside a callback.
bool LinkbayUnInit();

// A device alarm or alarm-panel report: its command code, the sending
// device's NVX_ALARMER record, the report and its length in bytes. Sender and
// report are copies that live for the call only; a report of length 0 comes
// as a null pointer.
using AlarmCallBack = void (*)(int command, void* alarmer, char* report, unsigned int length, void* user);
// An access-control event: the gateway's event record and the text of the
// event's extended fields (null when the event has none), for the call only.
using ACSEventCallBack = void (*)(Portico::struPorticoEventInfo* event, const char* text, void* user);

// Callbacks, one per kind of report, run on the layer's own thread, one report
// at a time in the order the reports came. Registering replaces the kind's
// callback and its user pointer. Registering and unregistering wait for a call
// of that kind that is running on the layer's thread, so once they return the
// previous callback is not called again; from inside a callback they do not
// wait for that call itself. False for a null callback (logged) and on a
// scripted failure, which keeps the previous registration.
bool RegisterAlarmCallBack(AlarmCallBack callback, void* user);
// False, changing nothing, when the callback is not the one registered.
bool UnRegisterAlarmCallBack(AlarmCallBack callback);
bool RegisterACSEventCallBack(ACSEventCallBack callback, void* user);
bool UnRegisterACSEventCallBack(ACSEventCallBack callback);
// The alarm-panel reports' callback; a null callback stops them.
bool SetFerrantAlarmCallBack(AlarmCallBack callback, void* user);

// Reports that came while their kind had no callback are kept (at most 1000,
// the oldest dropped first); this hands them, in the order they came, to the
// callbacks registered now. Reports whose kind still has none are kept again.
// Called once the client listens, so that nothing a device sent during
// start-up is lost. LinkbayUnInit forgets them.
void LinkbayHandleCacheEvents();

}  // namespace lbx
