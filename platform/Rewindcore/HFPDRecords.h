#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Rewindcore/PictureRecords.h"

// The records of the frequently-appearing-person searches. Texts are 8-bit;
// times are ISO 8601 texts of the device's clock without a zone.
namespace Rewindcore {

class CPlaybackFile;

// A run of the results of a task.
struct HFPDSearchTask
{
    std::string strTaskID;
    // Counted from 0.
    std::int32_t iStart = 0;
    std::int32_t iCount = 0;
};

struct SearchHFPDSearchTaskParam
{
    std::string strStartTime;
    std::string strEndTime;
    // The SDK channel numbers of the cameras, as decimal texts.
    std::vector<std::string> vecChannels;
};

struct HFPDCollisionInputData
{
    std::string strStartTime;
    std::string strEndTime;
    // Minutes (1 to 60), percent (80 to 100), least appearances (5 to 100).
    std::int32_t iCaptureInterval = 0;
    std::int32_t iSimilarity = 0;
    std::int32_t iFrequency = 0;
};

struct HFPDCap
{
    std::uint8_t bySupport = 0;
    std::uint8_t bySearch = 0;
    std::uint8_t byCollision = 0;
};

// One frequently-appearing person of a run of results.
struct SearchTaskHFPDData
{
    // The key of the person's detail search.
    std::string strID;
    std::uint32_t uCount = 0;
    std::uint32_t uReserved = 0;
    // UTF-8.
    std::string strDescription;
    std::string strPicUrl;
};

// A comparison task that exists on a device.
struct HFPDCollisionTask
{
    std::string strTaskID;
    std::string strStartTime;
    std::string strEndTime;
    std::int32_t iCaptureInterval = 0;
    std::int32_t iSimilarity = 0;
    std::int32_t iFrequency = 0;
    std::int32_t iReserved = 0;
};

// One appearance of a frequently-appearing person.
struct SearchTaskHFPDDeatilData
{
    PictureRect faceRect;
    // The search's, valid until its next detail search; a caller may set it.
    CPlaybackFile* pPlaybackFile = nullptr;
    std::int64_t iSerial = 0;
    std::string strCaptureTime;
    std::string strChannel;
    std::string strAgeGroup;
    std::string strGender;
    std::string strGlass;
    std::string strSmile;
    std::string strMask;
    std::string strPicUrl;
    std::string strFacePicUrl;
};

}  // namespace Rewindcore
