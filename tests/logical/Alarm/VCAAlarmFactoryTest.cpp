#include "logical/Alarm/VCAAlarmFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "Alarm/AlarmSiteTest.h"
#include "logical/Alarm/ChannelIntelAlarm.h"
#include "logical/Alarm/IIntelUrlAlarmPulse.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace vca_alarm_factory_test {

constexpr int kVcaCommand = 0x1102;
constexpr std::uint32_t kNone = IAlarm::kNoneID;
const char* const kReportUrl = "http://10.0.0.5/picture/vca-1.jpg";

// What an intelligent channel alarm carried when it began.
struct SeenAlarm
{
    long alarmType;
    int objectType;
    std::string objectGUID;
    std::string url;  // of the pulse of a URL-class alarm
    bool valid;       // of the information record
    std::uint32_t picID;
    std::uint32_t picID2;
    std::time_t occurredTime;
    std::time_t triggerTime;
};

class CIntelAlarmRecorder : public CRecordingAlarmListener
{
public:
    void BeginAlarm(const IAlarm* alarm) override
    {
        const auto* intel = dynamic_cast<const CChannelIntelAlarm*>(alarm);
        ASSERT_NE(intel, nullptr) << "alarm type " << alarm->GetAlarmType();
        const IAlarmPulse* pulse = alarm->GetLastAlarmPulse();
        const auto* urlPulse = dynamic_cast<const IIntelUrlAlarmPulse*>(pulse);
        seen.push_back({alarm->GetAlarmType(), alarm->GetObjectType(), alarm->GetObjectGUID(),
                        urlPulse ? urlPulse->GetIntelUrlAlarmURL() : "", intel->GetIntelAlarmInfoData().bValid,
                        alarm->GetAlarmPicID(), alarm->GetAlarmPicID2(), alarm->GetOccurredTime(),
                        pulse->GetTriggerTime()});
    }

    std::vector<SeenAlarm> seen;
};

NVX_VCA_ALARM VcaReport(std::uint16_t eventType, std::uint8_t smart = 0)
{
    NVX_VCA_ALARM report{};
    report.wEventType = eventType;
    report.bySmart = smart;
    report.byChannel = 1;
    return report;
}

// The report with its picture sent as this URL text; the text must outlive it.
NVX_VCA_ALARM WithUrl(NVX_VCA_ALARM report, std::string& url)
{
    report.byPicTransType = kVcaPictureAsUrl;
    report.pPicData = url.data();
    report.dwPicDataLen = static_cast<std::uint32_t>(url.size());
    return report;
}

class VCAAlarmFactoryTest : public AlarmSiteTest
{
protected:
    void SetUp() override
    {
        AlarmSiteTest::SetUp();
        AddRecorder(7, 0, 0);  // channels 0 to 6
        Center().RegisterListener(&m_intel);
        Center().RunCycle();
    }

    void TearDown() override
    {
        AlarmSiteTest::TearDown();
        Center().UnregisterListener(&m_intel);
    }

    // The alarms begun for the report, handed over with this length in a
    // buffer that holds at least the record; they are ended afterwards.
    std::vector<SeenAlarm> Raise(const NVX_VCA_ALARM& report, unsigned int length = sizeof(NVX_VCA_ALARM))
    {
        std::vector<char> buffer(std::max<std::size_t>(length, sizeof(report)));
        std::memcpy(buffer.data(), &report, sizeof(report));
        NVX_ALARMER sender = Sender();
        m_factory.ReceiveRawData(kVcaCommand, &sender, buffer.data(), length);
        Cycle();
        Center().ClearAlarm();
        m_listener.Take();
        std::vector<SeenAlarm> seen;
        seen.swap(m_intel.seen);
        return seen;
    }

    CVCAAlarmFactory m_factory;
    CIntelAlarmRecorder m_intel;
};

struct EventCase
{
    std::uint16_t eventType;
    std::uint8_t smart;
    std::uint8_t lectureState;
    std::uint8_t answerState;
    long alarmType;  // 0: no alarm
};

