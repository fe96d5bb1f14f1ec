#include "ui/RecordSchedule/StreamCfgBusiness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "NuvexSDK/AlarmInputRecords.h"
#include "NuvexSDK/EventRecords.h"
#include "RecordScheduleSite.h"

namespace stream_cfg_business_test {

using namespace record_schedule_site;
using Corvane::CStreamCfgBusiness;
using simsite::Outcome;

QStringList g_debugLines;

void KeepDebugLine(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg)
        g_debugLines.append(text);
}

class StreamCfgBusinessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddCamera();
        g_debugLines.clear();
    }
    void TearDown() override { Site()->Reset(); }

    CStreamCfgBusiness m_business;
};

TEST_F(StreamCfgBusinessTest, RefusedArgumentsNeverReachTheDevice)
{
    NVX_RECORD_V40 record{};
    NVX_RECORD_V30 older{};
    tagNVX_HOLIDAY_RECORD holiday{};
    tagNVX_SCHED_CAPTURECFG capture{};
    tagNVX_HOLIDAY_HANDLE handle{};
    tagNVX_CHANNEL_GROUP groups[1] = {{76, 1, 0, {}}};
    tagNVX_AUDIO_EXCEPTION audio[1]{};
    const auto motion = std::make_unique<NVX_MOTION_V40>();
    const auto cover = std::make_unique<NVX_HIDEALARM_V40>();
    const auto videoLoss = std::make_unique<NVX_VILOST_V40>();
    const auto vca = std::make_unique<tagNVX_VCA_DETECTION_CFG_V40>();
    const auto aux = std::make_unique<tagNVX_IPC_AUX_ALARMCFG>();
    tagNVX_DETECT_FACE face{};
    tagNVX_SCENECHANGE_DETECTION scene{};
    tagNVX_VCA_FIELDDETECION region{};
    tagNVX_IPC_PIR_ALARMCFG_EX pir{};
    tagNVX_PTZ_LOCKCFG lock{};
    const std::vector<std::pair<const char*, std::function<int()>>> calls = {
        {"V40 read, no login", [&] { return m_business.GetRecordParameters(-1, 1, &record); }},
        {"V40 write, negative channel", [&] { return m_business.SetRecordParameters(kLogin, -1, &record); }},
        {"V30 read, null record",
         [&] { return m_business.GetRecordParameters(kLogin, 1, static_cast<NVX_RECORD_V30*>(nullptr)); }},
        {"V30 write, no login", [&] { return m_business.SetRecordParameters(-1, 1, &older); }},
        {"holiday write, negative channel",
         [&] { return m_business.SetRecordHolidayParameters(kLogin, -2, &holiday); }},
        {"capture schedule read, no login", [&] { return m_business.GetSnapshotSchedParameters(-1, 1, &capture); }},
        {"event holiday write, null record",
         [&] { return m_business.SetCameraHolidayParameters(kLogin, 1, 1243, nullptr); }},
        {"event holiday read, no login", [&] { return m_business.GetCameraHolidayParameters(-1, 1, 1242, &handle); }},
        {"group read, no channels", [&] { return m_business.GetAudioDetection(kLogin, groups, audio, 0); }},
        {"group write, no login", [&] { return m_business.SetAudioDetection(-1, groups, audio, 1); }},
        {"motion read, negative channel", [&] { return m_business.GetMotionParameters(kLogin, -1, motion.get()); }},
        {"motion write, null record", [&] { return m_business.SetMotionParameters(kLogin, 1, nullptr); }},
        {"tampering read, no login", [&] { return m_business.GetCoverParameters(-1, 1, cover.get()); }},
        {"video-loss write, negative channel",
         [&] { return m_business.SetVideoLossParameters(kLogin, -1, videoLoss.get()); }},
        {"face read, no channels", [&] { return m_business.GetFaceDetectAlarm(kLogin, groups, &face, 0); }},
        {"scene-change write, no login", [&] { return m_business.SetSceneChangeAlarm(-1, groups, &scene, 1); }},
        {"region-entrance read, negative count",
         [&] { return m_business.GetEnterRegionAlarm(kLogin, groups, &region, -1); }},
        {"VCA write, null record", [&] { return m_business.SetVCADetection(kLogin, 1, nullptr); }},
        {"VCA read, negative channel", [&] { return m_business.GetVCADetection(kLogin, -1, vca.get()); }},
        {"auxiliary alarms read, no login", [&] { return m_business.GetAuxAlarmInfo(-1, 1, aux.get()); }},
        {"PIR write, negative channel", [&] { return m_business.SetPirAlarmInfo(kLogin, -1, &pir); }},
        {"PTZ lock read, no login", [&] { return m_business.GetPtzLockInfo(-1, 1, &lock); }},
        {"PTZ lock write, null record", [&] { return m_business.SetPtzLockInfo(kLogin, 1, nullptr); }},
    };
    for (const auto& call : calls)
        EXPECT_EQ(call.second(), -1) << call.first;
    EXPECT_TRUE(Site()->GetJournal().empty());
}

