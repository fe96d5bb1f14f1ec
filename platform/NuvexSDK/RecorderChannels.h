#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A PC-based recorder takes a new IP-channel table and, once it has it,
// tells the client which channels it set up or took down and that it applied
// the parameters, as the recorder process does.
namespace nvx::details {

// Writes the table of the device logged in under loginID; false, keeping
// the old table, when the device refuses it. Other devices keep it silently.
bool WriteIPChannels(int loginID, const std::string& device, int group, std::vector<std::uint8_t> bytes);

}  // namespace nvx::details
