#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "Rewindcore/CameraSource.h"
#include "Rewindcore/PictureRecords.h"

namespace corvane {
class ICamera;
}  // namespace corvane

namespace simsite {
struct TargetRect;
}  // namespace simsite

// Inside the playback library only: what its picture searches share.
namespace Rewindcore {

class CPlaybackFile;

namespace picture_search {

// The channel of a searched camera as the site knows it.
struct SearchedChannel
{
    CameraSource source;
    std::string strCameraName;
    int iChannel = 0;
};

// Device GUID and channel of the camera; none for one the site does not know.
std::optional<SearchedChannel> SiteChannelOf(const corvane::ICamera& camera, std::string& device);
// The recording around a picture's time, else a file of the moments around it.
std::shared_ptr<CPlaybackFile> ClipOf(const SearchedChannel& channel, std::time_t time);
PictureRect RectOf(const simsite::TargetRect& target);
std::string CaptureTimeOf(std::int64_t time);
std::optional<std::int64_t> DeviceSecondsOf(const std::string& text);
// Journals the device's answer to the command: 0, or the scripted code.
std::int32_t DeviceAnswer(const char* command);

}  // namespace picture_search
}  // namespace Rewindcore
