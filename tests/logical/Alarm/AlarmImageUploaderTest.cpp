#include "logical/Alarm/AlarmImageUploader.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include <string>
#include <vector>

#include "Alarm/JpegPicture.h"
#include "logical/Alarm/BaseAlarm.h"
#include "logical/PublicInterface/AbstractDeviceStruct.h"
#include "support/LocalHttpServer.h"

namespace corvane::test {
namespace alarm_image_uploader_test {

constexpr std::uint32_t kNone = IAlarm::kNoneID;

const unsigned char* Bytes(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

// An uploader of the test's own whose passes the test runs itself.
class CCycledUploader : public CAlarmImageUploader
{
public:
    // The thread calls Run of this class: it ends before this part goes.
    ~CCycledUploader() override { UninitAlarmImageUploader(); }
    void RunCycle() { Run(); }
};

class AlarmImageUploaderTest : public ::testing::Test
{
protected:
    void SetUp() override { m_uploader.InitAlarmImageUploader(); }

    std::uint32_t Push(const std::string& picture)
    {
        return m_uploader.PushAlarmPic(Bytes(picture), picture.size(), false);
    }

    // The stored bytes, or "gone".
    std::string Stored(std::uint32_t picID) const
    {
        unsigned char* data = nullptr;
        std::uint32_t length = 0;
        if (!m_uploader.GetAlarmPic(data, length, picID))
            return "gone";
        return std::string(reinterpret_cast<const char*>(data), length);
    }

    CCycledUploader m_uploader;
};

TEST_F(AlarmImageUploaderTest, StoresACopyOfEachPictureUnderTheNextID)
{
    std::string picture = "first picture";
    const std::uint32_t first = Push(picture);
    picture[0] = 'X';  // the factory's buffer is reused at once
    const std::uint32_t second = Push("second");

    EXPECT_NE(first, kNone);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(details::uPicIDRefCount.load(), second);
    EXPECT_EQ(Stored(first), "first picture");
    EXPECT_EQ(Stored(second), "second");
}

TEST_F(AlarmImageUploaderTest, IDsAreUniqueAcrossStores)
{
    CAlarmImageUploader other;
    other.InitAlarmImageUploader();
    const std::uint32_t here = Push("a");
    const std::uint32_t there = other.PushAlarmPic(Bytes("b"), 1, false);

    EXPECT_EQ(there, here + 1);
    EXPECT_EQ(Stored(there), "gone");
}

TEST_F(AlarmImageUploaderTest, RefusedPicturesTakeNoID)
{
    const std::string picture = "picture";
    const struct
    {
        const char* what;
        const unsigned char* data;
        std::uint32_t length;
        bool running;
    } cases[] = {
        {"no data", nullptr, 7, true},
        {"no bytes", Bytes(picture), 0, true},
        {"not running", Bytes(picture), 7, false},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.what);
        CAlarmImageUploader uploader;
        if (refused.running)
            uploader.InitAlarmImageUploader();
        const std::uint32_t before = details::uPicIDRefCount;

        EXPECT_EQ(uploader.PushAlarmPic(refused.data, refused.length, false), kNone);
        EXPECT_EQ(details::uPicIDRefCount.load(), before);
    }
}

TEST_F(AlarmImageUploaderTest, NeverGivesOutTheNoneValueAsAnID)
{
    const std::uint32_t saved = details::uPicIDRefCount;
    details::uPicIDRefCount = kNone - 1;
    const std::uint32_t picID = Push("picture");
    details::uPicIDRefCount = saved;

    EXPECT_EQ(picID, 0u);
    EXPECT_EQ(Stored(picID), "picture");
    EXPECT_TRUE(m_uploader.FreePic(picID));
}

TEST_F(AlarmImageUploaderTest, APictureIsFreedOnce)
{
    const std::uint32_t picID = Push("picture");
    const std::uint32_t kept = Push("kept");

    EXPECT_TRUE(m_uploader.FreePic(picID));
    EXPECT_FALSE(m_uploader.FreePic(picID));
    EXPECT_FALSE(m_uploader.FreePic(kNone));
    EXPECT_EQ(Stored(picID), "gone");
    EXPECT_EQ(Stored(kept), "kept");
}

TEST_F(AlarmImageUploaderTest, HandsOutTheStoredBytesThemselvesUntilFreed)
{
    const std::uint32_t picID = Push("picture");
    unsigned char* first = nullptr;
    unsigned char* again = nullptr;
    std::uint32_t length = 0;
    ASSERT_TRUE(m_uploader.GetAlarmPic(first, length, picID));
    EXPECT_TRUE(m_uploader.FreePic(Push("other")));
    ASSERT_TRUE(m_uploader.GetAlarmPic(again, length, picID));

    EXPECT_EQ(again, first);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(first), length), "picture");