TEST_F(StreamCfgBusinessTest, AWriteSetsTheSizeWordAndAReadCopiesTheDevicesRecord)
{
    NVX_RECORD_V40 record{};
    record.dwRecord = 1;
    record.byStreamType = 1;
    ASSERT_EQ(m_business.SetRecordParameters(kLogin, 2, &record), 0);
    EXPECT_EQ(record.dwSize, 2620u);

    NVX_RECORD_V40 back{};
    ASSERT_EQ(m_business.GetRecordParameters(kLogin, 2, &back), 0);
    EXPECT_TRUE(SameBytes(back, record));
    EXPECT_TRUE(SameBytes(back, DeviceBlock<NVX_RECORD_V40>(1008, 2)));
}

TEST_F(StreamCfgBusinessTest, AFailedReadLeavesTheCallersRecordAlone)
{
    tagNVX_JPEG_CAPTURE_CFG record{};
    record.byRes[10] = 77;
    Site()->ScriptOutcome("NVX_GetDVRConfig", Outcome::Failure(8));
    EXPECT_EQ(m_business.GetSnapshotCfgParameters(kLogin, 1, &record), -1);
    EXPECT_EQ(record.byRes[10], 77);
}

TEST_F(StreamCfgBusinessTest, HolidayWritesReturnTheDevicesErrorNumberOtherWritesMinusOne)
{
    tagNVX_HOLIDAY_RECORD holiday{};
    tagNVX_HOLIDAY_HANDLE handle{};
    tagNVX_SCHED_CAPTURECFG capture{};
    Site()->ScriptOutcome("NVX_SetDVRConfig", Outcome::Failure(23));
    EXPECT_EQ(m_business.SetRecordHolidayParameters(kLogin, 1, &holiday), 23);
    Site()->ScriptOutcome("NVX_SetDVRConfig", Outcome::Failure(29));
    EXPECT_EQ(m_business.SetCameraHolidayParameters(kLogin, 1, 1245, &handle), 29);
    Site()->ScriptOutcome("NVX_SetDVRConfig", Outcome::Failure(23));
    EXPECT_EQ(m_business.SetSnapshotSchedParameters(kLogin, 1, &capture), -1);
    EXPECT_EQ(m_business.SetRecordHolidayParameters(kLogin, 1, &holiday), 0);
}

TEST_F(StreamCfgBusinessTest, OnlyTheEnableBytesOfTheHolidayPlanCount)
{
    EXPECT_FALSE(m_business.ParaseAllHolidayEnable(kLogin)) << "a new device has no holiday";

    std::vector<std::uint8_t> plan = *Site()->Config().Read(kGuid, 1240, -1);
    for (int holiday = 0; holiday < NVX_MAX_HOLIDAYS; ++holiday)
        plan[4 + holiday * NVX_HOLIDAY_ENTRY_SIZE + 1] = 0xff;
    Site()->Config().Write(kGuid, 1240, -1, plan);
    EXPECT_FALSE(m_business.ParaseAllHolidayEnable(kLogin)) << "bytes beside the enable bytes";

    EnableHoliday(NVX_MAX_HOLIDAYS - 1);
    EXPECT_TRUE(m_business.ParaseAllHolidayEnable(kLogin)) << "the last holiday";

    Site()->ClearJournal();
    EXPECT_FALSE(m_business.ParaseAllHolidayEnable(-1));
    ASSERT_EQ(Site()->GetCalls("NVX_GetDVRConfig").size(), 1u) << "a negative login still asks the device";
    EXPECT_EQ(Site()->GetCalls("NVX_GetDVRConfig")[0].arguments[2], "-1") << "the whole device";
}

