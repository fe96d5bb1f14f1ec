#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Featrix/FaceCheckIn.h"

namespace Corvane {

// One window of a device's face check-in records, as the page asks it.
struct SearchFaceCheckInInfo
{
    std::string strSearchID;
    // 0-based index of the first result wanted.
    std::int32_t iSearchPosition = 0;
    // -1: no limit.
    std::int32_t iResultLimit = -1;
    std::int32_t iMaxResults = 0;
    // Library identifiers joined by ",".
    std::string strFDIDs;
    // Device-SDK channel numbers.
    std::vector<std::uint32_t> vecChannels;
    std::string strStartTime;
    std::string strEndTime;
    std::vector<std::pair<std::string, std::string>> vecTimeRanges;
    std::vector<std::pair<std::string, std::string>> vecSecondRanges;
};

// The device's face picture libraries.
struct FaceDataLibrary
{
    std::uint8_t byFlag = 0;
    // As the device's configuration lists them.
    std::vector<Featrix::FaceDataLibraryEntry> vecLibraries;
};

struct FaceCheckInPersonStruct
{
    // 8-bit text as the device gives it.
    std::string strName;
    std::string strFDID;
    std::uint32_t nCheckInCount = 0;
    std::vector<std::string> vecPictureURLs;
};

// One match of the device's answer.
struct FaceCheckInDataStruct
{
    std::vector<FaceCheckInPersonStruct> vecPersons;
};

}  // namespace Corvane
