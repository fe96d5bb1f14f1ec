// Access-control events through the factory: the extension document read
// into the event record, the event table, the object each event names on its
// device, the pictures and what is dropped.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "Alarm/AlarmSiteTest.h"
#include "Linkbay/AccessControlReports.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Alarm/ACSAlarmFactory.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/PublicInterface/ACSAlarmStruct.h"
#include "logical/PublicInterface/IAcsAlarm.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace acs_alarm_factory_test {

constexpr std::uint32_t kNone = IAlarm::kNoneID;
const std::string kCardNo = "8800123456";

// ---------------------------------------------------------------------------
// The extension document

struct FieldCase
{
    const char* element;
    const char* text;
    std::function<std::string(const ACSAlarmStruct&)> read;
    const char* expected;
};

template <class Field>
std::function<std::string(const ACSAlarmStruct&)> Read(Field ACSAlarmStruct::*field)
{
    return [field](const ACSAlarmStruct& record) {
        std::ostringstream text;
        text << record.*field;
        return text.str();
    };
}

TEST(ACSAlarmDocumentTest, EachElementFillsItsField)
{
    const FieldCase cases[] = {
        {"ExtEventType", "1", Read(&ACSAlarmStruct::ExtEventType), "1"},
        {"ExtEventMainDevID", "3", Read(&ACSAlarmStruct::ExtEventMainDevID), "3"},
        {"ExtEventCode", "197634", Read(&ACSAlarmStruct::ExtEventCode), "197634"},
        {"ExtEventTrigger", "2", Read(&ACSAlarmStruct::ExtEventTrigger), "2"},
        {"ExtEventDoorID", "4", Read(&ACSAlarmStruct::ExtEventDoorID), "4"},
        {"ExtEventSubDevID", "5", Read(&ACSAlarmStruct::ExtEventSubDevID), "5"},
        {"ExtEventReaderID", "6", Read(&ACSAlarmStruct::ExtEventReaderID), "6"},
        {"ExtEventCardReaderKind", "7", Read(&ACSAlarmStruct::ExtEventCardReaderKind), "7"},
        {"ExtEventCardNo", "0012 34", Read(&ACSAlarmStruct::ExtEventCardNo), "0012 34"},
        {"ExtEventInOut", "1", Read(&ACSAlarmStruct::ExtEventInOut), "1"},
        {"ExtEventVerifyID", "8", Read(&ACSAlarmStruct::ExtEventVerifyID), "8"},
        {"ExtEventRoleID", "9", Read(&ACSAlarmStruct::ExtEventRoleID), "9"},
        {"ExtEventEventAlarmInID", "10", Read(&ACSAlarmStruct::ExtEventEventAlarmInID), "10"},
        {"ExtEventAlarmOutID", "11", Read(&ACSAlarmStruct::ExtEventAlarmOutID), "11"},
        {"ExtEventAlarmInID", "12", Read(&ACSAlarmStruct::ExtEventAlarmInID), "12"},
        {"ExtEventPictureURL", "http://a/b?c=1&amp;d=2", Read(&ACSAlarmStruct::ExtEventPictureURL),
         "http://a/b?c=1&d=2"},
        {"ExtEventWhiteListNo", "13", Read(&ACSAlarmStruct::ExtEventWhiteListNo), "13"},
        {"ExtEventReportChannel", "14", Read(&ACSAlarmStruct::ExtEventReportChannel), "14"},
        {"ExtEventMac", "00:11:22:33:44:55", Read(&ACSAlarmStruct::ExtEventMac), "00:11:22:33:44:55"},
        {"ExtEventSwipeCardType", "15", Read(&ACSAlarmStruct::ExtEventSwipeCardType), "15"},
        {"ExtEventCardType", "16", Read(&ACSAlarmStruct::ExtEventCardType), "16"},
        {"ExtEventDistractID", "17", Read(&ACSAlarmStruct::ExtEventDistractID), "17"},
        {"ExtEventSerialNo", "4294967295", Read(&ACSAlarmStruct::ExtEventSerialNo), "4294967295"},
        {"ExtEventCaptureChannel", "-1", Read(&ACSAlarmStruct::ExtEventCaptureChannel), "-1"},
        // Numbers read as a stream reads them.
        {"ExtEventDoorID", "12abc", Read(&ACSAlarmStruct::ExtEventDoorID), "12"},
        {"ExtEventDoorID", " 7", Read(&ACSAlarmStruct::ExtEventDoorID), "7"},
        {"ExtEventDoorID", "door 3", Read(&ACSAlarmStruct::ExtEventDoorID), "0"},
        {"ExtEventDoorID", "", Read(&ACSAlarmStruct::ExtEventDoorID), "0"},
        {"ExtEventDoorID", "99999999999", Read(&ACSAlarmStruct::ExtEventDoorID), "2147483647"},
        {"ExtEventDoorID", "-99999999999", Read(&ACSAlarmStruct::ExtEventDoorID), "-2147483648"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::string(c.element) + "=" + c.text);
        ACSAlarmStruct record;
        const std::string element = c.element;
        ASSERT_TRUE(CACSAlarmFactory::ParseAlarmInfo(
            "<EventInfo><" + element + ">" + c.text + "</" + element + "></EventInfo>", record));
        EXPECT_EQ(c.read(record), c.expected);
    }
}

