#pragma once

#include <cstddef>
#include <vector>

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
bool DeliverAlarm(AlarmSource source, int command, const NVX_ALARMER& sender, const void* report, unsigned int length);

// Bytes that a report's record points at, such as the V40 record's list:
// where the pointer sits in the record, and the bytes.
struct ReportBlock
{
    std::size_t pointerOffset = 0;
    std::vector<char> bytes;
};

// A report whose record points at blocks of its own. Record and blocks are
// copied; on the layer's thread each pointer in the record's copy is set to
// its block's copy (null for an empty block) just before the callback, which
// is handed the record and told length (for the V40 record: its fixed part
// plus the list's bytes). The copy handed over holds at least length bytes,
// the bytes past the record zero. False (logged) for a null or empty record
// or a pointer that does not lie wholly inside the record.
bool DeliverAlarmWithBlocks(AlarmSource source, int command, const NVX_ALARMER& sender, const void* record,
                            std::size_t recordSize, unsigned int length, std::vector<ReportBlock> blocks);

// The event record as the gateway lays it out, size bytes; text may be null.
// False (logged) for a null or empty record.
bool DeliverACSEvent(const void* record, std::size_t size, const char* text);
// The same for a record that points at blocks of its own (the event's
// pictures), set on the layer's thread as DeliverAlarmWithBlocks sets them.
// False (logged) also for a pointer that does not lie wholly inside the record.
bool DeliverACSEventWithBlocks(const void* record, std::size_t size, const char* text, std::vector<ReportBlock> blocks);

// Blocks until every report queued before the call has been handed over (or
// dropped for want of a callback). From inside a callback it returns at once
// (logged), since it would wait for itself.
void WaitDelivered();

}  // namespace lbx::sim
