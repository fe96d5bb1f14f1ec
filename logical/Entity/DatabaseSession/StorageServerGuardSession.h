#pragma once

#include <cstdint>

namespace corvane {

// Table StorageServerGuard of the entity database: whether the client arms a storage server automatically.
class StorageServerGuardSession
{
public:
    // True, with autoGuard set from the server's first row, when it has one;
    // false, with autoGuard untouched, when not.
    static bool Query(bool& autoGuard, std::uint32_t storageServerID);
    static void Insert(bool autoGuard, std::uint32_t storageServerID);
    static void Update(bool autoGuard, std::uint32_t storageServerID);
};

}  // namespace corvane
