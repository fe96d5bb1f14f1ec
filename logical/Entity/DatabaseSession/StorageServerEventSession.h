#pragma once

#include <cstdint>
#include <vector>

#include "logical/Entity/DatabaseSession/StorageServerEventInfo.h"

namespace corvane {

// Table StorageServerEvent of the entity database, for the plug-ins.
class StorageServerEventSession
{
public:
    // Appends the server's rows in ascending EventType.
    static void Query(std::vector<StorageServerEventInfo>& events, std::uint32_t storageServerID);
    static std::uint32_t QueryMaxID();
    // One row per record, in order; callers bracket a batch with Begin and Commit.
    static void Insert(const std::vector<StorageServerEventInfo>& events);
    // Rewrites EventType and the two triggers; StorageServerID stays.
    static void Update(const StorageServerEventInfo& event);
    static void Remove(std::uint32_t id);
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