TEST_F(StreamCfgBusinessTest, AGroupCallFailsOnTheFirstChannelThatFails)
{
    qInstallMessageHandler(KeepDebugLine);
    Site()->Config().SetStatus(kGuid, 3364, 2, 45);
    tagNVX_CHANNEL_GROUP groups[3] = {{76, 1, 0, {}}, {76, 2, 0, {}}, {76, 3, 0, {}}};
    tagNVX_VCA_DEFOCUSPARAM records[3]{};
    const int result = m_business.GetDefocusDetection(kLogin, groups, records, 3);
    const int allGood = m_business.GetDefocusDetection(kLogin, groups, records, 1);
    Site()->ScriptOutcome("NVX_SetDeviceConfig", Outcome::Failure(12));
    const int refused = m_business.SetDefocusDetection(kLogin, groups, records, 1);
    qInstallMessageHandler(nullptr);

    EXPECT_EQ(result, -1);
    EXPECT_EQ(records[2].dwSize, 364u) << "the device filled the channels it could";
    EXPECT_EQ(allGood, 0);
    EXPECT_EQ(refused, -1);
    EXPECT_EQ(g_debugLines, (QStringList{"[stream config]----error GET_DEFOCUSPARAM[i], error code (45).",
                                         "[stream config]----error SET_DEFOCUSPARAM, error code (12)."}));
}

// A picture configuration whose every byte tells where it sits.
std::vector<std::uint8_t> PicturePattern()
{
    std::vector<std::uint8_t> bytes(sizeof(NVX_PICCFG_V40));
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    const std::uint32_t size = sizeof(NVX_PICCFG_V40);
    std::memcpy(bytes.data(), &size, sizeof size);
    return bytes;
}

struct PicturePart
{
    const char* what;
    std::size_t offset;
    std::size_t size;
    std::function<int(CStreamCfgBusiness&, int channel, std::vector<std::uint8_t>& record)> get;
    std::function<int(CStreamCfgBusiness&, int channel, std::vector<std::uint8_t>& record)> set;
};

// The record of a part in a byte vector of its size, passed as the part's type.
template <class Part>
PicturePart MakePart(const char* what, std::size_t offset, int (CStreamCfgBusiness::*get)(int, int, Part*),
                     int (CStreamCfgBusiness::*set)(int, int, Part*))
{
    return {what, offset, sizeof(Part),
            [get](CStreamCfgBusiness& business, int channel, std::vector<std::uint8_t>& record) {
                return (business.*get)(kLogin, channel, reinterpret_cast<Part*>(record.data()));
            },
            [set](CStreamCfgBusiness& business, int channel, std::vector<std::uint8_t>& record) {
                return (business.*set)(kLogin, channel, reinterpret_cast<Part*>(record.data()));
            }};
}

std::vector<PicturePart> PictureParts()
{
    return {
        MakePart("video loss", 164, &CStreamCfgBusiness::GetVideoLossParameters,
                 &CStreamCfgBusiness::SetVideoLossParameters),
        MakePart("motion", 33788, &CStreamCfgBusiness::GetMotionParameters, &CStreamCfgBusiness::SetMotionParameters),
        MakePart("tampering", 60192, &CStreamCfgBusiness::GetCoverParameters, &CStreamCfgBusiness::SetCoverParameters)};
}

