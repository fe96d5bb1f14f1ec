#pragma once

#include <array>
#include <string>

namespace Rewindcore {

// A person of a device's face library as a picture record: the plain picture
// block every picture record begins with, then the person's thirteen texts
// (UTF-8 byte strings). Copied whole, the block byte for byte.
struct FaceLibImageInfo
{
    static constexpr int kFieldCount = 13;
    // The person's name, the caption of the person's picture.
    static constexpr int kNameField = 3;

    std::array<unsigned char, 120> plainBlock{};
    std::array<std::string, kFieldCount> fields;
};

}  // namespace Rewindcore
