#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "Rewindcore/BaseSearchFile.h"

namespace corvane {
class ICamera;
}  // namespace corvane

namespace Rewindcore {

// The tags set on a camera's recordings, found as CLabelFile results in time
// order, and the setting, renaming and removing of single tags, which the
// device keeps at once and the results follow.
class CSearchLabelFile : public CBaseSearchFile
{
public:
    static constexpr unsigned int kNoLabel = 0xFFFFFFFFu;

    CSearchLabelFile() = default;

    // Starts a search for the tags inside the files whose name holds text
    // (every tag for an empty text). False, with the SDK's last error, for a
    // null camera or no file, while a search runs, or when the device
    // refuses it.
    bool SearchLabelFiles(const corvane::ICamera* camera, std::vector<CPlaybackFile*> files, const std::string& text);
    // Sets a tag at time on the recording that the playback under
    // streamHandle plays (the camera of the last search); the new tag's
    // index in the results, or kNoLabel with the SDK's last error.
    unsigned int InsertLabelFile(std::time_t time, int streamHandle, std::string name);
    bool ModifyLabelFile(unsigned int index, const std::string& name);
    bool DeleteLabelFiles(unsigned int index);
};

}  // namespace Rewindcore
