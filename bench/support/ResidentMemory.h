#pragma once

#include <jemalloc/jemalloc.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace corvane_bench {

// The process's resident set size in KiB; 0 where the system does not say.
inline long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(256, '\n');
    }
    return 0;
}

// What the allocator has handed out, in bytes, after it gave back to the
// system every page it held free, so that the resident size read next counts
// what is in use.
inline std::size_t PurgedHeapBytes()
{
    const std::string purge = "arena." + std::to_string(MALLCTL_ARENAS_ALL) + ".purge";
    mallctl(purge.c_str(), nullptr, nullptr, nullptr, 0);
    std::uint64_t epoch = 1;
    std::size_t size = sizeof(epoch);
    mallctl("epoch", &epoch, &size, &epoch, size);
    std::size_t allocated = 0;
    size = sizeof(allocated);
    mallctl("stats.allocated", &allocated, &size, nullptr, 0);
    return allocated;
}

}  // namespace corvane_bench
