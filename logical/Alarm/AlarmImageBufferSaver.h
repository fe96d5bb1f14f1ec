#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/AlarmPictureBufferInfo.h"

namespace corvane {

// A place where alarm factories keep the pictures they got in short-lived
// buffers while the alarm travels: one fixed ring into which pictures are
// copied one after the other, starting again at the front when the rest of
// the ring is too small. Old pictures are never freed, only written over.
// A record that points into the ring carries a stamp, so that a reader can
// tell whether its picture is still there (ReadPicture) instead of reading
// a later alarm's picture that took its place.
class CAlarmImageBufferSaver : public Foundry::CSingleton<CAlarmImageBufferSaver>
{
public:
    static constexpr std::uint32_t kRingBytes = 0xC00000;  // 12 MiB

    explicit CAlarmImageBufferSaver(std::uint32_t ringBytes = kRingBytes);
    CAlarmImageBufferSaver(const CAlarmImageBufferSaver&) = delete;
    CAlarmImageBufferSaver& operator=(const CAlarmImageBufferSaver&) = delete;

    // Copies every picture of the list into the ring and points its record
    // at the copy. A picture larger than the ring is refused: its record is
    // emptied. Records without a picture stay as they are.
    void RestoreAlarmPicBuffer(std::vector<AlarmPictureBufferInfo>& pictures);
    // As RestoreAlarmPicBuffer, leaving the list as it is: one new record per
    // copied picture, without rectangles.
    std::vector<AlarmPictureBufferInfo> PushAlarmPic(const std::vector<AlarmPictureBufferInfo>& pictures);

    // The record's picture bytes. For a copy in the ring, only while no later
    // picture has been written over it: false then, and out is left empty.
    bool ReadPicture(const AlarmPictureBufferInfo& picture, std::vector<char>& out) const;

private:
    // The copy's place in the ring and its stamp; the lock is held.
    struct Placed
    {
        const char* data;
        std::uint64_t stamp;
    };
    Placed Place(const char* data, std::uint32_t length);
    void NoteSameSize(std::uint32_t length, std::size_t listSize);
    bool IsIntact(const AlarmPictureBufferInfo& picture) const;

    const std::uint32_t m_nRingBytes;
    std::unique_ptr<char[]> m_pRing;
    // The ring's bytes as one endless line: where the present lap starts, and
    // how much of it is used.
    std::uint64_t m_nLapStart = 0;
    std::uint32_t m_nUsed = 0;
    std::uint32_t m_nLastSize = 0;
    mutable std::mutex m_mutex;
};

}  // namespace corvane