TEST_F(StreamCfgBusinessTest, APicturePartIsReadOutOfAndWrittenIntoTheWholeConfiguration)
{
    constexpr int kChannel = 2;
    for (const PicturePart& part : PictureParts()) {
        const std::vector<std::uint8_t> pattern = PicturePattern();
        ASSERT_TRUE(Site()->Config().Write(kGuid, 6179, kChannel, pattern)) << part.what;
        const auto begin = pattern.begin() + static_cast<std::ptrdiff_t>(part.offset);
        const std::vector<std::uint8_t> stored(begin, begin + static_cast<std::ptrdiff_t>(part.size));

        std::vector<std::uint8_t> record(part.size, 0);
        ASSERT_EQ(part.get(m_business, kChannel, record), 0) << part.what;
        EXPECT_EQ(record, stored) << part.what;

        std::fill(record.begin(), record.end(), 0xA5);
        Site()->ClearJournal();
        ASSERT_EQ(part.set(m_business, kChannel, record), 0) << part.what;
        std::vector<std::uint8_t> expected = pattern;
        std::copy(record.begin(), record.end(), expected.begin() + static_cast<std::ptrdiff_t>(part.offset));
        EXPECT_EQ(*Site()->Config().Read(kGuid, 6179, kChannel), expected)
            << part.what << ": every other byte goes back as read";
        const std::vector<simsite::SdkCall> journal = Site()->GetJournal();
        ASSERT_EQ(journal.size(), 2u) << part.what;
        EXPECT_EQ(journal[0].arguments[1], "6179");
        EXPECT_EQ(journal[1].arguments[1], "6180");
        EXPECT_EQ(journal[1].arguments[2], "2");
    }
}

TEST_F(StreamCfgBusinessTest, APicturePartWhoseReadFailsIsNeitherCopiedNorWritten)
{
    for (const PicturePart& part : PictureParts()) {
        std::vector<std::uint8_t> record(part.size, 0x3C);
        Site()->ClearJournal();
        Site()->ScriptOutcome("NVX_GetDVRConfig", Outcome::Failure(7));
        EXPECT_EQ(part.get(m_business, 1, record), -1) << part.what;
        EXPECT_EQ(record, std::vector<std::uint8_t>(part.size, 0x3C)) << part.what << ": the record stays";

        Site()->ScriptOutcome("NVX_GetDVRConfig", Outcome::Failure(7));
        EXPECT_EQ(part.set(m_business, 1, record), -1) << part.what;
        EXPECT_TRUE(Site()->GetCalls("NVX_SetDVRConfig").empty()) << part.what << ": nothing is written";

        Site()->ScriptOutcome("NVX_SetDVRConfig", Outcome::Failure(9));
        EXPECT_EQ(part.set(m_business, 1, record), -1) << part.what << ": a refused write";
    }
}

