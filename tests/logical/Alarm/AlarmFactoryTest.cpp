#include "logical/Alarm/AlarmFactory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Alarm/AlarmSiteTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace alarm_factory_test {

NVX_ALARMINFO Basic(int type)
{
    NVX_ALARMINFO report{};
    report.dwAlarmType = type;
    return report;
}

NVX_ALARMINFO_V30 V30(int type)
{
    NVX_ALARMINFO_V30 report{};
    report.dwAlarmType = type;
    return report;
}

// The alarm begins among the listener's calls.
std::vector<AlarmEvent> Begins(const std::vector<AlarmEvent>& events)
{
    std::vector<AlarmEvent> begins;
    for (const AlarmEvent& event : events)
        if (event.kind == AlarmEvent::Begin)
            begins.push_back(event);
    return begins;
}

class DeviceAlarmFactoryTest : public AlarmSiteTest
{
protected:
    std::vector<AlarmEvent> ReportBasic(const NVX_ALARMINFO& report, int loginID = kLoginID)
    {
        Report(m_basic, 0x1100, report, loginID);
        return Begins(Cycle());
    }

    std::vector<AlarmEvent> ReportV30(const NVX_ALARMINFO_V30& report)
    {
        Report(m_v30, 0x4000, report);
        return Begins(Cycle());
    }

    std::vector<std::string> ObjectGUIDs(const std::vector<AlarmEvent>& begins) const
    {
        std::vector<std::string> guids;
        for (const AlarmEvent& begin : begins)
            guids.push_back(begin.objectGUID);
        return guids;
    }

    CAlarmFactory m_basic;
    CAlarmV30Factory m_v30;
};

TEST_F(DeviceAlarmFactoryTest, FlaggedChannelsBecomeChannelAlarmsInTheRegistrysOrder)
{
    AddRecorder(4);
    NVX_ALARMINFO report = Basic(3);
    report.dwChannel[0] = 1;
    report.dwChannel[1] = 2;  // only exactly 1 counts
    report.dwChannel[2] = 1;
    const auto begins = ReportBasic(report);
    EXPECT_EQ(ObjectGUIDs(begins), (std::vector<std::string>{ChannelGUID(1), ChannelGUID(3)}));
    for (const AlarmEvent& begin : begins) {
        EXPECT_EQ(begin.alarmType, 3);
        EXPECT_EQ(begin.objectType, IAlarm::ObjectChannel);
        EXPECT_EQ(begin.deviceGUID, kDeviceGUID);
    }
}

TEST_F(DeviceAlarmFactoryTest, TheChannelWalkStopsAtADigitalChannelAndOutsideTheFlags)
{
    simsite::DeviceInfo device;
    device.guid = kDeviceGUID;
    device.channels = {{"", 1, "Cam 1"}, {"", 2, "Cam 2"}, {"", 3, "Cam 3"}};
    device.channels[1].type = 2;
    ASSERT_TRUE(m_site.AddDevice(kLoginID, device));
    simsite::DeviceInfo wide;
    wide.guid = "dev-wide";
    wide.channels = {{"", 1, "Cam 1"}, {"", 17, "Cam 17"}, {"", 2, "Cam 2"}};
    ASSERT_TRUE(m_site.AddDevice(kLoginID + 1, wide));

    NVX_ALARMINFO report = Basic(3);
    report.dwChannel[0] = report.dwChannel[1] = report.dwChannel[2] = 1;
    EXPECT_EQ(ObjectGUIDs(ReportBasic(report)), (std::vector<std::string>{ChannelGUID(1)}));
    EXPECT_EQ(ObjectGUIDs(ReportBasic(report, kLoginID + 1)), (std::vector<std::string>{ChannelGUID(1, "dev-wide")}))
        << "channel 17 lies outside the 16 flags and ends the walk";
}

