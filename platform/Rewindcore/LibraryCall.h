#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Inside the playback library only: the journal, script and last-error steps
// its commands share.
namespace Rewindcore {

// Journals the command in the simulated site under "Rewindcore.<command>"
// and takes its scripted outcome: false, with the scripted code as the last
// error, when a test made it fail.
bool BeginCommand(const char* command, std::vector<std::string> arguments);

// Leaves the code as the last error and returns false, for
// `return FailCommand(code);`.
bool FailCommand(std::int32_t code);

}  // namespace Rewindcore
