#pragma once

// The copy of a report whose pictures were stored with the picture uploader
// while the device's callback ran. The record owns them until the alarm made
// from it takes them over; whatever it still holds when its task goes (a
// report dropped, a channel not found, a task never run) is given back.

#include <cstdint>
#include <utility>

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/PublicInterface/IAlarm.h"

namespace corvane {

namespace details {

// The longest picture a report's length may claim; a longer one is left out
// (logged): it could not be held for display either.
constexpr std::uint32_t kMaxReportPictureBytes = 0xC00000;

// A copy of the picture a report points at under a new picture ID; none for
// no bytes or a length past kMaxReportPictureBytes.
std::uint32_t StoreReportPicture(const void* data, std::uint32_t length);
// Both pictures, the second in the first's place when the first is not
// stored (it then leaves id2 as it was).
void StoreReportPictures(const void* data1, std::uint32_t length1, const void* data2, std::uint32_t length2,
                         std::uint32_t& id1, std::uint32_t& id2);
// Gives the pictures back; none is passed over.
void FreeStoredPicture(std::uint32_t picID);

}  // namespace details

template <class Report>
struct CRawPictureAlarmRecord : CRawAlarmRecord<Report>
{
    std::uint32_t picID = IAlarm::kNoneID;
    std::uint32_t picID2 = IAlarm::kNoneID;

    CRawPictureAlarmRecord() = default;
    CRawPictureAlarmRecord(const CRawPictureAlarmRecord&) = delete;
    CRawPictureAlarmRecord& operator=(const CRawPictureAlarmRecord&) = delete;
    ~CRawPictureAlarmRecord()
    {
        details::FreeStoredPicture(picID);
        details::FreeStoredPicture(picID2);
    }

    // The alarm just built carries the pictures from here on.
    void HandOverPictures() { picID = picID2 = IAlarm::kNoneID; }
};

namespace details {

// The usual hand-off of a report with one picture: the record-sized start
// copied, the picture stored while the callback runs and its pointer cleared
// in the copy, the task posted. Nothing for a buffer shorter than the record
// (noted).
template <class Raw, class Factory, class Report = decltype(Raw::report)>
void PostOnePictureReport(Factory* factory, void (Factory::*produce)(Raw&), int command, const NVX_ALARMER* alarmer,
                          const char* report, unsigned int length, std::uint8_t* Report::*picture,
                          std::uint32_t Report::*pictureLength)
{
    auto task = NewWholeReportTask(factory, produce, command, alarmer, report, length);
    if (!task)
        return;
    Raw& raw = task->Record();
    raw.picID = StoreReportPicture(raw.report.*picture, raw.report.*pictureLength);
    raw.report.*picture = nullptr;
    PostAlarmFactoryTask(std::move(task));
}

// The same for a report with two pictures, stored as StoreReportPictures does.
template <class Raw, class Factory, class Report = decltype(Raw::report)>
void PostTwoPictureReport(Factory* factory, void (Factory::*produce)(Raw&), int command, const NVX_ALARMER* alarmer,
                          const char* report, unsigned int length, std::uint8_t* Report::*picture,
                          std::uint32_t Report::*pictureLength, std::uint8_t* Report::*picture2,
                          std::uint32_t Report::*pictureLength2)
{
    auto task = NewWholeReportTask(factory, produce, command, alarmer, report, length);
    if (!task)
        return;
    Raw& raw = task->Record();
    StoreReportPictures(raw.report.*picture, raw.report.*pictureLength, raw.report.*picture2,
                        raw.report.*pictureLength2, raw.picID, raw.picID2);
    raw.report.*picture = nullptr;
    raw.report.*picture2 = nullptr;
    PostAlarmFactoryTask(std::move(task));
}

}  // namespace details

}  // namespace corvane
