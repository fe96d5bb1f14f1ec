#pragma once

// A storage server's quick configuration, started through
// NVX_StartRemoteConfig and stopped through NVX_StopRemoteConfig.
namespace nvx::details {

// The handle, or -1 with the last error set.
int StartQuickConfig(int loginID);
// False when no quick configuration has the handle.
bool StopQuickConfig(int handle);

}  // namespace nvx::details
