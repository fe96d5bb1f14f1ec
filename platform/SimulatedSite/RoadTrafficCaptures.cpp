#include "SimulatedSite/RoadTrafficCaptures.h"

#include <cctype>
#include <cstdio>
#include <limits>

namespace simsite {

// Named: the area builds as one unit, where unnamed helpers of files meet.
namespace capture_seeds {

// Letters that cannot be taken for digits on a plate.
constexpr char kPlateLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr char kPlateSymbols[] = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr int kVehicleTypes[] = {0, 1, 2, 3, 3, 3, 4, 5, 6, 7, 8, 9, 9, 11, 12};
constexpr char kNamePrefix[] = "RT";
constexpr int kDirections[] = {0, 1, 2, 2, 2, 8};
// The last country with a name, and the code of an unknown one.
constexpr int kLastCountry = 54;
constexpr int kUnknownCountry = 254;

std::uint64_t Seeded(const std::string& source, std::uint32_t channel, std::int64_t slot, std::uint32_t salt)
{
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash ^= (value >> (8 * i)) & 0xFF;
            hash *= 1099511628211ull;
        }
    };
    for (const char c : source)
        mix(static_cast<std::uint8_t>(c));
    mix(channel);
    mix(static_cast<std::uint64_t>(slot));
    mix(salt);
    return hash ^ (hash >> 29);
}

// A run of decimal digits at text[at], at most maxDigits long, into value.
bool ReadNumber(const std::string& text, std::size_t& at, std::size_t maxDigits, std::uint64_t& value)
{
    const std::size_t start = at;
    value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at - start < maxDigits)
        value = value * 10 + static_cast<std::uint64_t>(text[at++] - '0');
    return at > start;
}

}  // namespace capture_seeds

RoadTrafficCapture RoadTrafficCaptureAt(const std::string& source, std::uint32_t channel, std::int64_t slot)
{
    RoadTrafficCapture capture;
    capture.slot = slot;
    capture.time = slot * kRoadTrafficSlotSeconds +
                   static_cast<std::int64_t>(capture_seeds::Seeded(source, channel, slot, 1) % kRoadTrafficSlotSeconds);
    capture.pictureType = 27 + static_cast<int>(capture_seeds::Seeded(source, channel, slot, 2) % 3);
    capture.province = 1 + static_cast<int>(capture_seeds::Seeded(source, channel, slot, 3) % 34);
    constexpr std::size_t kTypes = sizeof capture_seeds::kVehicleTypes / sizeof capture_seeds::kVehicleTypes[0];
    capture.vehicleType = capture_seeds::kVehicleTypes[capture_seeds::Seeded(source, channel, slot, 4) % kTypes];
    std::uint64_t plate = capture_seeds::Seeded(source, channel, slot, 5);
    capture.plate.push_back(capture_seeds::kPlateLetters[plate % (sizeof capture_seeds::kPlateLetters - 1)]);
    plate /= sizeof capture_seeds::kPlateLetters - 1;
    for (int i = 0; i < 5; ++i, plate /= sizeof capture_seeds::kPlateSymbols - 1)
        capture.plate.push_back(capture_seeds::kPlateSymbols[plate % (sizeof capture_seeds::kPlateSymbols - 1)]);
    capture.pictureCount =
        1 + static_cast<int>(capture_seeds::Seeded(source, channel, slot, 6) % kRoadTrafficMostPictures);
    capture.lane = 1 + static_cast<int>(capture_seeds::Seeded(source, channel, slot, 7) % 4);
    constexpr std::size_t kDirectionCount = sizeof capture_seeds::kDirections / sizeof capture_seeds::kDirections[0];
    capture.direction = capture_seeds::kDirections[capture_seeds::Seeded(source, channel, slot, 8) % kDirectionCount];
    capture.validity = 60 + static_cast<int>(capture_seeds::Seeded(source, channel, slot, 9) % 41);
    const int country =
        static_cast<int>(capture_seeds::Seeded(source, channel, slot, 20) % (capture_seeds::kLastCountry + 2));
    capture.country = country > capture_seeds::kLastCountry ? capture_seeds::kUnknownCountry : country;
    capture.matchResult = static_cast<int>(capture_seeds::Seeded(source, channel, slot, 21) % 4);
    return capture;
}

std::int64_t RoadTrafficSlotOf(std::int64_t time)
{
    const std::int64_t slot = time / kRoadTrafficSlotSeconds;
    return time < 0 && time % kRoadTrafficSlotSeconds != 0 ? slot - 1 : slot;
}

std::string RoadTrafficPictureName(const RoadTrafficPictureRef& picture)
{
    return capture_seeds::kNamePrefix + std::to_string(picture.channel) + "_" + std::to_string(picture.slot) + "_" +
           std::to_string(picture.picture);
}

std::optional<RoadTrafficPictureRef> ParseRoadTrafficPictureName(const std::string& name)
{
    if (name.compare(0, sizeof capture_seeds::kNamePrefix - 1, capture_seeds::kNamePrefix) != 0)
        return std::nullopt;
    std::size_t at = sizeof capture_seeds::kNamePrefix - 1;
    std::uint64_t channel = 0;
    std::uint64_t slot = 0;
    std::uint64_t picture = 0;
    const auto separator = [&] { return at < name.size() && name[at++] == '_'; };
    if (!capture_seeds::ReadNumber(name, at, 10, channel) || channel > std::numeric_limits<std::uint32_t>::max() ||
        !separator() || !capture_seeds::ReadNumber(name, at, 15, slot) || !separator() ||
        !capture_seeds::ReadNumber(name, at, 1, picture) || at != name.size() || picture >= kRoadTrafficMostPictures) {
        return std::nullopt;
    }
    RoadTrafficPictureRef ref{static_cast<std::uint32_t>(channel), static_cast<std::int64_t>(slot),
                              static_cast<int>(picture)};
    // Only the one spelling RoadTrafficPictureName makes (no leading zeros).
    if (RoadTrafficPictureName(ref) != name)
        return std::nullopt;
    return ref;
}

std::uint32_t RoadTrafficPictureSize(const std::string& source, const RoadTrafficPictureRef& picture)
{
    return 40000 + static_cast<std::uint32_t>(
                       capture_seeds::Seeded(source, picture.channel, picture.slot, 10 + picture.picture) % 20000);
}

}  // namespace simsite