TEST(ACSAlarmDocumentTest, IdentityCardAndPeopleCountingComeFromTheirChildren)
{
    const std::string document = R"(<?xml version="1.0" encoding="UTF-8"?>
        <EventInfo>
          <ExtEventType>1</ExtEventType>
          <ExtEventIdentityCardInfo>ignored text
            <Name>Ann Lee</Name><Sex>2</Sex><Nation>3</Nation><Birth>1990-01-02</Birth>
            <Address>1 High St</Address><IdNum>X123</IdNum><IssuingAuthority>City</IssuingAuthority>
            <TermOfValidity>1</TermOfValidity><StartDate>2020-01-01</StartDate><EndDate>2030-01-01</EndDate>
            <ExtEventDoorID>9</ExtEventDoorID>
          </ExtEventIdentityCardInfo>
          <ExtEventCustomerNumInfo>
            <AccessChannel>2</AccessChannel><EntryTimes>40</EntryTimes>
            <ExitTimes>38</ExitTimes><TotalTimes>78</TotalTimes>
          </ExtEventCustomerNumInfo>
          <Unknown><ExtEventDoorID>5</ExtEventDoorID></Unknown>
          <ExtEventReaderID>1</ExtEventReaderID>
          <ExtEventReaderID>2</ExtEventReaderID>
        </EventInfo>)";
    ACSAlarmStruct record;
    ASSERT_TRUE(CACSAlarmFactory::ParseAlarmInfo(document, record));
    const ACSAlarmStruct::IdentityCardInfo& card = record.ExtEventIdentityCardInfo;
    EXPECT_EQ(card.Name, "Ann Lee");
    EXPECT_EQ(card.Sex, 2);
    EXPECT_EQ(card.Nation, 3);
    EXPECT_EQ(card.Birth, "1990-01-02");
    EXPECT_EQ(card.Address, "1 High St");
    EXPECT_EQ(card.IdNum, "X123");
    EXPECT_EQ(card.IssuingAuthority, "City");
    EXPECT_EQ(card.TermOfValidity, 1);
    EXPECT_EQ(card.StartDate, "2020-01-01");
    EXPECT_EQ(card.EndDate, "2030-01-01");
    EXPECT_EQ(record.AccessChannel, 2);
    EXPECT_EQ(record.EntryTimes, 40);
    EXPECT_EQ(record.ExitTimes, 38);
    EXPECT_EQ(record.TotalTimes, 78);
    EXPECT_EQ(record.ExtEventDoorID, 0) << "only the root's own children fill the event fields";
    EXPECT_EQ(record.ExtEventReaderID, 2) << "a repeat overwrites";
    EXPECT_EQ(record.ExtEventType, 1);
}

