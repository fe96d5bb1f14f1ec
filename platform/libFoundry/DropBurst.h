#pragma once

#include <cstdint>
#include <string>

namespace Foundry {

// Tells the drops of a bounded store once per burst, so that a store that
// overflows for an hour does not write a line for every entry it lets go:
// the caller logs the first drop of a burst itself, the others are counted,
// and one line tells their number when the burst ends. Not thread-safe: the
// store calls it under its own lock. Its destruction tells nothing, as the
// log may be gone by then: a store that stops ends its burst itself.
class CDropBurst
{
public:
    // what ends the count's line: "<count> more <what>.".
    CDropBurst(const char* logger, std::string what);
    CDropBurst(const CDropBurst&) = delete;
    CDropBurst& operator=(const CDropBurst&) = delete;

    // One drop; true when it opens a burst, and the caller logs it.
    bool Drop();
    // The store took an entry without dropping one: a burst still open ends,
    // and the drops after its first are told.
    void End();

private:
    const char* const m_logger;
    const std::string m_what;
    std::uint64_t m_nDropped = 0;
};

}  // namespace Foundry
