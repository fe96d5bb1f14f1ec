#pragma once

// The process-wide owner of the alarm pictures held in memory: factories
// store each picture under a new picture ID, and the picture stays until it
// is freed by that ID.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "libFoundry/SingleBaseThread.h"
#include "libFoundry/Singleton.h"

namespace corvane {

class IAlarm;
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
    static constexpr unsigned int kCyclePeriodMs = 100;

    CAlarmImageUploader() = default;
    ~CAlarmImageUploader() override;

    // Starts the thread and takes pictures and alarms from then on.
    void InitAlarmImageUploader();
    // Ends the thread; stored pictures stay and can still be read and freed.
    void UninitAlarmImageUploader();

    // Stores a copy of the picture and answers its new ID; none while not
    // running, for no data, or when memory is short. With dumpOnly the
    // picture is not stored: it is written over the file tmp_$_$.bin beside
    // the executable, and the answer is none.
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

    // Downloads a picture from the device by URL into a buffer of the
    // caller's, to be freed with FreePicBuffer.
    bool GetAlarmPicByUrl(unsigned char*& data, std::uint32_t& length, const std::string& url,
                          const AbstractDeviceStruct& device) const;
    // Frees a buffer of GetAlarmPicByUrl; null is ignored. The caller's
    // pointer is left as it was.
    void FreePicBuffer(unsigned char*& data) const;

    // Takes the alarm as it begins: its pictures (picture ID, second ID and
    // sub-picture IDs) are freed at once and true answered. False, with
    // nothing freed, for null or while not running. The alarm is only read.
    bool PushAlarm(const IAlarm* alarm);

protected:
    // One pass of the thread.
    void Run() override;

private:
    struct StoredPicture
    {
        std::unique_ptr<unsigned char[]> bytes;
        std::uint32_t length;
    };

    std::atomic<bool> m_bRunning{false};
    // Guards the store and the giving out of IDs.
    mutable std::mutex m_storeLock;
    std::map<std::uint32_t, StoredPicture> m_mapPictures;
};

}  // namespace corvane