TEST_F(DeviceAlarmFactoryTest, DiskAlarmsNameTheFlaggedDisks)
{
    AddRecorder(1);
    NVX_ALARMINFO full = Basic(1);
    full.dwDiskNumber[1] = full.dwDiskNumber[4] = 1;
    const auto begins = ReportBasic(full);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].objectType, IAlarm::ObjectNone);
    EXPECT_EQ(begins[0].relatedHDDNames, "HDD2 HDD5");
    m_now += 20;

    const auto unformatted = ReportBasic(Basic(4));
    ASSERT_EQ(unformatted.size(), 1u);
    EXPECT_EQ(unformatted[0].relatedHDDNames, "");

    NVX_ALARMINFO_V30 raid = V30(12);
    raid.byDiskNumber[32] = 1;
    const auto v30 = ReportV30(raid);
    ASSERT_EQ(v30.size(), 1u);
    EXPECT_EQ(v30[0].relatedHDDNames, "HDD33");
}

struct TypeCase
{
    int type;
    std::size_t basicAlarms;
    std::size_t v30Alarms;
    int objectType;
};

// Which alarm types each record knows and what they build, on a device with
// one flagged channel and one flagged disk.
TEST_F(DeviceAlarmFactoryTest, EachRecordBuildsTheTypesItKnows)
{
    AddRecorder(2, 1);
    const TypeCase cases[] = {
        {2, 1, 1, IAlarm::ObjectChannel},
        {13, 0, 1, IAlarm::ObjectChannel},
        {28, 0, 1, IAlarm::ObjectChannel},
        {12, 0, 1, IAlarm::ObjectNone},
        {7, 1, 1, IAlarm::ObjectNone},
        {16, 0, 1, IAlarm::ObjectNone},
        {24, 0, 1, IAlarm::ObjectNone},
        {11, 0, 0, 0},
        {110001, 0, 0, 0},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.type);
        NVX_ALARMINFO basic = Basic(c.type);
        basic.dwChannel[0] = basic.dwDiskNumber[0] = 1;
        const auto fromBasic = ReportBasic(basic);
        EXPECT_EQ(fromBasic.size(), c.basicAlarms);
        Center().ClearAlarm();  // else the same alarm of the V30 record merges into it
        NVX_ALARMINFO_V30 v30 = V30(c.type);
        v30.byChannel[0] = v30.byDiskNumber[0] = 1;
        const auto fromV30 = ReportV30(v30);
        ASSERT_EQ(fromV30.size(), c.v30Alarms);
        if (!fromV30.empty()) {
            EXPECT_EQ(fromV30[0].objectType, c.objectType);
        }
        Center().ClearAlarm();
        m_listener.Take();
    }
}

TEST_F(DeviceAlarmFactoryTest, AnAlarmInputAlarmNeedsAKnownInput)
{
    AddRecorder(1, 2);
    NVX_ALARMINFO report = Basic(0);
    report.dwAlarmInputNumber = 2;
    const auto begins = ReportBasic(report);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].objectType, IAlarm::ObjectAlarmInput);
    EXPECT_EQ(begins[0].objectName, "Input 2");
    report.dwAlarmInputNumber = 9;
    EXPECT_TRUE(ReportBasic(report).empty());
}

TEST_F(DeviceAlarmFactoryTest, ReportsOfAnUnknownLoginOrTheWrongLengthBuildNothing)
{
    AddRecorder(1);
    NVX_ALARMINFO_V30 big = V30(3);
    big.byChannel[0] = 1;
    NVX_ALARMER sender = Sender();
    for (unsigned int length : {0u, 215u, 217u, 268u})
        m_basic.ReceiveRawData(0x1100, &sender, reinterpret_cast<char*>(&big), length);
    for (unsigned int length : {216u, 267u, 269u})
        m_v30.ReceiveRawData(0x4000, &sender, reinterpret_cast<char*>(&big), length);
    m_basic.ReceiveRawData(0x1100, nullptr, reinterpret_cast<char*>(&big), 216);
    m_basic.ReceiveRawData(0x1100, &sender, nullptr, 216);
    EXPECT_TRUE(Cycle().empty());

    EXPECT_TRUE(ReportV30(big).size() == 1u) << "the same report at its own length";
    m_now += 20;
    NVX_ALARMINFO basic = Basic(3);
    basic.dwChannel[0] = 1;
    EXPECT_TRUE(ReportBasic(basic, kLoginID + 5).empty());
}

