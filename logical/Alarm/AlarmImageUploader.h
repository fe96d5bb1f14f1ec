#pragma once

// The process-wide owner of the alarm pictures held in memory and the worker
// that moves them to storage servers: factories store each picture under a
// new picture ID; an alarm that begins becomes an upload job, which the
// thread drives every 100 ms until its pictures are uploaded, its URL text
// forwarded, and its pictures freed. Every stored picture is freed by the
// job that holds it, or at once when no job takes it.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "libFoundry/SingleBaseThread.h"
#include "libFoundry/Singleton.h"

namespace corvane {

class IAlarm;
class CAlarmUrlUploader;
class CUploadAlarm;
struct AbstractDeviceStruct;

namespace details {

// The last picture ID given out, 0 at start: IDs are unique in the whole
// process, whichever store holds the picture, and never reused.
extern std::atomic<std::uint32_t> uPicIDRefCount;

}  // namespace details

// The process-wide object is Foundry::CSingleton<CAlarmImageUploader>::Instance().
// Picture IDs are 32-bit numbers; 0xFFFFFFFF (IAlarm::kNoneID) means none.
class CAlarmImageUploader : public Foundry::CSingleton<CAlarmImageUploader>, public Foundry::CSingleBaseThread
{
public:
    // Seconds since 1970.
    using Clock = std::function<std::time_t()>;

    static constexpr unsigned int kCyclePeriodMs = 100;
    // A job that has not ended this long after it was made is given up
    // (logged): a storage server that answers "going on" for ever keeps
    // neither pictures nor handles.
    static constexpr std::time_t kMaxJobSeconds = 60;

    CAlarmImageUploader();
    // Every job still held is finished: its pictures freed, its handles closed.
    ~CAlarmImageUploader() override;

    // Starts the thread and takes pictures and alarms from then on.
    void InitAlarmImageUploader();
    // Ends the thread; stored pictures and jobs stay.
    void UninitAlarmImageUploader();

    // Stores a copy of the picture and answers its new ID; none while not
    // running, for no data, or when memory is short. The flag of older
    // callers is not looked at: every picture is stored.
    std::uint32_t PushAlarmPic(const unsigned char* data, std::uint32_t length, bool dumpOnly);
    // Stores two pictures. id1 receives the first picture's ID, or the second
    // picture's when the first was not stored (id2 then stays as it was);
    // otherwise id2 receives the second's. Always true.
    bool PushAlarmPicWith2(const unsigned char* data1, std::uint32_t length1, const unsigned char* data2,
                           std::uint32_t length2, std::uint32_t& id1, std::uint32_t& id2);
    // The stored bytes themselves, no copy: valid until FreePic of the ID.
    // False, out arguments untouched, for an ID not in the store.
    bool GetAlarmPic(unsigned char*& data, std::uint32_t& length, std::uint32_t picID) const;
    // Frees the picture; false for an ID not in the store (none, or freed already).
    bool FreePic(std::uint32_t picID);
    // Frees every picture the alarm reports: both picture IDs and the sub-pictures.
    void FreeAlarmPictures(const IAlarm& alarm);

    // Downloads a picture from the device by URL into a buffer of the
    // caller's, to be freed with FreePicBuffer.
    bool GetAlarmPicByUrl(unsigned char*& data, std::uint32_t& length, const std::string& url,
                          const AbstractDeviceStruct& device) const;
    // Frees a buffer of GetAlarmPicByUrl; null is ignored. The caller's
    // pointer is left as it was.
    void FreePicBuffer(unsigned char*& data) const;

    // Turns the alarm that begins into an upload job by its object type; an
    // alarm that makes none has its pictures freed at once. False, with
    // nothing freed, for null or while not running. The alarm is only read.
    bool PushAlarm(const IAlarm* alarm);
    // Whether a job of this alarm pulse and channel is queued or active.
    // Never waits for a pass.
    bool IsAlarmInList(std::uint32_t alarmID, std::uint32_t pulseNo, const std::string& channelGUID) const;

    // Where jobs send their URL texts; the process's forwarder unless a test
    // gives its own. Set before the first job is made.
    void SetUrlUploader(CAlarmUrlUploader* forwarder);
    // Replaces the wall clock of the jobs' life bound; null restores it.
    // Set it while no pass runs.
    void SetClock(Clock clock);

    std::size_t StoredPictureCount() const;
    std::size_t JobCount() const;

protected:
    // One pass over the jobs; no lock is held over a storage-server call.
    void Run() override;

private:
    struct StoredPicture
    {
        std::unique_ptr<unsigned char[]> bytes;
        std::uint32_t length;
    };
    using JobKey = std::tuple<std::uint32_t, std::uint32_t, std::string>;
    struct Job
    {
        std::unique_ptr<CUploadAlarm> upload;
        std::time_t deadline;
    };

    std::unique_ptr<CUploadAlarm> MakeJob(const IAlarm& alarm);
    std::time_t Now() const;
    CAlarmUrlUploader& Forwarder() const;
    // Drives the job one step; true when it has ended.
    bool Advance(Job& job, std::time_t now);
    void Finish(Job& job);

    std::atomic<bool> m_bRunning{false};
    std::atomic<CAlarmUrlUploader*> m_pForwarder;

    mutable std::mutex m_queueLock;
    std::vector<Job> m_vecQueue;
    // A pass takes the active jobs out and puts those left back, so it holds
    // no lock while it works on them.
    std::mutex m_activeLock;
    std::vector<Job> m_vecActive;
    // The keys of the queued and active jobs, for IsAlarmInList.
    mutable std::mutex m_keyLock;
    std::multiset<JobKey> m_setJobKeys;
    // Guards the store and the giving out of IDs.
    mutable std::mutex m_storeLock;
    std::map<std::uint32_t, StoredPicture> m_mapPictures;
    Clock m_clock;
};

}  // namespace corvane