// A document that breaks off keeps the fields closed before the fault; the
// element it breaks in, and all after it, fill nothing.
TEST(ACSAlarmDocumentTest, AMalformedDocumentKeepsWhatWasReadBeforeTheFaultAndIsLogged)
{
    const std::string head = "<EventInfo><ExtEventCardNo>" + kCardNo + "</ExtEventCardNo><ExtEventDoorID>2</ExtEventDoorID>";
    const struct
    {
        const char* name;
        std::string document;
        bool cardAndDoor;  // read before the fault
        int readerID;
        std::string cardName;
    } cases[] = {
        {"cut short after a field", head + "<ExtEventReaderID>3</ExtEventReaderID>", true, 3, ""},
        {"cut short inside a field", head + "<ExtEventReaderID>3", true, 0, ""},
        {"a byte that is no UTF-8 half-way",
         head + "<ExtEventReaderID>3\xff</ExtEventReaderID><ExtEventType>4</ExtEventType></EventInfo>", true, 0, ""},
        {"a stray '<' half-way", head + "<ExtEventReaderID>3<</ExtEventReaderID></EventInfo>", true, 0, ""},
        {"mismatched end tag", head + "<ExtEventReaderID>3</ExtEventRoleID></EventInfo>", true, 0, ""},
        {"broken inside the identity card",
         head + "<ExtEventIdentityCardInfo><Name>Ann Lee</Name><Sex>2</Se", true, 0, "Ann Lee"},
        {"junk after the root", head + "<ExtEventReaderID>3</ExtEventReaderID></EventInfo><x", true, 3, ""},
        {"broken in the first field", "<EventInfo><ExtEventCardNo>" + kCardNo + "&bad;</ExtEventCardNo>" +
                                          "<ExtEventDoorID>2</ExtEventDoorID></EventInfo>",
         false, 0, ""},
        {"no XML", kCardNo + " swiped", false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        ACSAlarmStruct record;
        EXPECT_FALSE(CACSAlarmFactory::ParseAlarmInfo(c.document, record));
        EXPECT_EQ(record.ExtEventCardNo, c.cardAndDoor ? kCardNo : "");
        EXPECT_EQ(record.ExtEventDoorID, c.cardAndDoor ? 2 : 0);
        EXPECT_EQ(record.ExtEventReaderID, c.readerID);
        EXPECT_EQ(record.ExtEventType, 0) << "nothing after the fault is read";
        EXPECT_EQ(record.ExtEventIdentityCardInfo.Name, c.cardName);
        EXPECT_EQ(record.ExtEventIdentityCardInfo.Sex, 0);
        EXPECT_TRUE(log.Contains("Malformed access-control event document")) << log.Text();
        EXPECT_TRUE(log.Contains("the rest of it is not read")) << log.Text();
        EXPECT_FALSE(log.Contains(kCardNo)) << "the document's content is never logged";
    }
}

TEST(ACSAlarmDocumentTest, AnOversizedDocumentIsLoggedAndNotReadAndAnEmptyOneIsNoFault)
{
    LogCapture log;
    ACSAlarmStruct record;
    record.ExtEventDoorID = 77;
    EXPECT_FALSE(CACSAlarmFactory::ParseAlarmInfo("<EventInfo><ExtEventCardNo>" + kCardNo + "</ExtEventCardNo>" +
                                                      std::string(CACSAlarmFactory::kMaxDocumentBytes, ' ') +
                                                      "</EventInfo>",
                                                  record));
    EXPECT_EQ(record.ExtEventDoorID, 77) << "nothing of an oversized document is taken";
    EXPECT_TRUE(record.ExtEventCardNo.empty());
    EXPECT_TRUE(log.Contains("ccess-control event document longer than")) << log.Text();
    EXPECT_FALSE(log.Contains(kCardNo));
    EXPECT_TRUE(CACSAlarmFactory::ParseAlarmInfo("", record)) << "an empty document is no fault";
}

// ---------------------------------------------------------------------------
// The event table

TEST(ACSAlarmEventTableTest, CodesGiveTheirAlarmAndObjectTypes)
{
    const struct
    {
        int code;
        long alarmType;
        int objectType;
    } cases[] = {
        {0x10301, 200000, IAlarm::ObjectAcsDevice},     {0x10305, 200001, IAlarm::ObjectAcsDevice},
        {0x10311, 200021, IAlarm::ObjectAcsDevice},     {0x10315, 200500, IAlarm::ObjectAcsZone},
        {0x10318, 200503, IAlarm::ObjectAcsZone},       {0x1032A, 200038, IAlarm::ObjectAcsZone},
        {0x1032D, 200504, IAlarm::ObjectAcsAlarmInput}, {0x90001, 200506, IAlarm::ObjectAcsAlarmInput},
        {0x90002, 200507, IAlarm::ObjectAcsAlarmInput}, {0x30704, 201000, IAlarm::ObjectAcsDoor},
        {0x3030E, 201023, IAlarm::ObjectAcsDoor},       {0x3100C, 201095, IAlarm::ObjectAcsDoor},
        {0x30B04, 202000, IAlarm::ObjectAcsCardReader}, {0x30902, 202002, IAlarm::ObjectAcsCardReader},
        {0x3016D, 202119, IAlarm::ObjectAcsCardReader}, {0x3FF06, 200041, IAlarm::ObjectAcsDevice},
        {0x1037D, 200108, IAlarm::ObjectAcsDevice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        IAlarm::ObjectType objectType = IAlarm::ObjectNone;
        EXPECT_EQ(CACSAlarmFactory::GetAlarmTypeAndObjTypeByEventCode(objectType, c.code), c.alarmType);
        EXPECT_EQ(objectType, c.objectType);
    }
}

TEST(ACSAlarmEventTableTest, KnowsExactly318CodesEachInTheBlockOfItsObject)
{
    int known = 0;
    for (int code = 0; code <= 0xA0000; ++code) {
        IAlarm::ObjectType objectType = IAlarm::ObjectChannel;
        const long type = CACSAlarmFactory::GetAlarmTypeAndObjTypeByEventCode(objectType, code);
        if (type == CACSAlarmFactory::kUnknownEvent) {
            ASSERT_EQ(objectType, IAlarm::ObjectChannel) << "an unknown code leaves the object type: " << code;
            continue;
        }
        ++known;
        SCOPED_TRACE(code);
        switch (objectType) {
            case IAlarm::ObjectAcsDevice:
                EXPECT_TRUE(type >= 200000 && type <= 200108 && type != 200038 && type != 200039);
                break;
            case IAlarm::ObjectAcsZone:
                EXPECT_TRUE((type >= 200038 && type <= 200039) || (type >= 200500 && type <= 200503));
                break;
            case IAlarm::ObjectAcsAlarmInput:
                EXPECT_TRUE(type >= 200504 && type <= 200511);
                break;
            case IAlarm::ObjectAcsDoor:
                EXPECT_TRUE(type >= 201000 && type <= 201095);
                break;
            case IAlarm::ObjectAcsCardReader:
                EXPECT_TRUE(type >= 202000 && type <= 202119);
                break;
            default:
                ADD_FAILURE() << "object type " << objectType;
        }
    }
    EXPECT_EQ(known, 318);
    for (const int outside : {0x10300, 0x10330, 0x1037E, 0x30100, 0x90003, -1, INT_MIN}) {
        IAlarm::ObjectType objectType = IAlarm::ObjectChannel;
        EXPECT_EQ(CACSAlarmFactory::GetAlarmTypeAndObjTypeByEventCode(objectType, outside),
                  CACSAlarmFactory::kUnknownEvent)
            << outside;
    }
}

// ---------------------------------------------------------------------------
// Events to alarms

// What an access-control alarm carried when the center began it.
struct AcsBegun
{
    long type = 0;
    int objectType = 0;
    std::string objectGUID;
    std::string objectName;
    std::uint32_t objectID = 0;
    int category = 0;
    std::time_t occurred = 0;
    std::string details;
    std::uint32_t picID = 0;
    std::uint32_t picID2 = 0;
    std::uint32_t pulseNo = 0;
    ACSAlarmStruct record;
};

class CAcsAlarmListener : public CRecordingAlarmListener
{
public:
    void BeginAlarm(const IAlarm* alarm) override
    {
        const auto* acs = dynamic_cast<const IAcsAlarm*>(alarm);
        ASSERT_NE(acs, nullptr);
        AcsBegun begun{alarm->GetAlarmType(),
                       alarm->GetObjectType(),
                       alarm->GetObjectGUID(),
                       alarm->GetObjectName(),
                       alarm->GetObjectID(),
                       alarm->GetDeviceCategory(),
                       alarm->GetOccurredTime(),
                       alarm->GetAlarmDetails()->GetDetails(),
                       alarm->GetAlarmPicID(),
                       alarm->GetAlarmPicID2(),
                       alarm->GetLastAlarmPulse()->GetPulseNo(),
                       acs->GetAcsAlarmData()};
        std::lock_guard<std::mutex> lock(m_mutex);
        m_begun.push_back(begun);
    }

    std::vector<AcsBegun> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_begun, {});
    }

private:
    std::mutex m_mutex;
    std::vector<AcsBegun> m_begun;
};

