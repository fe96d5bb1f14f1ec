#pragma once

// The vehicle model table behind the brand names of the vehicle capture
// cards: codes (brand << 16) | (sub-brand << 8) | model-year byte, the brand
// codes those of the vehicle search's brand table.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Corvane {

constexpr std::size_t kVehicleBrandStringSize = 256;

// The name of the first model whose code equals key, in the local 8-bit
// encoding; empty when no model has that code.
std::optional<std::string> FindVehicleBrandString(std::uint32_t key);

}  // namespace Corvane

// Copies the name of the first model whose code equals key into buffer (at
// least kVehicleBrandStringSize bytes, zero-terminated); when none matches,
// the table's first name. Always returns 1. Callers that must not show a
// wrong brand use Corvane::FindVehicleBrandString.
int TST_GetVBRString(std::uint32_t key, char* buffer);
