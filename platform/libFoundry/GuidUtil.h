#pragma once

#include <string>

namespace Foundry::GuidUtil {

// A new random (version 4) GUID as uppercase text,
// "XXXXXXXX-XXXX-4XXX-YXXX-XXXXXXXXXXXX" with Y one of 8, 9, A, B.
// Empty, with an error logged, when the random generator fails.
std::string CreateGuid();

}  // namespace Foundry::GuidUtil