// An access controller of the test's site with doors, card readers, an
// alarm input and a zone, and the factory fed as the device layer feeds it.
class ACSAlarmFactoryTest : public AlarmSiteTest
{
protected:
    static constexpr const char* kAcsGUID = "acs-ctl-1";

    void SetUp() override
    {
        AlarmSiteTest::SetUp();
        CAlarmImageUploader::Instance()->InitAlarmImageUploader();
        simsite::DeviceInfo device;
        device.guid = kAcsGUID;
        device.name = "Main Entrance";
        device.category = Device::AccessControlDevice;
        device.doors = {{"", 1, "Front Door"}, {"", 2, "Turnstile A"}};
        device.cardReaders = {{"", 1, "Front In"}, {"", 2, "Front Out"}};
        device.alarmInputs = {{"", 3, "Exit Button"}};
        device.zones = {{"", 2, "Lobby"}};
        ASSERT_TRUE(m_site.AddDevice(9, device));
        m_acsDevice = *m_site.FindDeviceByGUID(kAcsGUID);
        Center().RegisterListener(&m_acs);
        Center().RunCycle();
    }

    void TearDown() override
    {
        AlarmSiteTest::TearDown();
        Center().UnregisterListener(&m_acs);
        CAlarmImageUploader::Instance()->UninitAlarmImageUploader();
    }

