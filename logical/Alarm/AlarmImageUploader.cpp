#include "logical/Alarm/AlarmImageUploader.h"

#include <cstring>
#include <new>

#include <QCoreApplication>

#include "KPX/File.h"
#include "libFoundry/Log.h"
#include "logical/Alarm/AlarmPictrueHelper.h"
#include "logical/Common/Loggers.h"
#include "logical/PublicInterface/AbstractDeviceStruct.h"
#include "logical/PublicInterface/IAlarm.h"

namespace corvane {

namespace details {

std::atomic<std::uint32_t> uPicIDRefCount{0};

}  // namespace details

namespace {

// Writes the picture over tmp_$_$.bin in the executable's folder; a folder
// that cannot be had or written gets nothing.
void DumpAlarmPicture(const unsigned char* data, std::uint32_t length)
{
    const QString folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty()) {
        FOUNDRY_LOG_ERROR(loggers::kLogical,
                          "Alarm picture of %u bytes not dumped: the executable's folder is unknown.", length);
        return;
    }
    const std::string path = folder.toStdString() + "/tmp_$_$.bin";
    KPX_DeleteFile(path.c_str());
    const int file = KPX_OpenFile(path.c_str(), KPX_FILE_WRITE | KPX_FILE_CREATE | KPX_FILE_TRUNCATE, KPX_ATTR_NORMAL);
    if (file < 0) {
        FOUNDRY_LOG_ERROR(loggers::kLogical, "Alarm picture of %u bytes not dumped: %s cannot be opened.", length,
                          path.c_str());
        return;
    }
    unsigned int written = 0;
    if (KPX_WriteFile(file, data, length, &written) != 0)
        FOUNDRY_LOG_ERROR(loggers::kLogical, "Alarm picture dump %s cut short after %u of %u bytes.", path.c_str(),
                          written, length);
    KPX_CloseFile(file);
}

}  // namespace

CAlarmImageUploader::~CAlarmImageUploader()
{
    EndThread();
}

void CAlarmImageUploader::InitAlarmImageUploader()
{
    BeginThread(kCyclePeriodMs);
    m_bRunning = true;
}

void CAlarmImageUploader::UninitAlarmImageUploader()
{
    EndThread();
    m_bRunning = false;
}

std::uint32_t CAlarmImageUploader::PushAlarmPic(const unsigned char* data, std::uint32_t length, bool dumpOnly)
{
    if (!m_bRunning || !data || length == 0)
        return IAlarm::kNoneID;
    if (dumpOnly) {
        DumpAlarmPicture(data, length);
        return IAlarm::kNoneID;
    }
    std::unique_ptr<unsigned char[]> bytes(new (std::nothrow) unsigned char[length]);
    if (!bytes) {
        FOUNDRY_LOG_ERROR(loggers::kLogical, "Alarm picture of %u bytes not stored: no memory.", length);
        return IAlarm::kNoneID;
    }
    std::memcpy(bytes.get(), data, length);
    std::lock_guard<std::mutex> lock(m_storeLock);
    // The none value is never given out as an ID.
    std::uint32_t picID = ++details::uPicIDRefCount;
    if (picID == IAlarm::kNoneID)
        picID = ++details::uPicIDRefCount;
    m_mapPictures[picID] = StoredPicture{std::move(bytes), length};
    return picID;
}

bool CAlarmImageUploader::PushAlarmPicWith2(const unsigned char* data1, std::uint32_t length1,
                                            const unsigned char* data2, std::uint32_t length2, std::uint32_t& id1,
                                            std::uint32_t& id2)
{
    id1 = PushAlarmPic(data1, length1, false);
    const std::uint32_t second = PushAlarmPic(data2, length2, false);
    (id1 == IAlarm::kNoneID ? id1 : id2) = second;
    return true;
}

bool CAlarmImageUploader::GetAlarmPic(unsigned char*& data, std::uint32_t& length, std::uint32_t picID) const
{
    std::lock_guard<std::mutex> lock(m_storeLock);
    const auto found = m_mapPictures.find(picID);
    if (found == m_mapPictures.end())
        return false;
    data = found->second.bytes.get();
    length = found->second.length;
    return true;
}

bool CAlarmImageUploader::FreePic(std::uint32_t picID)
{
    std::lock_guard<std::mutex> lock(m_storeLock);
    return m_mapPictures.erase(picID) > 0;
}

bool CAlarmImageUploader::GetAlarmPicByUrl(unsigned char*& data, std::uint32_t& length, const std::string& url,
                                           const AbstractDeviceStruct& device) const
{
    return AlarmPictrueHelper::DownloadPictureFromDevice(data, length, device.LoginParam, url);
}

void CAlarmImageUploader::FreePicBuffer(unsigned char*& data) const
{
    AlarmPictrueHelper::FreePicFromDeviceBuffer(data);
}

bool CAlarmImageUploader::PushAlarm(const IAlarm* alarm)
{
    if (!alarm || !m_bRunning)
        return false;
    // No upload job is made: the pictures are no longer needed once the
    // alarm has begun.
    FreePic(alarm->GetAlarmPicID());
    FreePic(alarm->GetAlarmPicID2());
    for (const std::uint32_t subID : alarm->GetAlarmPicSubIDs())
        FreePic(subID);
    return true;
}

void CAlarmImageUploader::Run()
{
    // Every alarm is answered at once by PushAlarm, so a pass has nothing waiting.
}

}  // namespace corvane
