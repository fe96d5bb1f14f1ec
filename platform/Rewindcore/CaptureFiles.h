#pragma once

#include <cstdint>
#include <string>

// Inside the playback library only: where snapshots and clips are written
// and how their files are named. No file is ever written over.
namespace Rewindcore {

// The folder, made when missing; empty, logged, when none is named or it
// cannot be made. what names the folder in the log ("snapshot", "clip").
std::string ReadyFolder(const std::string& folder, const char* what);

// A path in folder that no file has yet: the camera name (characters a file
// name cannot hold made '_'), the device time to the millisecond, and
// "_1", "_2", ... when that name is taken, then the suffix.
std::string NewCapturePath(const std::string& folder, const std::string& cameraName, std::int64_t timeMs,
                           const char* suffix);

// The path with the suffix, or with "_1", "_2", ... before it when taken.
std::string FreePath(const std::string& stemPath, const char* suffix);
// The path without the suffix, when it ends in it.
std::string StemOf(const std::string& path, const char* suffix);

}  // namespace Rewindcore