    std::string ElementGUID(simsite::ElementKind kind, int number) const
    {
        for (const simsite::ElementInfo& element : m_acsDevice.Elements(kind))
            if (element.number == number)
                return element.guid;
        return {};
    }

    static lbx::sim::AcsEventReport Report(int code, std::vector<std::pair<std::string, std::string>> fields = {})
    {
        lbx::sim::AcsEventReport report;
        report.eventCode = code;
        report.time = 1700000000;
        report.details = "details of " + std::to_string(code);
        report.fields = std::move(fields);
        return report;
    }

    std::vector<AcsBegun> Raise(const Portico::struPorticoEventInfo& record, const char* text)
    {
        m_factory.ReceiveRawData(record, text);
        Cycle();
        return m_acs.Take();
    }

    std::vector<AcsBegun> Raise(const lbx::sim::AcsEventReport& report, const std::string& guid = kAcsGUID)
    {
        const std::string document = lbx::sim::MakeAcsEventDocument(report);
        return Raise(lbx::sim::MakeAcsEventRecord(guid, report), document.c_str());
    }

    CACSAlarmFactory m_factory;
    CAcsAlarmListener m_acs;
    simsite::DeviceInfo m_acsDevice;
};

TEST_F(ACSAlarmFactoryTest, ADeviceEventWithoutDocumentIsAnAlarmOfTheDevice)
{
    const auto begun = Raise(lbx::sim::MakeAcsEventRecord(kAcsGUID, Report(0x10301)), "");
    ASSERT_EQ(begun.size(), 1u);
    const AcsBegun& alarm = begun[0];
    EXPECT_EQ(alarm.type, 200000);
    EXPECT_EQ(alarm.objectType, IAlarm::ObjectAcsDevice);
    EXPECT_EQ(alarm.objectGUID, kAcsGUID);
    EXPECT_EQ(alarm.objectName, "Main Entrance");
    EXPECT_EQ(alarm.objectID, kNone);
    EXPECT_EQ(alarm.category, Device::AccessControlDevice);
    EXPECT_EQ(alarm.occurred, 1700000000);
    EXPECT_EQ(alarm.details, "details of 66305");
    EXPECT_NE(alarm.pulseNo, 0u) << "the center numbered the pulse";
    EXPECT_EQ(alarm.record.ExtEventCode, 66305);
    EXPECT_EQ(alarm.record.ExtEventType, 0);
    EXPECT_EQ(alarm.record.ExtEventDoorID, 0);
    EXPECT_TRUE(alarm.record.ExtEventCardNo.empty());
    EXPECT_TRUE(alarm.record.ExtEventIdentityCardInfo.Name.empty());
    EXPECT_EQ(alarm.record.ExtEventSerialNo, 0u);

    EXPECT_EQ(Raise(lbx::sim::MakeAcsEventRecord(kAcsGUID, Report(0x10301)), nullptr).size(), 1u)
        << "a missing document reads as an empty one";
}