    unsigned char* untouched = first;
    std::uint32_t untouchedLength = 99;
    m_uploader.FreePic(picID);
    EXPECT_FALSE(m_uploader.GetAlarmPic(untouched, untouchedLength, picID));
    EXPECT_EQ(untouched, first);
    EXPECT_EQ(untouchedLength, 99u);
}

TEST_F(AlarmImageUploaderTest, ASecondPictureTakesTheFirstPlaceWhenTheFirstIsMissing)
{
    const struct
    {
        const char* what;
        std::string first;
        std::string second;
        const char* storedAs1;
        const char* storedAs2;  // null: id2 keeps the caller's value
    } cases[] = {
        {"both", "one", "two", "one", "two"},
        {"first missing", "", "two", "two", nullptr},
        {"second missing", "one", "", "one", "gone"},
        {"both missing", "", "", "gone", nullptr},
    };
    constexpr std::uint32_t kCallersValue = 4242;
    for (const auto& pair : cases) {
        SCOPED_TRACE(pair.what);
        std::uint32_t id1 = kCallersValue;
        std::uint32_t id2 = kCallersValue;

        EXPECT_TRUE(m_uploader.PushAlarmPicWith2(Bytes(pair.first), pair.first.size(), Bytes(pair.second),
                                                 pair.second.size(), id1, id2));

        EXPECT_EQ(Stored(id1), pair.storedAs1);
        if (pair.storedAs2)
            EXPECT_EQ(Stored(id2), pair.storedAs2);
        else
            EXPECT_EQ(id2, kCallersValue);
    }
}

// Access-control devices send a second picture of 1024 bytes that used to be
// written over one dump file, lost with the next: it is stored like any other.
TEST_F(AlarmImageUploaderTest, APictureFlaggedForTheDumpIsStoredLikeAnyOther)
{
    const QString path = QCoreApplication::applicationDirPath() + "/tmp_$_$.bin";
    QFile::remove(path);
    const std::string picture(1024, '\x5A');

    const std::uint32_t first = m_uploader.PushAlarmPic(Bytes(picture), picture.size(), true);
    const std::uint32_t second = m_uploader.PushAlarmPic(Bytes("short"), 5, true);

    EXPECT_EQ(Stored(first), picture);
    EXPECT_EQ(Stored(second), "short");
    EXPECT_FALSE(QFile::exists(path));
    m_uploader.FreePic(first);
    m_uploader.FreePic(second);
}

TEST_F(AlarmImageUploaderTest, RunsItsThreadOnlyWhileStarted)
{
    EXPECT_TRUE(m_uploader.IsThreadRunning());
    const std::uint32_t picID = Push("picture");

    m_uploader.UninitAlarmImageUploader();

    EXPECT_FALSE(m_uploader.IsThreadRunning());
    EXPECT_EQ(Push("refused"), kNone);
    EXPECT_EQ(Stored(picID), "picture") << "stored pictures stay readable";
    EXPECT_TRUE(m_uploader.FreePic(picID));
    m_uploader.InitAlarmImageUploader();
    EXPECT_TRUE(m_uploader.IsThreadRunning());
    EXPECT_NE(Push("taken again"), kNone);
}

