#pragma once

#include <array>
#include <cstdint>
#include <string>

// The stream-key check of a device: whether the device checks keys (its
// check-info configuration) and the record the client answers a check with.
namespace Featrix {

class NetworkCap
{
public:
    explicit NetworkCap(const std::string& text);

    // Byte 2 is the check's enable flag.
    std::array<std::uint8_t, 16> bytes{};
};

class CheckInfoCfg
{
public:
    explicit CheckInfoCfg(const std::string& text);

    std::string strGUID;
    std::string strDigest;
};

}  // namespace Featrix
