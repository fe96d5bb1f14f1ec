#pragma once

#include <cstddef>
#include <cstdint>

// The sender record that comes with every alarm report of the SDK: which
// device connection the report arrived on.
struct NVX_ALARMER
{
    std::uint8_t validFlags[8];  // which of the sender's fields hold a value
    std::int32_t loginID;        // the login of the device connection
    std::uint8_t reserved[360];
};

static_assert(sizeof(NVX_ALARMER) == 372 && offsetof(NVX_ALARMER, loginID) == 8,
              "alarm sender: 372 bytes, the login ID at byte 8");