TEST_F(DeviceAlarmFactoryTest, TheOfflineCodeBecomesADeviceOfflineAlarm)
{
    AddRecorder(1);
    const auto begins = ReportV30(V30(110000));
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].objectType, IAlarm::ObjectDeviceInfo);
}

class V40AlarmFactoryTest : public AlarmSiteTest
{
protected:
    // A V40 record with the list, its length as the device layer states it.
    std::vector<AlarmEvent> ReportV40(int type, std::vector<std::uint32_t> list, std::uint32_t count,
                                      std::uint32_t outputs = 0, std::uint32_t related = 0,
                                      unsigned int extraLength = 0)
    {
        NVX_ALARMINFO_V40 info{};
        info.dwAlarmType = type;
        info.dwCount = count;
        info.dwTrigerAlarmOutNum = outputs;
        info.dwTrigerRecordChanNum = related;
        info.pAlarmData = list.data();
        const auto length = static_cast<unsigned int>(kAlarmInfoV40FixedLength + list.size() * 4 + extraLength);
        NVX_ALARMER sender = Sender();
        m_v40.ReceiveRawData(0x4007, &sender, reinterpret_cast<char*>(&info), length);
        return Begins(Cycle());
    }

    std::vector<std::string> ObjectGUIDs(const std::vector<AlarmEvent>& begins) const
    {
        std::vector<std::string> guids;
        for (const AlarmEvent& begin : begins)
            guids.push_back(begin.objectGUID);
        return guids;
    }

    CAlarmV40Factory m_v40;
};

TEST_F(V40AlarmFactoryTest, ListedChannelsBecomeChannelAlarmsAndBadEntriesAreLogged)
{
    AddRecorder(8);
    EXPECT_EQ(ObjectGUIDs(ReportV40(3, {1, 5}, 2)), (std::vector<std::string>{ChannelGUID(1), ChannelGUID(5)}));
    Center().ClearAlarm();
    m_listener.Take();

    LogCapture log;
    EXPECT_EQ(ObjectGUIDs(ReportV40(3, {0, 2}, 2)), (std::vector<std::string>{ChannelGUID(2)}));
    EXPECT_TRUE(
        log.Contains("Dorn CAlarmV40Factory::ProduceEIT failed. AlarmType is AlarmMotionDetection. Error Index = -1."));
}

struct V40LimitCase
{
    int type;
    std::uint32_t entry;
    const char* logged;  // null: accepted
};

TEST_F(V40AlarmFactoryTest, EachTypeChecksItsEntriesAgainstItsOwnLimit)
{
    AddRecorder(1);
    const V40LimitCase cases[] = {
        {2, 700, nullptr},
        {9, 700, "Dorn CAlarmV40Factory::ProduceEIT failed. AlarmType is AlarmVidoSignalExcepted. Error Index = 699."},
        {1, 600, "Dorn CAlarmV40Factory::ProduceEIT failed. AlarmType is AlarmHDDFull. Error Index = 599."},
        {28, 0, "Yarb CAlarmV40Factory::ProduceEIT failed. AlarmType is  AlarmCameraAngleExpection. Error Index = -1."},
        {24, 513,
         "Yarb CAlarmV40Factory::ProduceEIT failed. AlarmType is AlarmFaceLibraryHDDException. "
         "Error Index = 512."},
    };
    for (const V40LimitCase& c : cases) {
        SCOPED_TRACE(c.type);
        LogCapture log;
        ReportV40(c.type, {c.entry}, 1);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        } else {
            EXPECT_FALSE(log.Contains("Error Index")) << log.Text();
        }
        Center().ClearAlarm();
        m_listener.Take();
    }
}

