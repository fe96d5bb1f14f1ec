#include "logical/Alarm/AlarmImageUploader.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

#include "libFoundry/Log.h"
#include "logical/Alarm/AlarmPictrueHelper.h"
#include "logical/Alarm/AlarmUrlUploader.h"
#include "logical/Alarm/UploadAlarm.h"
#include "logical/Common/Loggers.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Local/PictureStorage.h"
#include "logical/PublicInterface/AbstractDeviceStruct.h"
#include "logical/PublicInterface/IAlarm.h"
#include "logical/PublicInterface/IAlarmPulse.h"

namespace corvane {

namespace details {

std::atomic<std::uint32_t> uPicIDRefCount{0};

}  // namespace details

namespace {

constexpr char kPassLogger[] = "Holt";
constexpr std::uint32_t kNone = IAlarm::kNoneID;
// The alarm type of device-information alarms whose camera gets a capture.
constexpr long kCaptureDeviceInfoType = 1600;

CGroupManager::CameraPtr CameraByID(std::uint32_t cameraID)
{
    CGroupManager::GroupPtr group;
    CGroupManager::CameraPtr camera;
    Foundry::CSingleton<CGroupManager>::Instance()->FindGroupAndCameraByID(group, camera, cameraID);
    return camera;
}

CGroupManager::CameraPtr CameraByChannel(const std::string& channelGUID, const std::string& pluginID)
{
    CGroupManager::GroupPtr group;
    CGroupManager::CameraPtr camera;
    Foundry::CSingleton<CGroupManager>::Instance()->FindGroupAndCameraByIChannelGUID(group, camera, channelGUID,
                                                                                     pluginID);
    return camera;
}

std::vector<std::uint32_t> SubPictures(const IAlarm& alarm)
{
    std::vector<std::uint32_t> subs = alarm.GetAlarmPicSubIDs();
    subs.erase(std::remove(subs.begin(), subs.end(), kNone), subs.end());
    return subs;
}

}  // namespace

// The picture storage closes the jobs' handles when the uploader goes, so
// it is made first and outlives it.
CAlarmImageUploader::CAlarmImageUploader() : m_pForwarder(nullptr), m_clock([] { return std::time(nullptr); })
{
    Foundry::CSingleton<CPictureStorage>::Instance();
}

// The forwarder may be gone at exit: nobody waits for these URLs any more.
CAlarmImageUploader::~CAlarmImageUploader()
{
    EndThread();
    for (Job& job : m_vecActive)
        job.upload->FinisUploadPic();
    for (Job& job : m_vecQueue)
        job.upload->FinisUploadPic();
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

std::uint32_t CAlarmImageUploader::PushAlarmPic(const unsigned char* data, std::uint32_t length, bool /*dumpOnly*/)
{
    if (!m_bRunning || !data || length == 0)
        return kNone;
    std::unique_ptr<unsigned char[]> bytes(new (std::nothrow) unsigned char[length]);
    if (!bytes) {
        FOUNDRY_LOG_ERROR(loggers::kLogical, "Alarm picture of %u bytes not stored: no memory.", length);
        return kNone;
    }
    std::memcpy(bytes.get(), data, length);
    std::lock_guard<std::mutex> lock(m_storeLock);
    // The none value is never given out as an ID.
    std::uint32_t picID = ++details::uPicIDRefCount;
    if (picID == kNone)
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
    (id1 == kNone ? id1 : id2) = second;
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
    // Declared first, so the bytes are freed after the lock is released.
    std::unique_ptr<unsigned char[]> freed;
    std::lock_guard<std::mutex> lock(m_storeLock);
    const auto found = m_mapPictures.find(picID);
    if (found == m_mapPictures.end())
        return false;
    freed = std::move(found->second.bytes);
    m_mapPictures.erase(found);
    return true;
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

void CAlarmImageUploader::FreeAlarmPictures(const IAlarm& alarm)
{
    FreePic(alarm.GetAlarmPicID());
    FreePic(alarm.GetAlarmPicID2());
    for (const std::uint32_t subID : alarm.GetAlarmPicSubIDs())
        FreePic(subID);
}

// The job of the alarm by its object type, null when it makes none. Of a
// job that captures in place of the alarm's pictures, none of them is kept.
std::unique_ptr<CUploadAlarm> CAlarmImageUploader::MakeJob(const IAlarm& alarm)
{
    const CUploadAlarm::Services services{*this, Forwarder()};
    const IAlarmPulse* pulse = alarm.GetLastAlarmPulse();
    const std::uint32_t pulseNo = pulse ? pulse->GetPulseNo() : kNone;
    const std::uint32_t alarmID = alarm.GetAlarmID();
    const auto capture = [&](const std::string& pluginID, const std::string& channelGUID) {
        return std::make_unique<CUploadAlarmNotWithPic>(services, pluginID, alarmID, pulseNo, channelGUID);
    };
    const int objectType = alarm.GetObjectType();
    if (objectType == IAlarm::ObjectChannel) {
        // An alarm that shows no camera gets no job: the camera it shows is
        // the one whose pictures stand for its own, and no camera has the
        // none ID.
        if (alarm.GetCameraID() == kNone)
            return nullptr;
        const std::string channelGUID = alarm.GetObjectGUID();
        const std::string pluginID = alarm.GetPluginID();
        const auto own = CameraByChannel(channelGUID, pluginID);
        if (!own)
            return nullptr;
        if (own->GetID() != alarm.GetCameraID()) {
            const auto linked = CameraByID(alarm.GetCameraID());
            if (!linked)
                return nullptr;
            // The alarm is linked to another camera's channel: a capture of
            // that camera stands for the alarm's pictures.
            if (linked->GetChannelGUID() != own->GetChannelGUID())
                return capture(pluginID, linked->GetChannelGUID());
        }
        const std::uint32_t picID = alarm.GetAlarmPicID();
        if (picID == kNone)
            return capture(pluginID, channelGUID);
        const std::vector<std::uint32_t> subs = SubPictures(alarm);
        if (!subs.empty())
            return std::make_unique<CUploadAlarmWithMultiPic>(services, pluginID, alarmID, pulseNo, channelGUID, picID,
                                                              subs);
        if (alarm.GetAlarmPicID2() == kNone)
            return std::make_unique<CUploadAlarmWithPic>(services, pluginID, alarmID, pulseNo, channelGUID, picID);
        return std::make_unique<CUploadAlarmWith2Pic>(services, pluginID, alarmID, pulseNo, channelGUID, picID,
                                                      alarm.GetAlarmPicID2());
    }
    const bool capturesCamera =
        objectType == IAlarm::ObjectAlarmInput || objectType == IAlarm::ObjectFerrantDevice ||
        objectType == IAlarm::ObjectFerrantZone ||
        (objectType == IAlarm::ObjectDeviceInfo && static_cast<long>(alarm.GetAlarmType()) == kCaptureDeviceInfoType);
    const bool accessControl = objectType >= IAlarm::ObjectAcsDevice && objectType <= IAlarm::ObjectAcsZone;
    if (!capturesCamera && !accessControl)
        return nullptr;
    const auto camera = CameraByID(alarm.GetCameraID());
    if (!camera)
        return nullptr;
    if (capturesCamera) {
        const bool ownPlugin = objectType == IAlarm::ObjectDeviceInfo;
        return capture(ownPlugin ? camera->GetPluginID() : alarm.GetPluginID(), camera->GetChannelGUID());
    }
    if (alarm.GetAlarmPicID() == kNone && alarm.GetAlarmPicID2() == kNone)
        return capture(camera->GetPluginID(), camera->GetChannelGUID());
    return std::make_unique<CUploadAlarmWith2Pic>(services, camera->GetPluginID(), alarmID, pulseNo,
                                                  camera->GetChannelGUID(), alarm.GetAlarmPicID(),
                                                  alarm.GetAlarmPicID2());
}

bool CAlarmImageUploader::PushAlarm(const IAlarm* alarm)
{
    if (!alarm || !m_bRunning)
        return false;
    std::unique_ptr<CUploadAlarm> upload = MakeJob(*alarm);
    // Pictures a capture stands for, and those of an alarm without job, go now.
    if (!upload || (dynamic_cast<CUploadAlarmNotWithPic*>(upload.get()) != nullptr))
        FreeAlarmPictures(*alarm);
    if (!upload)
        return true;
    {
        std::lock_guard<std::mutex> keys(m_keyLock);
        m_setJobKeys.emplace(upload->GetAlarmID(), upload->GetPulseNo(), upload->GetChannelGUID());
    }
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_vecQueue.push_back(Job{std::move(upload), Now() + kMaxJobSeconds});
    return true;
}

bool CAlarmImageUploader::IsAlarmInList(std::uint32_t alarmID, std::uint32_t pulseNo,
                                        const std::string& channelGUID) const
{
    std::lock_guard<std::mutex> lock(m_keyLock);
    return m_setJobKeys.count(JobKey(alarmID, pulseNo, channelGUID)) > 0;
}

void CAlarmImageUploader::SetUrlUploader(CAlarmUrlUploader* forwarder)
{
    m_pForwarder = forwarder;
}

CAlarmUrlUploader& CAlarmImageUploader::Forwarder() const
{
    CAlarmUrlUploader* forwarder = m_pForwarder.load();
    return forwarder ? *forwarder : *CAlarmUrlUploader::Instance();
}

void CAlarmImageUploader::SetClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock([] { return std::time(nullptr); });
}

std::time_t CAlarmImageUploader::Now() const
{
    return m_clock();
}

std::size_t CAlarmImageUploader::StoredPictureCount() const
{
    std::lock_guard<std::mutex> lock(m_storeLock);
    return m_mapPictures.size();
}

std::size_t CAlarmImageUploader::JobCount() const
{
    std::lock_guard<std::mutex> lock(m_keyLock);
    return m_setJobKeys.size();
}

void CAlarmImageUploader::Run()
{
    std::vector<Job> jobs;
    {
        std::lock_guard<std::mutex> active(m_activeLock);
        jobs.swap(m_vecActive);
    }
    {
        std::lock_guard<std::mutex> queue(m_queueLock);
        std::move(m_vecQueue.begin(), m_vecQueue.end(), std::back_inserter(jobs));
        m_vecQueue.clear();
    }
    const std::time_t now = Now();
    jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [&](Job& job) { return Advance(job, now); }), jobs.end());
    std::lock_guard<std::mutex> active(m_activeLock);
    m_vecActive.insert(m_vecActive.begin(), std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
}

bool CAlarmImageUploader::Advance(Job& job, std::time_t now)
{
    CUploadAlarm& upload = *job.upload;
    if (now >= job.deadline) {
        FOUNDRY_LOG_ERROR(kPassLogger, "Upload of the pictures of alarm %u, pulse %u given up after %ld seconds.",
                          upload.GetAlarmID(), upload.GetPulseNo(), static_cast<long>(kMaxJobSeconds));
    } else if (upload.IsUploading()) {
        const int state = upload.GetUploadState();
        if (state == 2)
            return false;
        if (state < 1 || state > 4)
            FOUNDRY_LOG_ERROR(kPassLogger, "GetUploadState Unkown state, iState : %d ", state);
    } else if (upload.UploadPic()) {
        if (upload.IsUploading())
            return false;
        // Its pictures were freed before their upload could start.
        FOUNDRY_LOG_ERROR(kPassLogger, "Alarm %u, pulse %u has no picture left to upload.", upload.GetAlarmID(),
                          upload.GetPulseNo());
    }
    Finish(job);
    return true;
}

// A job whose URL text never went out lets the forwarder forget the begin.
void CAlarmImageUploader::Finish(Job& job)
{
    CUploadAlarm& upload = *job.upload;
    upload.FinisUploadPic();
    if (!upload.IsForwarded())
        Forwarder().FreeAlarmAndListener(upload.GetAlarmID(), upload.GetPulseNo(), upload.GetChannelGUID());
    std::lock_guard<std::mutex> lock(m_keyLock);
    const auto found = m_setJobKeys.find(JobKey(upload.GetAlarmID(), upload.GetPulseNo(), upload.GetChannelGUID()));
    if (found != m_setJobKeys.end())
        m_setJobKeys.erase(found);
}

}  // namespace corvane
