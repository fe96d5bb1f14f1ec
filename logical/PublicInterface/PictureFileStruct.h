#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

// One picture saved on the local disk: a row of table PictureFile.
struct PictureFileStruct
{
    static constexpr std::size_t kFileNameWidth = 64;

    std::uint32_t ID = 0xFFFFFFFF;
    std::uint32_t CameraID = 0xFFFFFFFF;
    std::string FileName;  // at most kFileNameWidth bytes
    std::string FilePath;
    std::int64_t OccurTime = -1;  // seconds since 1970
    std::uint32_t FileSize = 0;
};

}  // namespace corvane
