#include <cstdint>
#include <regex>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "DatabaseTest.h"
#include "EntityRows.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Entity/DatabaseSession/ACSAlarmInputEventSession.h"
#include "logical/Entity/DatabaseSession/ACSCardReaderEventSession.h"
#include "logical/Entity/DatabaseSession/ACSDeviceEventSession.h"
#include "logical/Entity/DatabaseSession/ACSDoorEventSession.h"

namespace corvane::test {
namespace acs_event_sessions_test {

// What tells the four event families apart: their types, the element's ID and
// GUID fields, and their table names.
template <class SessionT, class EventT, class ScheduleT, std::uint32_t EventT::*eventElementID,
          std::string EventT::*eventElementGUID, std::uint32_t ScheduleT::*scheduleElementID>
struct Family
{
    using Session = SessionT;
    using Event = EventT;
    using Schedule = ScheduleT;
    static std::uint32_t& ElementID(Event& event) { return event.*eventElementID; }
    static std::string& ElementGUID(Event& event) { return event.*eventElementGUID; }
    static std::uint32_t& ElementID(Schedule& schedule) { return schedule.*scheduleElementID; }
};

struct DeviceEvents
    : Family<ACSDeviceEventSession, ACSDeviceEventInfo, ACSDevEventSchedule, &ACSDeviceEventInfo::DeviceID,
             &ACSDeviceEventInfo::DeviceGUID, &ACSDevEventSchedule::DeviceID>
{
    static constexpr const char* kEventTable = "ACSDeviceEvent";
    static constexpr const char* kScheduleTable = "ACSDeviceEventSchedule";
};

struct DoorEvents : Family<ACSDoorEventSession, ACSDoorEventInfo, ACSDoorEventSchedule, &ACSDoorEventInfo::DoorID,
                           &ACSDoorEventInfo::DoorGUID, &ACSDoorEventSchedule::DoorID>
{
    static constexpr const char* kEventTable = "ACSDoorEvent";
    static constexpr const char* kScheduleTable = "ACSDoorEventSchedule";
};

struct CardReaderEvents : Family<ACSCardReaderEventSession, ACSCardReaderEventInfo, ACSCardReaderSchedule,
                                 &ACSCardReaderEventInfo::CardReaderID, &ACSCardReaderEventInfo::CardReaderGUID,
                                 &ACSCardReaderSchedule::CardReaderID>
{
    static constexpr const char* kEventTable = "ACSCardReaderEvent";
    static constexpr const char* kScheduleTable = "ACSCardReaderSchedule";
};

struct AlarmInputEvents : Family<ACSAlarmInputEventSession, ACSAlarmInputEventInfo, ACSAlarmInputEventSchedule,
                                 &ACSAlarmInputEventInfo::AlarmInputID, &ACSAlarmInputEventInfo::AlarmInputGUID,
                                 &ACSAlarmInputEventSchedule::AlarmInputID>
{
    static constexpr const char* kEventTable = "ACSAlarmInputEvent";
    static constexpr const char* kScheduleTable = "ACSAlarmInputSchedule";
};

constexpr int kEventColumnCount = 12;

template <class EventFamily>
class ACSEventSessionsTest : public DatabaseTest
{
protected:
    using Session = typename EventFamily::Session;
    using Event = typename EventFamily::Event;
    using Schedule = typename EventFamily::Schedule;

    static Event MakeEvent(std::uint32_t id, std::uint32_t elementId, const std::string& guid, std::int32_t type)
    {
        Event event;
        event.ID = id;
        EventFamily::ElementID(event) = elementId;
        EventFamily::ElementGUID(event) = guid;
        event.EventType = type;
        event.TriggerAlarmSound = true;
        event.TriggerEMap = true;
        event.TriggerTVWall = true;
        event.TriggerCameraID = 9;
        event.TriggerSoundID = 7;
        event.EventEnabled = true;
        return event;
    }

    static auto Fields(Event& e)
    {
        return std::make_tuple(e.ID, EventFamily::ElementID(e), EventFamily::ElementGUID(e), e.EventType,
                               e.TriggerAlarmSound, e.TriggerSendEmail, e.TriggerEMap, e.TriggerVideo, e.TriggerTVWall,
                               e.TriggerCameraID, e.TriggerSoundID, e.EventEnabled);
    }

    static std::vector<Event> QueryEvents(const std::string& guid)
    {
        std::vector<Event> events;
        Session::Query(events, guid);
        return events;
    }