TEST_F(V40AlarmFactoryTest, DisksInputsAndDeviceLevelTypes)
{
    AddRecorder(1, 3);
    auto disks = ReportV40(1, {2, 3}, 2);
    ASSERT_EQ(disks.size(), 1u);
    EXPECT_EQ(disks[0].relatedHDDNames, "HDD2 HDD3");

    LogCapture log;
    // Alarm input 3, two output entries, then one related channel entry 0.
    const auto input = ReportV40(0, {1, 2, 0}, 3, 2, 1);
    ASSERT_EQ(input.size(), 1u);
    EXPECT_EQ(input[0].objectName, "Input 3");
    EXPECT_TRUE(log.Contains("AlarmType is AlarmSemaphore. Error Index = -1."));

    const auto library = ReportV40(24, {7}, 1);
    ASSERT_EQ(library.size(), 1u);
    EXPECT_EQ(library[0].objectType, IAlarm::ObjectNone);
    EXPECT_TRUE(ReportV40(16, {1}, 1).empty());
    EXPECT_TRUE(ReportV40(110000, {1}, 1).empty());
}

// The device's counts and length are outside input: the list is cut to what
// was copied, and never read past.
TEST_F(V40AlarmFactoryTest, CountsAndLengthsBeyondTheListAreCut)
{
    AddRecorder(8, 1);
    EXPECT_EQ(ObjectGUIDs(ReportV40(3, {4}, 1000)), (std::vector<std::string>{ChannelGUID(4)}));
    Center().ClearAlarm();
    m_listener.Take();
    EXPECT_EQ(ObjectGUIDs(ReportV40(3, {}, 3, 0, 0)), std::vector<std::string>{});

    std::vector<std::uint32_t> longList(600, 6);
    longList[0] = 2;
    EXPECT_EQ(ObjectGUIDs(ReportV40(3, longList, 600)), (std::vector<std::string>{ChannelGUID(2), ChannelGUID(6)}));
    Center().ClearAlarm();
    m_listener.Take();

    // Outputs and related channels that claim more than the list holds:
    // nothing past the two entries is read, the input alarm is built.
    LogCapture log;
    EXPECT_EQ(ReportV40(0, {1, 0}, 1, 5, 9).size(), 1u);
    EXPECT_FALSE(log.Contains("Error Index")) << log.Text();
}

// A length short of the fixed part tells of a buffer short of the record: it
// is dropped before any of it is read, logged once. Type 7 needs no list, so
// a record read from such a buffer would raise an alarm.
TEST_F(V40AlarmFactoryTest, ADeliveryShortOfTheFixedPartIsDroppedAndLoggedOnce)
{
    AddRecorder(2, 1, 1, kLoginID, "v40-short");
    NVX_ALARMINFO_V40 info{};
    info.dwAlarmType = 7;
    const char* const record = reinterpret_cast<const char*>(&info);
    NVX_ALARMER sender = Sender();
    LogCapture log;
    for (const unsigned int length : {4u, 100u, kAlarmInfoV40FixedLength - 1}) {
        std::vector<char> buffer(record, record + length);
        m_v40.ReceiveRawData(0x4007, &sender, buffer.data(), length);
        EXPECT_TRUE(Begins(Cycle()).empty()) << length << " bytes";
        Center().ClearAlarm();
        m_listener.Take();
    }
    const std::string text = log.Text();
    EXPECT_EQ(text.find("[AlarmFactory]"), text.rfind("[AlarmFactory]")) << text;
    EXPECT_NE(text.find("ERROR [AlarmFactory] Alarm report 0x4007 from device \"Recorder v40-short\" (v40-short) "
                        "dropped: 4 bytes where its record needs at least 140."),
              std::string::npos)
        << text;
    m_v40.ReceiveRawData(0x4007, &sender, reinterpret_cast<char*>(&info), kAlarmInfoV40FixedLength);
    EXPECT_EQ(Begins(Cycle()).size(), 1u) << "the fixed part alone";
}

TEST_F(V40AlarmFactoryTest, ARecordWithoutListIsLoggedAndBuildsOnlyWhatNeedsNoList)
{
    AddRecorder(2, 1);
    LogCapture log;
    NVX_ALARMINFO_V40 info{};
    info.dwAlarmType = 7;
    NVX_ALARMER sender = Sender();
    m_v40.ReceiveRawData(0x4007, &sender, reinterpret_cast<char*>(&info), 148);
    EXPECT_EQ(Begins(Cycle()).size(), 1u);
    EXPECT_TRUE(log.Contains("Grell RawAlarmV40 AlarmData is null. Alarm Type = 7."));
}

}  // namespace alarm_factory_test
}  // namespace corvane::test
