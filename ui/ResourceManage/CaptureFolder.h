#pragma once

#include <QString>

// Channel captures live in the data directory's "ChannelCapture" folder. A
// capture path comes from a device plug-in, so it is outside input: the
// client deletes a file there only, never one a path leads elsewhere.
namespace capture_folder {

// Deletes the capture file; false, logged, for a path outside the capture
// folder (also through a link or ".."), and false when no file is there.
bool RemoveChannelCapture(const QString& path);

}  // namespace capture_folder