TEST_F(StreamCfgBusinessTest, GroupedEventCallsNameTheirCommandWhenTheyFail)
{
    struct GroupedCall
    {
        const char* name;
        std::uint32_t readCommand;
        bool write;
        std::function<int(tagNVX_CHANNEL_GROUP*, int)> call;
    };
    auto face = std::make_unique<tagNVX_DETECT_FACE[]>(2);
    auto scene = std::make_unique<tagNVX_SCENECHANGE_DETECTION[]>(2);
    auto region = std::make_unique<tagNVX_VCA_FIELDDETECION[]>(2);
    auto lines = std::make_unique<tagNVX_VCA_TRAVERSE_PLANEPARAM[]>(2);
    const GroupedCall calls[] = {
        {"GET_FACE_DETECT", 3352, false,
         [&](tagNVX_CHANNEL_GROUP* g, int n) { return m_business.GetFaceDetectAlarm(kLogin, g, face.get(), n); }},
        {"SET_FACE_DETECT", 3352, true,
         [&](tagNVX_CHANNEL_GROUP* g, int n) { return m_business.SetFaceDetectAlarm(kLogin, g, face.get(), n); }},
        {"GET_SceneChange", 3356, false,
         [&](tagNVX_CHANNEL_GROUP* g, int n) { return m_business.GetSceneChangeAlarm(kLogin, g, scene.get(), n); }},
        {"SET_SceneChange", 3356, true,
         [&](tagNVX_CHANNEL_GROUP* g, int n) { return m_business.SetSceneChangeAlarm(kLogin, g, scene.get(), n); }},
        {"GET_FIELD_DETECTION", 3362, false,
         [&](tagNVX_CHANNEL_GROUP* g, int n) { return m_business.GetEnterRegionAlarm(kLogin, g, region.get(), n); }},
        {"SET_FIELD_DETECTION", 3362, true,
         [&](tagNVX_CHANNEL_GROUP* g, int n) { return m_business.SetEnterRegionAlarm(kLogin, g, region.get(), n); }},
        {"GET_TRAVERSE_PLANE_DETECTION", 3360, false,
         [&](tagNVX_CHANNEL_GROUP* g, int n) { return m_business.GetTraversePlaneAlarm(kLogin, g, lines.get(), n); }},
        {"SET_TRAVERSE_PLANE_DETECTION", 3360, true,
         [&](tagNVX_CHANNEL_GROUP* g, int n) { return m_business.SetTraversePlaneAlarm(kLogin, g, lines.get(), n); }},
    };
    qInstallMessageHandler(KeepDebugLine);
    for (const GroupedCall& c : calls) {
        const std::string function = c.write ? "NVX_SetDeviceConfig" : "NVX_GetDeviceConfig";
        tagNVX_CHANNEL_GROUP groups[2] = {{76, 1, 0, {}}, {76, 3, 0, {}}};
        g_debugLines.clear();
        Site()->ClearJournal();
        EXPECT_EQ(c.call(groups, 2), 0) << c.name;
        Site()->Config().SetStatus(kGuid, c.readCommand, 3, 45);
        EXPECT_EQ(c.call(groups, 2), -1) << c.name << ": the second channel fails";
        Site()->Config().SetStatus(kGuid, c.readCommand, 3, 0);
        Site()->ScriptOutcome(function, Outcome::Failure(12));
        EXPECT_EQ(c.call(groups, 1), -1) << c.name;
        EXPECT_EQ(Site()->GetCalls(function).size(), 3u) << c.name << ": one exchange per call";
        EXPECT_EQ(g_debugLines, (QStringList{QString("[stream config]----error %1[i], error code (45).").arg(c.name),
                                             QString("[stream config]----error %1, error code (12).").arg(c.name)}));
    }
    qInstallMessageHandler(nullptr);
}

TEST_F(StreamCfgBusinessTest, ThePirRecordGoesIntoEveryPirEntryOfTheAuxiliaryAlarms)
{
    constexpr int kChannel = 1;
    const auto block = std::make_unique<tagNVX_IPC_AUX_ALARMCFG>();
    block->dwSize = sizeof(tagNVX_IPC_AUX_ALARMCFG);
    const std::uint8_t types[8] = {NVX_AUX_ALARM_WIRELESS, NVX_AUX_ALARM_PIR, 0, NVX_AUX_ALARM_CALLHELP, 0, 0, 0,
                                   NVX_AUX_ALARM_PIR};
    for (int k = 0; k < 8; ++k) {
        block->struAlarm[k].byAlarmType = types[k];
        std::memset(block->struAlarm[k].byAlarm, 0x11 * (k + 1), sizeof block->struAlarm[k].byAlarm);
        block->struAlarm[k].byRes1[0] = 0x77;
        block->struAlarm[k].byRes2[0] = 0x66;
    }
    block->byRes[63] = 0x55;
    PutDeviceBlock(3209, kChannel, *block);

    tagNVX_IPC_PIR_ALARMCFG_EX pir{};
    std::memcpy(pir.byAlarmName, "Hall", 4);
    pir.byAlarmHandle = 1;
    pir.dwHandleType = NVX_HANDLE_ENABLE;
    ASSERT_EQ(m_business.SetPirAlarmInfo(kLogin, kChannel, &pir), 0);

    const auto expected = std::make_unique<tagNVX_IPC_AUX_ALARMCFG>(*block);
    std::memcpy(expected->struAlarm[1].byAlarm, &pir, sizeof pir);
    std::memcpy(expected->struAlarm[7].byAlarm, &pir, sizeof pir);
    const auto written =
        std::make_unique<tagNVX_IPC_AUX_ALARMCFG>(DeviceBlock<tagNVX_IPC_AUX_ALARMCFG>(3209, kChannel));
    EXPECT_TRUE(SameBytes(*written, *expected)) << "only the PIR entries' records change";

    const auto read = std::make_unique<tagNVX_IPC_AUX_ALARMCFG>();
    ASSERT_EQ(m_business.GetAuxAlarmInfo(kLogin, kChannel, read.get()), 0);
    EXPECT_TRUE(SameBytes(*read, *expected));
}