TEST_F(ACSAlarmFactoryTest, EachEventNamesItsObjectOnTheDevice)
{
    using simsite::ElementKind;
    const struct
    {
        const char* name;
        int code;
        std::vector<std::pair<std::string, std::string>> fields;
        long type;
        int objectType;
        std::string objectGUID;
        std::string objectName;
    } cases[] = {
        {"door, whatever code the document says",
         0x30704,
         {{"ExtEventCode", "5"}, {"ExtEventDoorID", "2"}},
         201000,
         IAlarm::ObjectAcsDoor,
         ElementGUID(ElementKind::Door, 2),
         "Turnstile A"},
        {"door the device lacks",
         0x30704,
         {{"ExtEventDoorID", "9"}},
         201000,
         IAlarm::ObjectAcsDoor,
         kAcsGUID,
         "Main Entrance"},
        {"multi-authentication request",
         0x3030E,
         {{"ExtEventDoorID", "1"}},
         201023,
         IAlarm::ObjectAcsDoor,
         ElementGUID(ElementKind::Door, 1),
         "Front Door"},
        {"card reader",
         0x30B04,
         {{"ExtEventReaderID", "2"}},
         202000,
         IAlarm::ObjectAcsCardReader,
         ElementGUID(ElementKind::CardReader, 2),
         "Front Out"},
        {"alarm input by its own number",
         0x1032D,
         {{"ExtEventEventAlarmInID", "3"}},
         200504,
         IAlarm::ObjectAcsAlarmInput,
         ElementGUID(ElementKind::AlarmInput, 3),
         "Exit Button"},
        {"zone counted from 1",
         0x10315,
         {{"ExtEventAlarmInID", "3"}},
         200500,
         IAlarm::ObjectAcsZone,
         ElementGUID(ElementKind::Zone, 2),
         "Lobby"},
        {"zone without number", 0x10315, {}, 200500, IAlarm::ObjectAcsZone, kAcsGUID, "Main Entrance"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.objectGUID.empty());
        const auto begun = Raise(Report(c.code, c.fields));
        ASSERT_EQ(begun.size(), 1u);
        EXPECT_EQ(begun[0].type, c.type);
        EXPECT_EQ(begun[0].objectType, c.objectType);
        EXPECT_EQ(begun[0].objectGUID, c.objectGUID);
        EXPECT_EQ(begun[0].objectName, c.objectName);
        EXPECT_EQ(begun[0].record.ExtEventCode, c.code) << "the record's code wins over the document's";
    }
}

TEST_F(ACSAlarmFactoryTest, UnknownCodesAndDevicesRaiseNothingAndGiveThePicturesBack)
{
    lbx::sim::AcsEventReport report = Report(0x10300);
    report.picture.assign(64, 0xAB);
    const std::uint32_t before = details::uPicIDRefCount.load();
    EXPECT_TRUE(Raise(report).empty()) << "a code just outside the table";
    report.eventCode = 0x10301;
    EXPECT_TRUE(Raise(report, "no-such-device").empty());
    const std::uint32_t after = details::uPicIDRefCount.load();
    ASSERT_EQ(after - before, 2u) << "each event's picture was taken over";
    unsigned char* data = nullptr;
    std::uint32_t length = 0;
    for (std::uint32_t id = before + 1; id <= after; ++id)
        EXPECT_FALSE(CAlarmImageUploader::Instance()->GetAlarmPic(data, length, id)) << "picture " << id << " kept";
}

