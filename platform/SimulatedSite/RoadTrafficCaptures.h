#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The vehicle captures of the site's traffic cameras. Nothing is stored: a
// channel captures once in every slot of kRoadTrafficSlotSeconds, and the
// capture of a slot (time, plate, pictures) follows from the source device's
// GUID, the channel and the slot number alone, so a search over years costs
// no memory and the same question always gets the same answer.
namespace simsite {

inline constexpr std::int64_t kRoadTrafficSlotSeconds = 120;
inline constexpr int kRoadTrafficMostPictures = 3;

struct RoadTrafficCapture
{
    std::int64_t slot = 0;
    // Device wall-clock seconds (see DeviceSeconds).
    std::int64_t time = 0;
    // 27 vehicle detection, 28 HVT vehicle detection, 29 evidence.
    int pictureType = 0;
    // 1 to 34.
    int province = 0;
    // 0 to 12, never 10.
    int vehicleType = 0;
    // Six ASCII letters and digits.
    std::string plate{};
    // 1 to kRoadTrafficMostPictures.
    int pictureCount = 0;
    // What the device's vehicle-information records add: lane 1 to 4,
    // direction 0 unknown, 1 reverse, 2 forward or 8 unknown, validity 60 to
    // 100 percent, country 0 to 54 or 254, matching result 0 to 3.
    int lane = 0;
    int direction = 0;
    int validity = 0;
    int country = 0;
    int matchResult = 0;
};

// Where a picture comes from: the capture's source, channel and slot, and the
// picture's place in the capture.
struct RoadTrafficPictureRef
{
    std::uint32_t channel = 0;
    std::int64_t slot = 0;
    int picture = 0;
};

RoadTrafficCapture RoadTrafficCaptureAt(const std::string& source, std::uint32_t channel, std::int64_t slot);

// The slot of a device time; times before 1970 fall in negative slots.
std::int64_t RoadTrafficSlotOf(std::int64_t time);

// The device's name of a picture: a file name of ASCII letters, digits and
// "_", shorter than 64 bytes.
std::string RoadTrafficPictureName(const RoadTrafficPictureRef& picture);
// Nothing for a name that RoadTrafficPictureName did not make.
std::optional<RoadTrafficPictureRef> ParseRoadTrafficPictureName(const std::string& name);

// The size in bytes of the picture's JPEG file, 40000 to 59999.
std::uint32_t RoadTrafficPictureSize(const std::string& source, const RoadTrafficPictureRef& picture);

}  // namespace simsite
