#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

// One clip saved on the local disk: a row of table VideoFile.
struct VideoFileStruct
{
    static constexpr std::size_t kFileNameWidth = 64;
    static constexpr std::size_t kPathWidth = 260;

    std::uint32_t ID = 0xFFFFFFFF;
    std::uint32_t CameraID = 0xFFFFFFFF;
    std::string FileName;         // at most kFileNameWidth bytes
    std::string FilePath;         // at most kPathWidth bytes
    std::string PicturePath;      // at most kPathWidth bytes
    std::int64_t OccurTime = -1;  // seconds since 1970, as are the other times
    std::int64_t BeginTime = -1;
    std::int64_t EndTime = -1;
    std::uint32_t FileSize = 0;
};

}  // namespace corvane
