#include "ui/RecordSchedule/StreamCfgBusiness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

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

}  // namespace stream_cfg_business_test