TEST_F(StreamCfgBusinessTest, AFailedPirWriteIsLoggedAndAFailedReadWritesNothing)
{
    tagNVX_IPC_PIR_ALARMCFG_EX pir{};
    qInstallMessageHandler(KeepDebugLine);
    Site()->ScriptOutcome("NVX_GetDVRConfig", Outcome::Failure(8));
    const int unread = m_business.SetPirAlarmInfo(kLogin, 1, &pir);
    const bool wroteAfterFailedRead = !Site()->GetCalls("NVX_SetDVRConfig").empty();
    Site()->ScriptOutcome("NVX_SetDVRConfig", Outcome::Failure(29));
    const int refused = m_business.SetPirAlarmInfo(kLogin, 1, &pir);
    qInstallMessageHandler(nullptr);

    EXPECT_EQ(unread, -1);
    EXPECT_FALSE(wroteAfterFailedRead);
    EXPECT_EQ(refused, -1);
    ASSERT_EQ(g_debugLines.size(), 1);
    EXPECT_TRUE(g_debugLines[0].contains("SET_IPC_AUX_ALARMCFG")) << g_debugLines[0].toStdString();
    EXPECT_TRUE(g_debugLines[0].contains("(29)"));
}

TEST_F(StreamCfgBusinessTest, SingleRecordWritesSetTheirSizeWord)
{
    const auto vca = std::make_unique<tagNVX_VCA_DETECTION_CFG_V40>();
    vca->byEnable = 1;
    ASSERT_EQ(m_business.SetVCADetection(kLogin, 3, vca.get()), 0);
    EXPECT_EQ(vca->dwSize, 31876u);
    const auto back = std::make_unique<tagNVX_VCA_DETECTION_CFG_V40>();
    ASSERT_EQ(m_business.GetVCADetection(kLogin, 3, back.get()), 0);
    EXPECT_TRUE(SameBytes(*back, *vca));
    EXPECT_EQ(Site()->GetCalls("NVX_SetDVRConfig")[0].arguments[1], "5051") << "the write command is the lower one";

    tagNVX_PTZ_LOCKCFG lock{};
    lock.byWorkMode = 1;
    ASSERT_EQ(m_business.SetPtzLockInfo(kLogin, 3, &lock), 0);
    EXPECT_EQ(lock.dwSize, 128u);
    tagNVX_PTZ_LOCKCFG lockBack{};
    ASSERT_EQ(m_business.GetPtzLockInfo(kLogin, 3, &lockBack), 0);
    EXPECT_EQ(lockBack.byWorkMode, 1);
}

