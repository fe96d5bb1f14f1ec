#pragma once

#include <array>
#include <string>

#include "Rewindcore/PictureRecords.h"

namespace Rewindcore {

// A person of a device's face library as a picture record: the plain picture
// block every picture record begins with, then the person's thirteen texts
// (UTF-8 byte strings).
struct FaceLibImageInfo : PlainPictureInfo
{
    static constexpr int kFieldCount = 13;
    // The library's identifier and name.
    static constexpr int kLibraryIDField = 0;
    static constexpr int kLibraryNameField = 1;
    // The person's name, the caption of the person's picture.
    static constexpr int kNameField = 3;
    // Keywords and texts of the person.
    static constexpr int kGenderField = 4;
    static constexpr int kBirthDateField = 5;
    static constexpr int kCertificateTypeField = 6;
    static constexpr int kCertificateNumberField = 7;
    static constexpr int kPhoneField = 8;
    // The URL of the person's picture on the device.
    static constexpr int kPictureUrlField = 9;
    // The person's identifier in the library.
    static constexpr int kPersonIDField = 10;

    std::array<std::string, kFieldCount> fields;
};

}  // namespace Rewindcore