    static Schedule MakeSchedule(std::uint32_t elementId, std::int32_t type, std::int32_t weekday, std::int64_t begin,
                                 std::int64_t end)
    {
        Schedule schedule;
        schedule.EventID = 11;
        EventFamily::ElementID(schedule) = elementId;
        schedule.EventType = type;
        schedule.Weekday = weekday;
        schedule.BeginTime = begin;
        schedule.EndTime = end;
        return schedule;
    }

    static std::vector<Schedule> QuerySchedules(unsigned int elementId, unsigned int type, unsigned int weekday)
    {
        std::vector<Schedule> schedules;
        Session::Query(elementId, type, weekday, schedules);
        return schedules;
    }

    static std::int64_t ScheduleRowCount()
    {
        return StoredInt(std::string("SELECT COUNT(*) FROM ") + EventFamily::kScheduleTable);
    }
};

using Families = ::testing::Types<DeviceEvents, DoorEvents, CardReaderEvents, AlarmInputEvents>;
TYPED_TEST_SUITE(ACSEventSessionsTest, Families);

TYPED_TEST(ACSEventSessionsTest, QueryGivesTheElementsEventsInAscendingEventType)
{
    EXPECT_EQ(0, TestFixture::Session::QueryMaxID());
    TestFixture::Session::Insert(this->MakeEvent(1, 5, "el'1", 5));
    TestFixture::Session::Insert(this->MakeEvent(2, 5, "el'1", 1));
    TestFixture::Session::Insert(this->MakeEvent(3, 6, "el'2", 2));
    TestFixture::Session::Insert(this->MakeEvent(4, 5, "el'1", 3));

    auto events = this->QueryEvents("el'1");
    ASSERT_EQ(3u, events.size());
    EXPECT_EQ(1, events[0].EventType);
    EXPECT_EQ(3, events[1].EventType);
    EXPECT_EQ(5, events[2].EventType);
    auto expected = this->MakeEvent(2, 5, "el'1", 1);
    EXPECT_EQ(this->Fields(expected), this->Fields(events[0]));
    EXPECT_EQ(4, TestFixture::Session::QueryMaxID());
}

TYPED_TEST(ACSEventSessionsTest, EnabledFlagAndSoundIDKeepTheirOwnColumns)
{
    auto event = this->MakeEvent(1, 5, "el", 1);
    event.EventEnabled = false;
    TestFixture::Session::Insert(event);

    const std::vector<std::string> row = StoredRows(TypeParam::kEventTable, kEventColumnCount).at(0);
    EXPECT_EQ("9", row[9]);   // TriggerCameraID
    EXPECT_EQ("0", row[10]);  // EventEnabled
    EXPECT_EQ("7", row[11]);  // TriggerSoundID
    auto events = this->QueryEvents("el");
    ASSERT_EQ(1u, events.size());
    EXPECT_FALSE(events[0].EventEnabled);
    EXPECT_EQ(7, events[0].TriggerSoundID);

    EntityDB().Execute(std::string("UPDATE ") + TypeParam::kEventTable + " SET EventEnabled = 3, TriggerSoundID = 0");
    events = this->QueryEvents("el");
    ASSERT_EQ(1u, events.size());
    EXPECT_TRUE(events[0].EventEnabled);
    EXPECT_EQ(0, events[0].TriggerSoundID);
}

TYPED_TEST(ACSEventSessionsTest, UpdateRewritesTheTriggersOfOnlyItsRow)
{
    TestFixture::Session::Insert(this->MakeEvent(1, 5, "el'1", 1));
    TestFixture::Session::Insert(this->MakeEvent(2, 5, "el'1", 2));
    const auto before = StoredRows(TypeParam::kEventTable, kEventColumnCount);

    auto changed = this->MakeEvent(1, 99, "other", 8);
    changed.TriggerAlarmSound = false;
    changed.TriggerSendEmail = true;
    changed.TriggerVideo = true;
    changed.TriggerCameraID = 12;
    changed.TriggerSoundID = 13;
    changed.EventEnabled = false;
    TestFixture::Session::Update(changed);

    const auto after = StoredRows(TypeParam::kEventTable, kEventColumnCount);
    EXPECT_EQ(before[1], after[1]);
    const std::vector<std::string> expected = {"1", "5", "el'1", "8", "0", "1", "1", "1", "1", "12", "0", "13"};
    EXPECT_EQ(expected, after[0]);
}

TYPED_TEST(ACSEventSessionsTest, RemoveDeletesTheEventButNotItsSchedule)
{
    TestFixture::Session::Insert(this->MakeEvent(11, 5, "el", 1));
    TestFixture::Session::InsertSchedule(this->MakeSchedule(5, 1, 2, 3600, 7200));

    TestFixture::Session::Remove(11);

    EXPECT_TRUE(this->QueryEvents("el").empty());
    EXPECT_EQ(1u, this->QuerySchedules(5, 1, 2).size());
}

TYPED_TEST(ACSEventSessionsTest, ScheduleTimesAreStoredAsTimeOfDayAndReadBack)
{
    const std::int64_t begin = 1700000000 + 45;  // any date: only the time of day is kept
    const std::int64_t end = begin + 5 * 3600 + 61;
    TestFixture::Session::InsertSchedule(this->MakeSchedule(5, 1, 2, begin, end));

    const std::string storedBegin = StoredText(std::string("SELECT BeginTime FROM ") + TypeParam::kScheduleTable);
    EXPECT_TRUE(std::regex_match(storedBegin, std::regex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"))) << storedBegin;
    EXPECT_EQ(Foundry::TimeUtil::TimeT2StrTime(begin), storedBegin);

    const auto schedules = this->QuerySchedules(5, 1, 2);
    ASSERT_EQ(1u, schedules.size());
    EXPECT_EQ(Foundry::TimeUtil::TimeT2StrTime(begin), Foundry::TimeUtil::TimeT2StrTime(schedules[0].BeginTime));
    EXPECT_EQ(Foundry::TimeUtil::TimeT2StrTime(end), Foundry::TimeUtil::TimeT2StrTime(schedules[0].EndTime));
    EXPECT_EQ(11u, schedules[0].EventID);
    EXPECT_EQ(1, schedules[0].EventType);
    EXPECT_EQ(2, schedules[0].Weekday);
}

TYPED_TEST(ACSEventSessionsTest, PeriodsAreQueriedAndReplacedByElementTypeAndDay)
{
    TestFixture::Session::InsertSchedule(this->MakeSchedule(5, 1, 2, 0, 3600));
    TestFixture::Session::InsertSchedule(this->MakeSchedule(5, 1, 2, 7200, 9000));
    TestFixture::Session::InsertSchedule(this->MakeSchedule(5, 1, 3, 0, 3600));  // another day
    TestFixture::Session::InsertSchedule(this->MakeSchedule(5, 4, 2, 0, 3600));  // another event type
    TestFixture::Session::InsertSchedule(this->MakeSchedule(6, 1, 2, 0, 3600));  // another element

    EXPECT_EQ(2u, this->QuerySchedules(5, 1, 2).size());

    TestFixture::Session::RemovePieceByDay(5, 1, 6);  // a day without periods
    EXPECT_EQ(5, this->ScheduleRowCount());

    TestFixture::Session::RemovePieceByDay(5, 1, 2);
    EXPECT_TRUE(this->QuerySchedules(5, 1, 2).empty());
    EXPECT_EQ(3, this->ScheduleRowCount());
}

TYPED_TEST(ACSEventSessionsTest, PeriodWithAnUnconvertibleTimeIsNotStored)
{
    const std::int64_t unconvertible = INT64_MAX;
    ASSERT_TRUE(Foundry::TimeUtil::TimeT2StrTime(unconvertible).empty());

    TestFixture::Session::InsertSchedule(this->MakeSchedule(5, 1, 2, 0, unconvertible));

    EXPECT_EQ(0, this->ScheduleRowCount());
}

using ACSDeviceEventSessionTest = DatabaseTest;

TEST_F(ACSDeviceEventSessionTest, SingleEventQueryFillsTheRecordOrLeavesItAsItWas)
{
    ACSDeviceEventInfo stored;
    stored.ID = 4;
    stored.DeviceID = 2;
    stored.DeviceGUID = "dev";
    stored.EventType = 6;
    stored.TriggerSoundID = 7;
    ACSDeviceEventSession::Insert(stored);

    ACSDeviceEventInfo found;
    found.TriggerVideo = true;  // cleared by the read
    ACSDeviceEventSession::Query(found, 4);
    EXPECT_EQ(4u, found.ID);
    EXPECT_EQ("dev", found.DeviceGUID);
    EXPECT_EQ(6, found.EventType);
    EXPECT_EQ(7, found.TriggerSoundID);
    EXPECT_FALSE(found.TriggerVideo);

    ACSDeviceEventInfo untouched;
    untouched.EventType = 42;
    ACSDeviceEventSession::Query(untouched, 5);
    EXPECT_EQ(42, untouched.EventType);
    EXPECT_EQ(0xFFFFFFFFu, untouched.ID);
}

}  // namespace acs_event_sessions_test
}  // namespace corvane::test