TEST_F(StreamCfgBusinessTest, StandardConfigurationCallsPassTheCallRecordThrough)
{
    const std::uint32_t channel = 3;
    NVX_STD_SCHEDULE schedule{};
    tagNVX_STD_CONFIG call{};
    EXPECT_EQ(m_business.GetDeviceConfig(-1, 3536, &call), -1);
    EXPECT_EQ(m_business.GetDeviceConfig(kLogin, 3536, nullptr), -1);
    EXPECT_EQ(m_business.SetDeviceConfig(kLogin, 3537, nullptr), -1);
    EXPECT_TRUE(Site()->GetCalls("NVX_GetSTDConfig").empty());

    call.lpCondBuffer = const_cast<std::uint32_t*>(&channel);
    call.dwCondSize = sizeof channel;
    call.lpOutBuffer = &schedule;
    call.dwOutSize = sizeof schedule;
    ASSERT_EQ(m_business.GetDeviceConfig(kLogin, 3536, &call), 0);
    EXPECT_EQ(schedule.dwSize, 388u);

    schedule.struAlarmTime[1][0] = {6, 0, 18, 30};
    tagNVX_STD_CONFIG set{};
    set.lpCondBuffer = call.lpCondBuffer;
    set.dwCondSize = call.dwCondSize;
    set.lpInBuffer = &schedule;
    set.dwInSize = sizeof schedule;
    ASSERT_EQ(m_business.SetDeviceConfig(kLogin, 3537, &set), 0);
    NVX_STD_SCHEDULE back{};
    call.lpOutBuffer = &back;
    ASSERT_EQ(m_business.GetDeviceConfig(kLogin, 3536, &call), 0);
    EXPECT_EQ(back.struAlarmTime[1][0].byStopMin, 30);

    Site()->ScriptOutcome("NVX_SetSTDConfig", Outcome::Failure(40));
    EXPECT_EQ(m_business.SetDeviceConfig(kLogin, 3537, &set), -1);
    call.dwOutSize = 100;
    EXPECT_EQ(m_business.GetDeviceConfig(kLogin, 3536, &call), -1) << "a short output buffer";
}

// Wireless entries 0 and 2 both hold a record with ID 3; the call-help
// entries are 4 and 6.
TEST_F(StreamCfgBusinessTest, AWirelessOrCallHelpRecordReplacesOnlyItsOwnPlaceInTheBlock)
{
    constexpr int kChannel = 2;
    const auto block = std::make_unique<tagNVX_IPC_AUX_ALARMCFG>();
    block->dwSize = sizeof(tagNVX_IPC_AUX_ALARMCFG);
    const std::uint8_t types[8] = {NVX_AUX_ALARM_WIRELESS, NVX_AUX_ALARM_PIR,
                                   NVX_AUX_ALARM_WIRELESS, 0,
                                   NVX_AUX_ALARM_CALLHELP, 0,
                                   NVX_AUX_ALARM_CALLHELP, 0};
    for (int k = 0; k < 8; ++k) {
        block->struAlarm[k].byAlarmType = types[k];
        std::memset(block->struAlarm[k].byAlarm, 0x10 + k, sizeof block->struAlarm[k].byAlarm);
        if (types[k] != NVX_AUX_ALARM_WIRELESS)
            continue;
        for (int i = 0; i < NVX_MAX_WIRELESS_ALARMS; ++i)
            block->struAlarm[k].byAlarm[i * sizeof(tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG) + 33] =
                static_cast<std::uint8_t>(i + 1);
    }
    PutDeviceBlock(3209, kChannel, *block);

    tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG wireless{};
    std::memcpy(wireless.byAlarmName, "Fob", 3);
    wireless.byID = 3;
    ASSERT_EQ(m_business.SetSingleWirelessAlarm(kLogin, kChannel, 3, &wireless), 0);
    tagNVX_IPC_CALLHELP_ALARMCFG help{};
    help.byAlarmHandle = 1;
    ASSERT_EQ(m_business.SetCallHelpAlarm(kLogin, kChannel, &help), 0);

    const auto expected = std::make_unique<tagNVX_IPC_AUX_ALARMCFG>(*block);
    const std::size_t third = 2 * sizeof(tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG);
    std::memcpy(expected->struAlarm[0].byAlarm + third, &wireless, sizeof wireless);
    std::memcpy(expected->struAlarm[2].byAlarm + third, &wireless, sizeof wireless);
    std::memcpy(expected->struAlarm[4].byAlarm, &help, sizeof help);
    const auto written =
        std::make_unique<tagNVX_IPC_AUX_ALARMCFG>(DeviceBlock<tagNVX_IPC_AUX_ALARMCFG>(3209, kChannel));
    EXPECT_TRUE(SameBytes(*written, *expected)) << "the ID 3 record of each wireless entry, the first call-help entry";

    Site()->ClearJournal();
    EXPECT_EQ(m_business.SetSingleWirelessAlarm(kLogin, kChannel, 9, &wireless), -1) << "IDs go up to 8";
    EXPECT_EQ(m_business.SetSingleWirelessAlarm(kLogin, -1, 3, &wireless), -1);
    EXPECT_EQ(m_business.SetCallHelpAlarm(kLogin, kChannel, nullptr), -1);
    EXPECT_TRUE(Site()->GetCalls("NVX_GetDVRConfig").empty());
}

