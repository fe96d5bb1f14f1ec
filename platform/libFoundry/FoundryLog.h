#pragma once

namespace Foundry {

// The logger the base library's own services write under.
inline constexpr char kFoundryLogger[] = "Foundry";

}  // namespace Foundry
