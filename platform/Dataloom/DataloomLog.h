#pragma once

namespace Dataloom {

// The logger the data controller's classes write under.
inline constexpr char kDataloomLogger[] = "Dataloom";

}  // namespace Dataloom
