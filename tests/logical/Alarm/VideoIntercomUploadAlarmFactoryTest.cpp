#include "logical/Alarm/VideoIntercomUploadAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/DeviceAlarmFactoryTest.h"

namespace corvane::test {
namespace intercom_upload_factory_test {

constexpr int kCommand = 0x1132;

class VideoIntercomUploadAlarmFactoryTest : public DeviceAlarmFactoryTest
{
protected:
    void SetUp() override
    {
        DeviceAlarmFactoryTest::SetUp();
        CAlarmImageUploader::Instance()->InitAlarmImageUploader();
    }
    void TearDown() override
    {
        DeviceAlarmFactoryTest::TearDown();
        CAlarmImageUploader::Instance()->UninitAlarmImageUploader();
    }

    static tagNVX_VIDEO_INTERCOM_EVENT Unlock(std::uint8_t kind, const char* source)
    {
        tagNVX_VIDEO_INTERCOM_EVENT report{};
        report.dwSize = sizeof report;
        report.byEventType = 1;
        report.uEventInfo.struUnlock.byUnlockType = kind;
        std::strncpy(report.uEventInfo.struUnlock.szControlSource, source, 32);
        return report;
    }

    // The ID under which the uploader holds these bytes, among the next IDs it
    // gives (other tests' pictures may come between); none when it holds them
    // under none of them.
    static std::uint32_t StoredID(const std::string& bytes)
    {
        const unsigned char byte = 0;
        const std::uint32_t probe = CAlarmImageUploader::Instance()->PushAlarmPic(&byte, 1, false);
        CAlarmImageUploader::Instance()->FreePic(probe);
        for (std::uint32_t id = probe - 64; id != probe; ++id)
            if (StoredPicture(id) == bytes)
                return id;
        return IAlarm::kNoneID;
    }

    CVideoIntercomUploadAlarmFactory m_factory;
};

TEST_F(VideoIntercomUploadAlarmFactoryTest, UnlocksAreUploadAlarmsOfTheFirstChannel)
{
    const struct
    {
        tagNVX_VIDEO_INTERCOM_EVENT report;
        const char* text;
    } cases[] = {
        {Unlock(3, "1234"), "Unlock By Card_1234"},
        {Unlock(10, "1234"), "_1234"},
        {Unlock(9, ""), "Unlock By Finger Print_"},
    };
    for (const auto& c : cases) {
        const auto begins = Raise(m_factory, kCommand, c.report);
        ASSERT_EQ(begins.size(), 1u) << c.text;
        EXPECT_EQ(begins[0].alarmType, 100600);
        EXPECT_EQ(begins[0].objectGUID, ChannelOf(m_site, 1));
        EXPECT_EQ(begins[0].details, c.text);
    }
    tagNVX_VIDEO_INTERCOM_EVENT other{};
    other.byEventType = 3;
    const auto begins = Raise(m_factory, kCommand, other);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].details, "");
}

TEST_F(VideoIntercomUploadAlarmFactoryTest, AnEventOfKindTwoGivesItsPictureBack)
{
    tagNVX_VIDEO_INTERCOM_EVENT report{};
    report.dwSize = sizeof report;
    report.byEventType = 2;
    std::memset(report.uEventInfo.szInfo, 'i', sizeof report.uEventInfo.szInfo);
    std::string picture = "picture of an event of kind 2";
    report.pPicData = reinterpret_cast<std::uint8_t*>(picture.data());
    report.dwPicDataLen = static_cast<std::uint32_t>(picture.size());
    NVX_ALARMER sender = Sender();
    // Held, the loop keeps the posted report until the picture is looked at.
    Foundry::CSingleton<CMessageLoopForAlarmFactory>::Instance()->Stop();
    m_factory.ReceiveRawData(kCommand, &sender, reinterpret_cast<char*>(&report), sizeof report);
    const std::uint32_t picID = StoredID(picture);
    ASSERT_NE(picID, IAlarm::kNoneID) << "taken over during the callback";
    DrainAlarmFactoryLoop();
    EXPECT_EQ(StoredPicture(picID), "gone") << "no alarm shows it";
    const std::vector<AlarmEvent> begins = BeginsOf(Cycle());
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].alarmType, 100608);
    EXPECT_EQ(begins[0].details, std::string(36, 'i')) << "a text filling its field";
}

TEST_F(VideoIntercomUploadAlarmFactoryTest, APictureOfAnEventWithoutChannelIsGivenBack)
{
    tagNVX_VIDEO_INTERCOM_EVENT report = Unlock(3, "1");
    std::string picture = "picture of an unknown station";
    report.pPicData = reinterpret_cast<std::uint8_t*>(picture.data());
    report.dwPicDataLen = static_cast<std::uint32_t>(picture.size());
    EXPECT_TRUE(Raise(m_factory, kCommand, report, sizeof report, 99).empty());
    EXPECT_EQ(StoredID(picture), IAlarm::kNoneID) << "given back";
}

TEST_F(VideoIntercomUploadAlarmFactoryTest, AShortBufferRaisesNothing)
{
    ExpectShortBufferDropped(m_factory, kCommand, Unlock(1, "1"));
}

}  // namespace intercom_upload_factory_test
}  // namespace corvane::test
