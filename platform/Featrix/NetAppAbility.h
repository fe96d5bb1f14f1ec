#pragma once

#include <array>
#include <cstdint>
#include <string>

// What a device offers its network applications, read from the device logged
// in under a login ID ("NetAppAbility", the whole device): byte 0 is set when
// the device reports its network applications at all (isSupport), byte 1336
// when it reports the bit rate of its channels' streams (isSupportBitRate).
// An empty text gives the defaults (nothing offered).
namespace Featrix {

class NetAppAbility
{
public:
    static constexpr std::size_t kSize = 1340;
    static constexpr std::size_t kBitRateByte = 1336;

    explicit NetAppAbility(const std::string& document);
    // False, with the error code in word, when the device does not answer.
    static bool GetNetAppAbility(NetAppAbility& ability, unsigned int& word, int loginID, const std::string& text);

    std::array<std::uint8_t, kSize> bytes{};
};

}  // namespace Featrix