TEST_F(ACSAlarmFactoryTest, AMalformedDocumentRaisesTheAlarmWithWhatWasReadAndIsLoggedWithoutItsContent)
{
    LogCapture log;
    const lbx::sim::AcsEventReport report = Report(0x30902);
    const std::string broken = "<EventInfo><ExtEventCardNo>" + kCardNo +
                               "</ExtEventCardNo><ExtEventReaderID>2</ExtEventReaderID><ExtEventInOut>1\xff";
    const auto begun = Raise(lbx::sim::MakeAcsEventRecord(kAcsGUID, report), broken.c_str());
    ASSERT_EQ(begun.size(), 1u);
    EXPECT_EQ(begun[0].type, 202002);
    EXPECT_EQ(begun[0].record.ExtEventCardNo, kCardNo) << "read before the fault";
    EXPECT_EQ(begun[0].objectGUID, ElementGUID(simsite::ElementKind::CardReader, 2)) << "the reader read before it";
    EXPECT_EQ(begun[0].record.ExtEventInOut, 0);
    EXPECT_EQ(begun[0].record.ExtEventCode, 0x30902);
    EXPECT_TRUE(log.Contains("Malformed access-control event document")) << log.Text();

    const std::string oversized = "<EventInfo><ExtEventCardNo>" + kCardNo + "</ExtEventCardNo>" +
                                  std::string(CACSAlarmFactory::kMaxDocumentBytes, ' ') + "</EventInfo>";
    const auto fromOversized = Raise(lbx::sim::MakeAcsEventRecord(kAcsGUID, report), oversized.c_str());
    ASSERT_EQ(fromOversized.size(), 1u);
    EXPECT_TRUE(fromOversized[0].record.ExtEventCardNo.empty());
    EXPECT_TRUE(log.Contains("longer than")) << log.Text();
    EXPECT_FALSE(log.Contains(kCardNo));
}

TEST_F(ACSAlarmFactoryTest, TheRecordsTextsAreReadWithinTheirFields)
{
    Portico::struPorticoEventInfo record = lbx::sim::MakeAcsEventRecord(kAcsGUID, Report(0x10301));
    // Details and time filled to the last byte: no NUL ends them.
    std::memset(record.szDetails, 'd', sizeof record.szDetails);
    std::memset(record.szEventTime, '9', sizeof record.szEventTime);
    const std::time_t before = std::time(nullptr);
    const auto begun = Raise(record, "");
    ASSERT_EQ(begun.size(), 1u);
    EXPECT_EQ(begun[0].details, std::string(sizeof record.szDetails, 'd'));
    EXPECT_GE(begun[0].occurred, before) << "a time that is none is the client's time, not 1970";

    std::memset(record.szDeviceID, 'g', sizeof record.szDeviceID);
    EXPECT_TRUE(Raise(record, "").empty()) << "a GUID without end names no device";
}

TEST_F(ACSAlarmFactoryTest, PicturesAreTakenOverWithinBoundsWhateverTheirLength)
{
    // A second picture of 1024 bytes is a picture like any other: stored,
    // not dumped to a file that the next one overwrites.
    for (const std::size_t secondLength : {1023u, 1024u, 1025u}) {
        SCOPED_TRACE(secondLength);
        lbx::sim::AcsEventReport report = Report(0x30902);
        report.picture.assign(100, 0x11);
        report.picture2.assign(secondLength, static_cast<unsigned char>(secondLength & 0xFF));
        const auto begun = Raise(report);
        ASSERT_EQ(begun.size(), 1u);
        EXPECT_NE(begun[0].picID, kNone);
        EXPECT_NE(begun[0].picID2, kNone);
    }

    LogCapture log;
    Portico::struPorticoEventInfo record = lbx::sim::MakeAcsEventRecord(kAcsGUID, Report(0x30902));
    const unsigned char small[16] = {};
    record.nPicLen1 = 4096;  // claims more than there is: no data at all
    record.pPicData1 = nullptr;
    record.nPicLen2 = CACSAlarmFactory::kMaxPictureBytes + 1;
    record.pPicData2 = small;
    const auto begun = Raise(record, "");
    ASSERT_EQ(begun.size(), 1u);
    EXPECT_EQ(begun[0].picID, kNone);
    EXPECT_EQ(begun[0].picID2, kNone);
    EXPECT_TRUE(log.Contains("without data")) << log.Text();
    EXPECT_TRUE(log.Contains("beyond the bound")) << log.Text();
}

}  // namespace acs_alarm_factory_test
}  // namespace corvane::test
