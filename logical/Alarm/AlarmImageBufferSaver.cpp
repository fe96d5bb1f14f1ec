#include "logical/Alarm/AlarmImageBufferSaver.h"

#include <cstring>

#include <QDebug>

#include "libFoundry/Log.h"

namespace corvane {

namespace {

const char kLogger[] = "Tamsik";
constexpr std::uint32_t kLargePictureBytes = 512000;

}  // namespace

CAlarmImageBufferSaver::CAlarmImageBufferSaver(std::uint32_t ringBytes)
    : m_nRingBytes(ringBytes), m_pRing(new char[ringBytes]())
{
}

CAlarmImageBufferSaver::Placed CAlarmImageBufferSaver::Place(const char* data, std::uint32_t length)
{
    // A picture goes where the lap's free room holds it strictly; else the
    // next lap starts with it at the front of the ring.
    if (length >= m_nRingBytes - m_nUsed) {
        m_nLapStart += m_nRingBytes;
        m_nUsed = 0;
    }
    char* copy = m_pRing.get() + m_nUsed;
    std::memcpy(copy, data, length);
    const std::uint64_t stamp = m_nLapStart + m_nUsed + 1;
    m_nUsed += length;
    return {copy, stamp};
}

void CAlarmImageBufferSaver::NoteSameSize(std::uint32_t length, std::size_t listSize)
{
    if (length == m_nLastSize)
        qDebug().nospace() << "Tamsik >>>> Factory Image Buffer Same Size = " << m_nLastSize
                           << ">>>>> vsPicIn Size = " << listSize;
    m_nLastSize = length;
}

void CAlarmImageBufferSaver::RestoreAlarmPicBuffer(std::vector<AlarmPictureBufferInfo>& pictures)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (AlarmPictureBufferInfo& picture : pictures) {
        const std::uint32_t length = picture.nPicLen;
        if (length > m_nRingBytes) {
            qDebug() << "Tamsik >>>> Alarm Image Buffer Size Too Big. PicLen =" << length;
            FOUNDRY_LOG_ERROR(kLogger, "Alarm Image Buffer Size = %d MB.", int(length / 1048576));
            picture.pPicBuffer = nullptr;
            picture.nPicLen = 0;
            picture.nRingStamp = 0;
            continue;
        }
        if (length > kLargePictureBytes)
            FOUNDRY_LOG_INFO(kLogger, "Alarm Image Buffer Size = %d KB.", int(length / 1024));
        if (!picture.HasPicture())
            continue;
        NoteSameSize(length, pictures.size());
        const Placed placed = Place(picture.pPicBuffer, length);
        picture.pPicBuffer = placed.data;
        picture.nRingStamp = placed.stamp;
    }
}

std::vector<AlarmPictureBufferInfo> CAlarmImageBufferSaver::PushAlarmPic(
    const std::vector<AlarmPictureBufferInfo>& pictures)
{
    std::vector<AlarmPictureBufferInfo> copies;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const AlarmPictureBufferInfo& picture : pictures) {
        if (picture.nPicLen > m_nRingBytes) {
            qDebug() << "Tamsik >>>> Alarm Image Buffer Size Too Big. PicLen =" << picture.nPicLen;
            continue;
        }
        if (!picture.HasPicture())
            continue;
        NoteSameSize(picture.nPicLen, pictures.size());
        const Placed placed = Place(picture.pPicBuffer, picture.nPicLen);
        AlarmPictureBufferInfo copy;
        copy.pPicBuffer = placed.data;
        copy.nPicLen = picture.nPicLen;
        copy.nRingStamp = placed.stamp;
        copies.push_back(copy);
    }
    return copies;
}

// A copy is written over once the writing has come round the ring to its
// place again: once the line has grown past its start plus one ring.
bool CAlarmImageBufferSaver::IsIntact(const AlarmPictureBufferInfo& picture) const
{
    const std::uint64_t start = picture.nRingStamp - 1;
    const std::uint64_t offset = start % m_nRingBytes;
    return picture.pPicBuffer == m_pRing.get() + offset && offset + picture.nPicLen <= m_nRingBytes &&
           m_nLapStart + m_nUsed <= start + m_nRingBytes;
}

bool CAlarmImageBufferSaver::ReadPicture(const AlarmPictureBufferInfo& picture, std::vector<char>& out) const
{
    out.clear();
    if (!picture.HasPicture())
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (picture.nRingStamp != 0 && !IsIntact(picture))
        return false;
    out.assign(picture.pPicBuffer, picture.pPicBuffer + picture.nPicLen);
    return true;
}

}  // namespace corvane
