#include "logical/Alarm/AlarmImageBuffer.h"

#include <cstring>
#include <mutex>
#include <new>

namespace corvane {

CAlarmImageBuffer::CAlarmImageBuffer() : m_pBuffer(new (std::nothrow) char[kBufferBytes]()) {}

bool CAlarmImageBuffer::AddAlarmImage(const char*& data, const std::string& name, const char* source,
                                      std::size_t length)
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (length >= kBufferBytes - m_nUsed) {
        data = nullptr;
        return false;
    }
    if (!m_pBuffer)
        return false;
    char* place = m_pBuffer.get() + m_nUsed;
    std::memcpy(place, source, length);
    m_nUsed += length;
    data = place;
    return m_mapImages.emplace(name, AlarmImageStruct{name, place, static_cast<std::uint32_t>(length)}).second;
}

bool CAlarmImageBuffer::IsAvailable(std::size_t length) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return length < kBufferBytes - m_nUsed;
}

bool CAlarmImageBuffer::GetAlarmImage(AlarmImageStruct& image, const std::string& name) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const auto found = m_mapImages.find(name);
    image = found == m_mapImages.end() ? AlarmImageStruct() : found->second;
    return found != m_mapImages.end();
}

bool CAlarmImageBuffer::ClearAlarmImages()
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (m_pBuffer)
        std::memset(m_pBuffer.get(), 0, kBufferBytes);
    m_mapImages.clear();
    m_nUsed = 0;
    return true;
}

std::size_t CAlarmImageBuffer::GetAlarmImagesNum() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_mapImages.size();
}

}  // namespace corvane