TEST_F(AlarmImageUploaderTest, APassLeavesStoredPicturesAlone)
{
    const std::uint32_t picID = Push("picture");

    m_uploader.RunCycle();

    EXPECT_EQ(Stored(picID), "picture");
}

// An alarm about one object with the pictures the test gives it.
class CPictureAlarm : public CBaseAlarm
{
public:
    CPictureAlarm(ObjectType objectType, std::uint32_t picID, std::uint32_t picID2, std::vector<std::uint32_t> subIDs)
        : CBaseAlarm(static_cast<Alarm::AlarmType>(3), "dev-1", "Device 1", Device::EncodeDevice, "plugin-1", 1000),
          m_enumObjectType(objectType), m_nPicID(picID), m_nPicID2(picID2), m_vecSubIDs(std::move(subIDs))
    {
    }

    ObjectType GetObjectType() const override { return m_enumObjectType; }
    std::uint32_t GetObjectID() const override { return 1; }
    std::string GetObjectGUID() const override { return "channel-1"; }
    std::string GetObjectName() const override { return "Object"; }
    std::uint32_t GetAlarmPicID() const override { return m_nPicID; }
    std::uint32_t GetAlarmPicID2() const override { return m_nPicID2; }
    std::vector<std::uint32_t> GetAlarmPicSubIDs() const override { return m_vecSubIDs; }

private:
    ObjectType m_enumObjectType;
    std::uint32_t m_nPicID;
    std::uint32_t m_nPicID2;
    std::vector<std::uint32_t> m_vecSubIDs;
};

TEST_F(AlarmImageUploaderTest, AnAlarmThatMakesNoJobReleasesItsPicturesAtOnce)
{
    const IAlarm::ObjectType objectTypes[] = {IAlarm::ObjectChannel, IAlarm::ObjectChannelUrl, IAlarm::ObjectAlarmInput,
                                              IAlarm::ObjectAcsDoor, IAlarm::ObjectFerrantZone};
    for (const IAlarm::ObjectType objectType : objectTypes) {
        SCOPED_TRACE(objectType);
        const std::uint32_t other = Push("other alarm's");
        const CPictureAlarm alarm(objectType, Push("main"), Push("second"), {Push("sub 1"), kNone, Push("sub 2")});

        EXPECT_TRUE(m_uploader.PushAlarm(&alarm));

        EXPECT_EQ(Stored(alarm.GetAlarmPicID()), "gone");
        EXPECT_EQ(Stored(alarm.GetAlarmPicID2()), "gone");
        for (const std::uint32_t subID : alarm.GetAlarmPicSubIDs())
            EXPECT_EQ(Stored(subID), "gone");
        EXPECT_EQ(Stored(other), "other alarm's");
    }
}

TEST_F(AlarmImageUploaderTest, RefusesAlarmsWhileStoppedAndKeepsTheirPictures)
{
    const CPictureAlarm alarm(IAlarm::ObjectChannel, Push("main"), kNone, {});
    m_uploader.UninitAlarmImageUploader();

    EXPECT_FALSE(m_uploader.PushAlarm(&alarm));
    EXPECT_FALSE(m_uploader.PushAlarm(nullptr));

    EXPECT_EQ(Stored(alarm.GetAlarmPicID()), "main");
}

TEST_F(AlarmImageUploaderTest, DownloadsAPictureFromTheDeviceIntoABufferOfTheCallers)
{
    const std::string picture = JpegPicture();
    LocalHttpServer server(AlwaysRespond(HttpResponse("200 OK", picture)));
    AbstractDeviceStruct device;
    device.LoginParam.Address = "127.0.0.1";
    unsigned char* data = nullptr;
    std::uint32_t length = 0;

    ASSERT_TRUE(m_uploader.GetAlarmPicByUrl(data, length, server.Url("/picture/1.jpg"), device));

    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), length), picture);
    m_uploader.FreePicBuffer(data);
    unsigned char* none = nullptr;
    m_uploader.FreePicBuffer(none);
}

}  // namespace alarm_image_uploader_test
}  // namespace corvane::test
