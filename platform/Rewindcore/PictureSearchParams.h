#pragma once

#include <array>
#include <cstdint>

#include "Rewindcore/PictureRecords.h"

// The device SDK picture searches' conditions. Times are seconds since 1970.
namespace Rewindcore {

// A target entry of a picture the device analysed: its rectangle, then the
// library's own further fields.
struct UploadTarget
{
    PictureRect rect;
    std::array<unsigned char, 28> extra{};
};

// The channel and time range every search asks about.
struct SearchChannelTimes
{
    int iChannel = 0;
    std::int64_t tmBegin = 0;
    std::int64_t tmEnd = 0;
};

struct SearchFaceImageParam : SearchChannelTimes
{
    int iReserved = 0;
    int iMaxResults = -1;
    int iSortType = -1;
    // The chosen picture file, owned by the caller.
    const unsigned char* pPicture = nullptr;
    unsigned int uPictureLength = 0;
    UploadTarget target;
    int iSimilarity = 0;
    // Set when the device took the picture by upload and can search by it.
    int iUploadPictureId = 0;
    int iUseUploadPicture = 0;
    PictureRect uploadRect;
};

struct SearchFaceImageByFeatureParam : SearchChannelTimes
{
};

struct SearchVehicleImageParam : SearchChannelTimes
{
    unsigned char byReserved = 0;
    int iMaxResults = -1;
    int iSortType = -1;
    // 8-bit encoding, no terminator when all 16 bytes are used.
    std::array<char, 16> szPlate{};
};

struct SearchBehaviorImageParam : SearchChannelTimes
{
    int iReserved = 0;
    int iMaxResults = -1;
    int iSortType = -1;
    int iEventType = 0;
    // Only false alarms when set.
    int iFalseAlarm = 0;
};

}  // namespace Rewindcore
