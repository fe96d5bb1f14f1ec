#pragma once

#include <cstdint>

#include "libFoundry/Task.h"

namespace corvane {

// Logs out, on the device-SDK loop, the device whose connection was lost.
class CExceptionExchangeTask : public Foundry::CTask
{
public:
    explicit CExceptionExchangeTask(std::int32_t loginID) : m_nLoginID(loginID) {}

    // Hands the device to the network data hub when the maker-device manager
    // knows the login ID and a hub is registered; otherwise does nothing.
    void Exec() override;

private:
    std::int32_t m_nLoginID;
};

}  // namespace corvane
