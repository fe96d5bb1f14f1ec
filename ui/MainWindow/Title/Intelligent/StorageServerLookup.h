#pragma once

// Where a camera is recorded: the storage server's login and the channel
// under which it holds the camera, read fresh from the server at every call.
// Keeps no state; any thread.

namespace corvane {
class ICamera;
}

namespace Corvane::StorageServerLookup {

// A channel no storage server holds.
inline constexpr unsigned int kNoChannel = static_cast<unsigned int>(-1);

// The IP channel groups of 64 read at most: 512 channels, the most a device's
// V40 channel lists can name, so a storage server holds no more. A larger
// count the server tells is cut to it (logged).
inline constexpr unsigned int kMostGroups = 8;

// True when the camera's storage server holds it: userID is then the server's
// login and channel the camera's channel there. Without a storage server the
// outputs stay as they were and no error is set; a failed read of the server
// sets the last error to (device SDK, its code) and userID to -1, a short
// group record (client, 3) likewise, and no group after it is read; no match
// sets userID to -1 and no error. When the server describes itself as a
// storage-server device, flag receives its storage switch (heat map only).
bool GetStorageServerInfo(int& userID, unsigned int& channel, const corvane::ICamera* camera, bool* flag = nullptr);

// Whether the server keeps the additional information (statistics) of that
// channel; false for a -1 argument or a refused read, whose error is dropped.
bool IsSupportAddInfo(int userID, unsigned int channel);

}  // namespace Corvane::StorageServerLookup
