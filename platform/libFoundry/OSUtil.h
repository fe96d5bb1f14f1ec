#pragma once

// What the base library tells of the operating system it runs on.

namespace Foundry::OSUtil {

// The major version of the Windows the client runs on. Off Windows there is
// none: 10000, which callers take as "no Windows-only feature" (hardware
// decoding among them).
int GetWindowsOsMajorVersion();

}  // namespace Foundry::OSUtil
