#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "NuvexSDK/PictureRecords.h"

// The pictures a device stores of its captures: open a search with a
// condition, take its pictures one at a time until the status says there are
// no more, close it; then fetch a picture file by the name the search gave.
// Records scripted for "NVX_FindPicture" (CSite::ScriptRecords) are what the
// next search hands out instead of the captures.
// Journalled in the simulated site and failing as a test scripts it.

// The search's handle, or -1 (unknown login, no condition, a condition of
// another size or with its start after its stop).
int NVX_FindPicture(int loginID, const tagNVX_FIND_PICTURE_PARAM* condition);
// An NVX_FIND_PICTURE_* status; NVX_FIND_PICTURE_EXCEPTION, with the last
// error set, for an unknown handle, a null record or a scripted failure.
int NVX_FindNextPicture(int findHandle, NVX_FIND_PICTURE* record);
bool NVX_CloseFindPicture(int findHandle);

// NVX_GetPicture_V30 (NuvexSDK.h) fetches a found picture by the name the
// search gave, into a buffer of the size the search reported.

// The channel number of the device's HTTP interface for its SDK channel
// (direction 1); -1 for an unknown login, channel or direction.
int NVX_SDKChannelToQVIX(int loginID, int channel, int direction);

namespace nvx::details {

// The JPEG file of a capture picture of the device logged in under loginID,
// made anew from the site's seed; nothing for a name no search gave.
std::optional<std::vector<std::uint8_t>> CapturePictureFile(int loginID, const std::string& pictureName);

}  // namespace nvx::details
