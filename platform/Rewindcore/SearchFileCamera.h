#pragma once

#include <cstdint>
#include <ctime>

#include "Rewindcore/BaseSearchFile.h"

namespace Rewindcore {

struct SearchCameraRecordFilesParam;

// The record files of one camera in a time range, as its device keeps them:
// a recorder's, network recorder's or storage server's continuous files, or
// a cloud service's files. Files overlapping the range are found whole.
class CSearchFileCamera : public CBaseSearchFile
{
public:
    CSearchFileCamera() = default;

    // Starts the search. False, with the SDK's last error, for a null camera
    // or a range ending before it begins, while a search runs, or when the
    // device refuses it.
    bool SearchRecordFiles(const SearchCameraRecordFilesParam& param);
    // The bytes of the found recordings that lie in [begin, end] (whole
    // seconds, so a single moment counts one second); 0 while a search runs.
    std::uint64_t CalculateTotalSizeByTime(std::time_t begin, std::time_t end) const;
};

}  // namespace Rewindcore
