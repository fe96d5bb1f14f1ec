#pragma once

// One 6 MiB buffer of downloaded alarm pictures, each under its name; a
// picture is copied in once and handed out as a pointer into the buffer.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <shared_mutex>
#include <string>

#include "logical/Alarm/AlarmImageDownloaderObserver.h"

namespace corvane {

class CAlarmImageBuffer
{
public:
    static constexpr std::size_t kBufferBytes = 6 * 1024 * 1024;

    // A buffer that cannot be had takes no pictures.
    CAlarmImageBuffer();
    CAlarmImageBuffer(const CAlarmImageBuffer&) = delete;
    CAlarmImageBuffer& operator=(const CAlarmImageBuffer&) = delete;

    // Copies the picture in under name and hands its place out in data. False
    // (data null) when it does not fit strictly into the free bytes, false
    // (data set) when the name is held already: the earlier copy stays found.
    bool AddAlarmImage(const char*& data, const std::string& name, const char* source, std::size_t length);
    // Whether a picture of length would fit (strictly less than the free bytes).
    bool IsAvailable(std::size_t length) const;
    // A miss empties the record.
    bool GetAlarmImage(AlarmImageStruct& image, const std::string& name) const;
    bool ClearAlarmImages();
    std::size_t GetAlarmImagesNum() const;

private:
    mutable std::shared_mutex m_lock;
    std::map<std::string, AlarmImageStruct> m_mapImages;
    std::unique_ptr<char[]> m_pBuffer;
    std::size_t m_nUsed = 0;
};

}  // namespace corvane
