#pragma once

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

}  // namespace corvane_bench