TEST_F(VCAAlarmFactoryTest, TheEventTypeAndItsSelectorChooseTheAlarmType)
{
    // clang-format off
    const EventCase cases[] = {
        // Smart flag 1: the smart event's code; 0: the behaviour-analysis code; others: none.
        {1, 1, 0, 0, 901}, {1, 0, 0, 0, 100001}, {1, 2, 0, 0, 0},
        {2, 1, 0, 0, 1103}, {2, 0, 0, 0, 100002}, {3, 1, 0, 0, 1104}, {3, 0, 0, 0, 100003},
        {4, 1, 0, 0, 904}, {4, 0, 0, 0, 100004}, {5, 1, 0, 0, 1105}, {5, 0, 0, 0, 100005},
        {7, 1, 0, 0, 1107}, {7, 0, 0, 0, 100007}, {8, 1, 0, 0, 1106}, {8, 0, 0, 0, 100008},
        {9, 1, 0, 0, 1108}, {9, 0, 0, 0, 100009}, {13, 1, 0, 0, 1109}, {13, 0, 0, 0, 100013},
        {14, 1, 0, 0, 1110}, {14, 0, 0, 0, 100014}, {14, 255, 0, 0, 0},
        // One code each; the smart flag is not read.
        {6, 2, 0, 0, 100006}, {10, 2, 0, 0, 100010}, {11, 1, 0, 0, 100011}, {12, 0, 0, 0, 100012},
        {15, 2, 0, 0, 100015}, {16, 0, 0, 0, 100016}, {17, 0, 0, 0, 100017}, {18, 0, 0, 0, 100018},
        {20, 0, 0, 0, 100020}, {21, 0, 0, 0, 100021}, {22, 0, 0, 0, 100022}, {23, 0, 0, 0, 100023},
        {24, 0, 0, 0, 100024}, {25, 0, 0, 0, 100025}, {29, 0, 0, 0, 100029}, {30, 0, 0, 0, 100030},
        {31, 0, 0, 0, 100031}, {32, 0, 0, 0, 100032}, {35, 0, 0, 0, 100037}, {36, 0, 0, 0, 100038},
        {37, 0, 0, 0, 100039}, {38, 0, 0, 0, 100040},
        // Lecture and answering: their own start/end state, 1 start, 2 end.
        {26, 0, 1, 0, 100033}, {26, 0, 2, 0, 100034}, {26, 0, 0, 0, 0}, {26, 0, 3, 0, 0}, {26, 0, 0, 1, 0},
        {27, 0, 0, 1, 100035}, {27, 0, 0, 2, 100036}, {27, 0, 0, 0, 0}, {27, 0, 1, 0, 0},
        // Not events of this report.
        {0, 0, 0, 0, 0}, {19, 0, 0, 0, 0}, {28, 0, 0, 0, 0}, {33, 0, 0, 0, 0}, {34, 0, 0, 0, 0},
        {39, 0, 0, 0, 0}, {65535, 1, 1, 1, 0},
    };
    // clang-format on
    for (const EventCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.eventType << ", smart " << int(c.smart) << ", lecture "
                                        << int(c.lectureState) << ", answer " << int(c.answerState));
        NVX_VCA_ALARM report = VcaReport(c.eventType, c.smart);
        report.byLectureState = c.lectureState;
        report.byAnswerState = c.answerState;
        const auto seen = Raise(report);
        if (c.alarmType == 0) {
            EXPECT_TRUE(seen.empty());
            continue;
        }
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].alarmType, c.alarmType);
    }
}

struct UrlCase
{
    std::uint16_t eventType;
    std::uint8_t lectureState;
    bool carriesReportUrl;
};

TEST_F(VCAAlarmFactoryTest, AUrlReportGivesAUrlAlarmWithTheReportUrlWhereTheEventKeepsIt)
{
    const UrlCase cases[] = {
        {7, 0, true},   {1, 0, true},   {6, 0, true},   {18, 0, true},  {35, 0, true},  {38, 0, true},  {26, 2, true},
        {26, 1, false}, {15, 0, false}, {16, 0, false}, {17, 0, false}, {20, 0, false}, {21, 0, false}, {22, 0, false},
        {23, 0, false}, {24, 0, false}, {25, 0, false}, {29, 0, false}, {30, 0, false}, {31, 0, false}, {32, 0, false},
    };
    for (const UrlCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.eventType << ", lecture " << int(c.lectureState));
        std::string url = kReportUrl;
        NVX_VCA_ALARM report = WithUrl(VcaReport(c.eventType), url);
        report.byLectureState = c.lectureState;
        const auto seen = Raise(report);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].objectType, IAlarm::ObjectChannelUrl);
        EXPECT_EQ(seen[0].url, c.carriesReportUrl ? kReportUrl : "");
        EXPECT_EQ(seen[0].picID, kNone);
        EXPECT_EQ(seen[0].picID2, kNone);
    }
}

TEST_F(VCAAlarmFactoryTest, AUrlReportWithoutPictureDataGivesAUrlAlarmWithoutUrl)
{
    std::string url = kReportUrl;
    NVX_VCA_ALARM noLength = WithUrl(VcaReport(7), url);
    noLength.dwPicDataLen = 0;
    NVX_VCA_ALARM noData = WithUrl(VcaReport(7), url);
    noData.pPicData = nullptr;
    for (const NVX_VCA_ALARM& report : {noLength, noData}) {
        const auto seen = Raise(report);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].objectType, IAlarm::ObjectChannelUrl);
        EXPECT_EQ(seen[0].url, "");
    }
}

TEST_F(VCAAlarmFactoryTest, TheTargetRectangleMarksOnlyAUrlAlarmsRecordValid)
{
    std::string url = kReportUrl;
    NVX_VCA_ALARM report = WithUrl(VcaReport(1), url);
    auto seen = Raise(report);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].valid) << "an all-zero rectangle";
    for (const std::size_t byte : {0u, 15u}) {
        SCOPED_TRACE(byte);
        NVX_VCA_ALARM marked = report;
        marked.byTargetRect[byte] = 0x80;
        seen = Raise(marked);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].valid);
    }

    // Any other transfer mode: a plain intelligent alarm, its picture not kept.
    NVX_VCA_ALARM picture = report;
    picture.byPicTransType = 0;
    picture.byTargetRect[3] = 1;
    seen = Raise(picture);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].objectType, IAlarm::ObjectChannel);
    EXPECT_FALSE(seen[0].valid);
    EXPECT_EQ(seen[0].url, "");
    EXPECT_EQ(seen[0].picID, kNone);
    EXPECT_EQ(seen[0].picID2, kNone);
}

