#pragma once

#include <cstdint>

namespace corvane {

// A row of table StorageServerEvent: how one event type of a storage server
// is linked to the client's reactions.
struct StorageServerEventInfo
{
    std::uint32_t ID = 0xFFFFFFFF;
    std::int32_t StorageServerID = -1;
    std::int32_t EventType = 0;
    bool TriggerAlarmSound = false;
    bool TriggerSendEmail = false;
};

}  // namespace corvane
