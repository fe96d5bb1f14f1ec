#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace simsite {
struct DeviceInfo;
}

// Inside the SDK stand-in and the device libraries that speak through it
// (their failures are the SDK's last error): the journal, script and last
// error steps that every call shares.
namespace nvx::details {

// Journals the call in the site and takes its scripted outcome. False, with
// the last error set to the scripted code, when the script makes it fail;
// otherwise the last error is cleared and the call goes on, and length (when
// given) receives the length the script gives the answer, none for the
// device's own.
bool BeginCall(const char* function, std::vector<std::string> arguments,
               std::optional<std::uint32_t>* length = nullptr);

// How the device answers a configuration command: it takes a scripted
// fault's delay, then fails with the fault's error as the last error, or goes on.
bool DeviceAnswers(const std::string& device, std::uint32_t command);

// The device logged in under loginID, once it answers command as
// DeviceAnswers has it; nothing, with the last error set, for an unknown
// login or a scripted failure.
std::optional<simsite::DeviceInfo> AnsweringDevice(int loginID, std::uint32_t command);

// Records a failure of the call's own and returns false, for `return Fail(code);`.
bool Fail(std::uint32_t code);

// Writes a configuration block of its kind's size to the device; false, with
// the last error kStateNotKept, when the device cannot keep it.
bool WriteBlock(const std::string& device, std::uint32_t readCommand, int channel, int group,
                std::vector<std::uint8_t> bytes);

// For the calls that answer a handle: records the failure and gives -1.
int FailHandle(std::uint32_t code);

// Pointer arguments are journalled as "null" or "set": addresses differ from run to run.
std::string PointerText(const void* pointer);

// A record's bytes as lower-case hexadecimal text, two digits a byte; "null"
// for a null record.
std::string HexText(const void* data, std::size_t size);

}  // namespace nvx::details