struct ChannelCase
{
    std::uint16_t eventType;
    std::uint16_t extended;
    std::uint8_t channel;
    std::uint8_t deviceChannel;
    int raisedOn;
};

TEST_F(VCAAlarmFactoryTest, TheChannelIsTheExtendedNumberThenTheChannelThenForSomeEventsTheDevicesOwn)
{
    const ChannelCase cases[] = {
        {1, 5, 3, 2, 5},  {18, 5, 0, 2, 5}, {1, 0, 0, 2, 0},  {18, 0, 0, 2, 2},
        {35, 0, 0, 6, 6}, {36, 0, 0, 4, 4}, {35, 0, 3, 6, 3}, {6, 0, 0, 6, 0},
    };
    for (const ChannelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.eventType << ", extended " << c.extended << ", channel "
                                        << int(c.channel) << ", device channel " << int(c.deviceChannel));
        NVX_VCA_ALARM report = VcaReport(c.eventType);
        report.wChannelEx = c.extended;
        report.byChannel = c.channel;
        report.byDevChannel = c.deviceChannel;
        const auto seen = Raise(report);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].objectGUID, ChannelGUID(c.raisedOn));
    }
}

TEST_F(VCAAlarmFactoryTest, OccurrenceAndTriggerTimeAreOneReadingOfTheClientsClock)
{
    std::string url = kReportUrl;
    for (const NVX_VCA_ALARM& report : {VcaReport(4, 1), WithUrl(VcaReport(4, 1), url)}) {
        const std::time_t before = std::time(nullptr);
        const auto seen = Raise(report);
        const std::time_t after = std::time(nullptr);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].triggerTime, seen[0].occurredTime);
        EXPECT_GE(seen[0].occurredTime, before);
        EXPECT_LE(seen[0].occurredTime, after);
    }
}

TEST_F(VCAAlarmFactoryTest, ABufferShorterThanTheRecordIsDroppedALongerOneUsedForItsStart)
{
    const NVX_VCA_ALARM report = VcaReport(1, 1);
    for (const unsigned int length : {0u, 1u, 351u})
        EXPECT_TRUE(Raise(report, length).empty()) << "length " << length;
    NVX_ALARMER sender = Sender();
    NVX_VCA_ALARM copy = report;
    m_factory.ReceiveRawData(kVcaCommand, nullptr, reinterpret_cast<char*>(&copy), sizeof(copy));
    m_factory.ReceiveRawData(kVcaCommand, &sender, nullptr, sizeof(copy));
    Cycle();
    EXPECT_TRUE(m_intel.seen.empty());
    EXPECT_EQ(Raise(report, 352).size(), 1u);
    EXPECT_EQ(Raise(report, 400).size(), 1u);
}

struct UrlLengthCase
{
    const char* what;
    std::string data;      // the bytes behind the picture pointer
    std::uint32_t stated;  // the report's picture data length
    std::string url;       // the alarm's URL
    bool logged;
};

// The device's length is outside input: the text ends at its NUL or at the
// stated length, and is never read past kMaxPictureUrlLength bytes.
TEST_F(VCAAlarmFactoryTest, TheUrlEndsAtItsNulOrItsLengthAndAnOverlongOneIsLeftOut)
{
    const std::uint32_t max = CVCAAlarmFactory::kMaxPictureUrlLength;
    const std::string longest(max, 'u');
    const UrlLengthCase cases[] = {
        {"NUL inside the length", std::string("http://a/1.jpg\0junk", 19), 19, "http://a/1.jpg", false},
        {"length inside the text", "http://a/1.jpgXYZ", 14, "http://a/1.jpg", false},
        {"the widest length", "http://a/1.jpg", 0xFFFFFFFF, "http://a/1.jpg", false},
        {"the longest URL", longest, max, longest, false},
        {"one byte longer", longest + "u", max + 1, "", true},
    };
    for (const UrlLengthCase& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        std::string data = c.data;
        NVX_VCA_ALARM report = WithUrl(VcaReport(7), data);
        report.dwPicDataLen = c.stated;
        const auto seen = Raise(report);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].url, c.url);
        EXPECT_EQ(log.Contains("Wund CVCAAlarmFactory: the picture URL of event 7 is longer than 4096 bytes"), c.logged)
            << log.Text();
    }
}

TEST_F(VCAAlarmFactoryTest, AnUnknownChannelRaisesNothingAndLogsNothing)
{
    LogCapture log;
    NVX_VCA_ALARM report = VcaReport(1, 1);
    report.byChannel = 9;
    EXPECT_TRUE(Raise(report).empty());
    EXPECT_FALSE(log.Contains("GetAbstractChannelStrcut")) << log.Text();
}

}  // namespace vca_alarm_factory_test
}  // namespace corvane::test