TEST_F(StreamCfgBusinessTest, TheSwitchWriteSendsACopyAndTheQuotaIsReadOnChannel255)
{
    tagNVX_STORAGE_SERVER_SWITCH_CFG switches{};
    switches.byAddInfo[3] = 1;
    ASSERT_EQ(m_business.SetStorageServerSwitch(kLogin, 40, &switches), 0);
    EXPECT_EQ(switches.dwSize, 0u) << "the caller's record stays as it was";
    const auto stored = DeviceBlock<tagNVX_STORAGE_SERVER_SWITCH_CFG>(1290, 40);
    EXPECT_EQ(stored.dwSize, sizeof(stored));
    EXPECT_EQ(stored.byAddInfo[3], 1);

    tagNVX_DISK_QUOTA_CFG quota{};
    quota.dwSize = sizeof(quota);
    quota.byAddInfoRatio = 12;
    PutDeviceBlock(1278, 255, quota);
    tagNVX_DISK_QUOTA_CFG read{};
    ASSERT_EQ(m_business.GetStorageQuota(kLogin, &read), 0);
    EXPECT_EQ(read.byAddInfoRatio, 12);
    EXPECT_EQ(m_business.GetStorageQuota(-1, &read), -1);
}

// The 264-byte PIR record and the wireless record replace the record of the
// first entry of their kind only.
TEST_F(StreamCfgBusinessTest, APlainPirOrWirelessRecordReplacesTheFirstEntryOfItsKind)
{
    auto block = std::make_unique<tagNVX_IPC_AUX_ALARMCFG>();
    block->dwSize = sizeof(*block);
    for (int k : {1, 2, 5, 6})
        block->struAlarm[k].byAlarmType = k < 3 ? NVX_AUX_ALARM_PIR : NVX_AUX_ALARM_WIRELESS;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(block.get());
    Site()->Config().Write(kGuid, 3209, 1, {bytes, bytes + sizeof(*block)});

    tagNVX_IPC_PIR_ALARMCFG pir{};
    std::memset(pir.byRes, 0x5A, sizeof(pir.byRes));
    ASSERT_EQ(m_business.SetPirAlarmInfo(kLogin, 1, &pir), 0);
    tagNVX_IPC_WIRELESS_ALARMCFG wireless{};
    std::memset(wireless.byRes, 0x6B, sizeof(wireless.byRes));
    ASSERT_EQ(m_business.SetWirelessAlarm(kLogin, 1, &wireless), 0);

    const auto stored = std::make_unique<tagNVX_IPC_AUX_ALARMCFG>(DeviceBlock<tagNVX_IPC_AUX_ALARMCFG>(3209, 1));
    EXPECT_EQ(stored->struAlarm[1].byAlarm[4], 0x5A);
    EXPECT_EQ(stored->struAlarm[1].byAlarm[264], 0) << "264 bytes and no more";
    EXPECT_EQ(stored->struAlarm[2].byAlarm[4], 0) << "the second PIR entry keeps its record";
    EXPECT_EQ(stored->struAlarm[5].byAlarm[1887], 0x6B);
    EXPECT_EQ(stored->struAlarm[6].byAlarm[4], 0);
}

TEST_F(StreamCfgBusinessTest, CabacIsAChannelBlock)
{
    tagNVX_STREAM_CABAC cabac{};
    cabac.byRes[0] = 1;
    ASSERT_EQ(m_business.SetCabacPatameters(kLogin, 2, &cabac), 0);
    tagNVX_STREAM_CABAC read{};
    ASSERT_EQ(m_business.GetCabacPatameters(kLogin, 2, &read), 0);
    EXPECT_EQ(read.dwSize, sizeof(read));
    EXPECT_EQ(read.byRes[0], 1);
    EXPECT_EQ(m_business.GetCabacPatameters(kLogin, -1, &read), -1);
}

}  // namespace stream_cfg_business_test
