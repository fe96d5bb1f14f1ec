#include "NuvexSDK/PictureSearch.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include <cstring>
#include <string>
#include <vector>

#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/RoadTrafficCaptures.h"
#include "SimulatedSite/Site.h"

namespace picture_search_test {

using simsite::CSite;
using simsite::DeviceInfo;
using simsite::Outcome;

constexpr int kLogin = 21;
constexpr char kGuid[] = "GUID-TRAFFIC";

NVX_TIME Time(int hour, int minute, int second)
{
    return NVX_TIME{2026, 12, 15, hour, minute, second};
}

tagNVX_FIND_PICTURE_PARAM Condition(int type, NVX_TIME start, NVX_TIME stop, const std::string& plate = "",
                                    int province = 255)
{
    tagNVX_FIND_PICTURE_PARAM condition{};
    condition.dwSize = sizeof condition;
    condition.lChannel = 1;
    condition.byFileType = static_cast<std::uint8_t>(type);
    condition.byProvince = static_cast<std::uint8_t>(province);
    condition.struStartTime = start;
    condition.struStopTime = stop;
    std::memcpy(condition.sLicense, plate.data(), std::min(plate.size(), sizeof condition.sLicense));
    return condition;
}

std::int64_t Seconds(const NVX_TIME& time)
{
    return simsite::DeviceSeconds(time.dwYear, time.dwMonth, time.dwDay, time.dwHour, time.dwMinute, time.dwSecond);
}

class PictureSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        DeviceInfo device{kGuid, "Traffic Camera", "10.0.0.31", 8000, 2};
        device.channels = {simsite::ElementInfo{"", 1, "Lane 1"}, simsite::ElementInfo{"", 2, "Lane 2"}};
        ASSERT_TRUE(Site()->AddDevice(kLogin, device));
    }
    void TearDown() override { Site()->Reset(); }

    static CSite* Site() { return CSite::Instance(); }

    // Takes every picture as a client does, waiting through "still searching".
    static std::vector<NVX_FIND_PICTURE> Drain(const tagNVX_FIND_PICTURE_PARAM& condition)
    {
        std::vector<NVX_FIND_PICTURE> records;
        const int handle = NVX_FindPicture(kLogin, &condition);
        EXPECT_GE(handle, 0);
        for (int status = NVX_FIND_PICTURE_SEARCHING;;) {
            NVX_FIND_PICTURE record{};
            status = NVX_FindNextPicture(handle, &record);
            if (status == NVX_FIND_PICTURE_FOUND)
                records.push_back(record);
            else if (status != NVX_FIND_PICTURE_SEARCHING) {
                EXPECT_EQ(NVX_FIND_PICTURE_NO_MORE, status);
                break;
            }
        }
        EXPECT_TRUE(NVX_CloseFindPicture(handle));
        return records;
    }
};

TEST_F(PictureSearchTest, HandsOutTheCapturesOfThePeriodPictureByPicture)
{
    const auto condition = Condition(27, Time(8, 0, 0), Time(10, 0, 0));
    const std::vector<NVX_FIND_PICTURE> records = Drain(condition);
    ASSERT_FALSE(records.empty());
    std::int64_t last = Seconds(condition.struStartTime);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const NVX_FIND_PICTURE& record = records[i];
        const std::int64_t time = Seconds(record.struTime);
        EXPECT_GE(time, last);
        EXPECT_LE(time, Seconds(condition.struStopTime));
        last = time;
        const auto picture = simsite::ParseRoadTrafficPictureName(record.sFileName);
        ASSERT_TRUE(picture.has_value()) << record.sFileName;
        const simsite::RoadTrafficCapture capture = simsite::RoadTrafficCaptureAt(kGuid, 1, picture->slot);
        EXPECT_EQ(27, capture.pictureType);
        EXPECT_EQ(capture.plate, std::string(record.sLicense));
        EXPECT_EQ(capture.vehicleType, record.byVehicleType);
        EXPECT_EQ(simsite::RoadTrafficPictureSize(kGuid, *picture), record.dwFileSize);
        // The more flag joins exactly the pictures of one capture.
        EXPECT_EQ(picture->picture + 1 < capture.pictureCount ? 1 : 0, record.byMoreFile);
        if (record.byMoreFile) {
            ASSERT_LT(i + 1, records.size());
            EXPECT_EQ(0, std::memcmp(&record.struTime, &records[i + 1].struTime, sizeof record.struTime));
        }
    }
    const std::vector<NVX_FIND_PICTURE> again = Drain(condition);
    ASSERT_EQ(records.size(), again.size());
    EXPECT_EQ(0, std::memcmp(records.data(), again.data(), records.size() * sizeof records[0]))
        << "the same question gets the same answer";
}

TEST_F(PictureSearchTest, ScriptedRecordsAreHandedOutOnceInsteadOfTheCaptures)
{
    NVX_FIND_PICTURE scripted{};
    std::memcpy(scripted.sFileName, "scripted", 8);
    scripted.dwFileSize = 1234;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&scripted);
    std::vector<std::uint8_t> longRecord(bytes, bytes + sizeof scripted);
    longRecord.resize(sizeof scripted + 16, 0x33);
    Site()->ScriptRecords("NVX_FindPicture", {std::vector<std::uint8_t>(bytes, bytes + 4), longRecord});
    const auto condition = Condition(27, Time(8, 0, 0), Time(10, 0, 0));
    const std::vector<NVX_FIND_PICTURE> records = Drain(condition);
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ(std::string(records[0].sFileName, 4), "scri") << "a short record fills the front";
    EXPECT_EQ(0u, records[0].dwFileSize);
    EXPECT_STREQ(records[1].sFileName, "scripted") << "a long one is cut to the record";
    EXPECT_EQ(1234u, records[1].dwFileSize);
    EXPECT_EQ(Drain(condition).size(), Drain(condition).size()) << "later searches find the captures";
    EXPECT_GT(Drain(condition).size(), 2u);
}

TEST_F(PictureSearchTest, ConditionNarrowsByPlateAndProvince)
{
    const std::vector<NVX_FIND_PICTURE> all = Drain(Condition(28, Time(0, 0, 0), Time(23, 59, 59)));
    ASSERT_FALSE(all.empty());
    const NVX_FIND_PICTURE& first = all.front();
    const auto picture = simsite::ParseRoadTrafficPictureName(first.sFileName);
    ASSERT_TRUE(picture.has_value());
    const simsite::RoadTrafficCapture capture = simsite::RoadTrafficCaptureAt(kGuid, 1, picture->slot);

    const auto byPlate = Drain(Condition(28, Time(0, 0, 0), Time(23, 59, 59), capture.plate));
    ASSERT_FALSE(byPlate.empty());
    for (const NVX_FIND_PICTURE& record : byPlate)
        EXPECT_EQ(capture.plate, std::string(record.sLicense));
    const auto byProvince = Drain(Condition(28, Time(0, 0, 0), Time(23, 59, 59), "", capture.province));
    EXPECT_LT(byProvince.size(), all.size());
    for (const NVX_FIND_PICTURE& record : byProvince) {
        const auto ref = simsite::ParseRoadTrafficPictureName(record.sFileName);
        ASSERT_TRUE(ref.has_value());
        EXPECT_EQ(capture.province, simsite::RoadTrafficCaptureAt(kGuid, 1, ref->slot).province);
    }
    // A plate that fills its field has no terminator: only its 16 bytes count.
    EXPECT_TRUE(Drain(Condition(28, Time(0, 0, 0), Time(23, 59, 59), std::string(20, 'Z'))).empty());
}

TEST_F(PictureSearchTest, EqualStartAndStopSearchOneSecond)
{
    const auto records = Drain(Condition(29, Time(9, 0, 0), Time(9, 0, 0)));
    for (const NVX_FIND_PICTURE& record : records)
        EXPECT_EQ(Seconds(Time(9, 0, 0)), Seconds(record.struTime));
}

TEST_F(PictureSearchTest, RefusedSearchesSetTheirCode)
{
    struct Case
    {
        const char* name;
        int login;
        bool nullCondition;
        std::uint32_t size;
        NVX_TIME stop;
        std::uint32_t code;
    };
    const Case cases[] = {
        {"unknown login", 99, false, 140, Time(10, 0, 0), NVX_ERR_UNKNOWN_LOGIN},
        {"no condition", kLogin, true, 140, Time(10, 0, 0), NVX_ERR_PARAMETER},
        {"wrong record size", kLogin, false, 139, Time(10, 0, 0), NVX_ERR_PARAMETER},
        {"stop before start", kLogin, false, 140, Time(7, 0, 0), NVX_ERR_PARAMETER},
    };
    for (const Case& c : cases) {
        auto condition = Condition(27, Time(8, 0, 0), c.stop);
        condition.dwSize = c.size;
        EXPECT_EQ(-1, NVX_FindPicture(c.login, c.nullCondition ? nullptr : &condition)) << c.name;
        EXPECT_EQ(c.code, NVX_GetLastError()) << c.name;
    }
    NVX_FIND_PICTURE record{};
    EXPECT_EQ(NVX_FIND_PICTURE_EXCEPTION, NVX_FindNextPicture(12345, &record));
    EXPECT_EQ(NVX_ERR_UNKNOWN_HANDLE, NVX_GetLastError());
    EXPECT_FALSE(NVX_CloseFindPicture(12345));
}

TEST_F(PictureSearchTest, ScriptedFailuresAndJournal)
{
    const auto condition = Condition(27, Time(8, 0, 0), Time(9, 0, 0));
    Site()->ScriptOutcome("NVX_FindPicture", Outcome::Failure(NVX_ERR_TIMEOUT));
    EXPECT_EQ(-1, NVX_FindPicture(kLogin, &condition));
    EXPECT_EQ(NVX_ERR_TIMEOUT, NVX_GetLastError());

    const int handle = NVX_FindPicture(kLogin, &condition);
    ASSERT_GE(handle, 0);
    Site()->ScriptOutcome("NVX_FindNextPicture", Outcome::Failure(NVX_ERR_TIMEOUT));
    NVX_FIND_PICTURE record{};
    EXPECT_EQ(NVX_FIND_PICTURE_EXCEPTION, NVX_FindNextPicture(handle, &record));
    EXPECT_TRUE(NVX_CloseFindPicture(handle));
    EXPECT_FALSE(NVX_CloseFindPicture(handle)) << "a closed search is gone";

    const std::vector<simsite::SdkCall> journal = Site()->GetJournal();
    ASSERT_GE(journal.size(), 5u);
    EXPECT_EQ("NVX_FindPicture", journal[journal.size() - 4].function);
    EXPECT_EQ("NVX_FindNextPicture", journal[journal.size() - 3].function);
    EXPECT_EQ((std::vector<std::string>{std::to_string(handle)}), journal.back().arguments);
}

TEST_F(PictureSearchTest, GetPictureMakesTheReportedFileOnDemand)
{
    const std::vector<NVX_FIND_PICTURE> records = Drain(Condition(27, Time(8, 0, 0), Time(8, 30, 0)));
    ASSERT_FALSE(records.empty());
    const NVX_FIND_PICTURE& record = records.front();
    std::vector<char> buffer(record.dwFileSize, '\0');
    std::uint32_t returned = 0;
    ASSERT_TRUE(NVX_GetPicture_V30(kLogin, record.sFileName, buffer.data(), record.dwFileSize, &returned));
    EXPECT_EQ(record.dwFileSize, returned);
    const QByteArray file(buffer.data(), static_cast<int>(buffer.size()));
    EXPECT_FALSE(QImage::fromData(file, "JPG").isNull());

    std::vector<char> again(record.dwFileSize, '\0');
    ASSERT_TRUE(NVX_GetPicture_V30(kLogin, record.sFileName, again.data(), record.dwFileSize, &returned));
    EXPECT_EQ(buffer, again);
}

TEST_F(PictureSearchTest, GetPictureRefusals)
{
    const std::vector<NVX_FIND_PICTURE> records = Drain(Condition(27, Time(8, 0, 0), Time(8, 30, 0)));
    ASSERT_FALSE(records.empty());
    const NVX_FIND_PICTURE& record = records.front();
    const auto ref = simsite::ParseRoadTrafficPictureName(record.sFileName);
    ASSERT_TRUE(ref.has_value());
    const int count = simsite::RoadTrafficCaptureAt(kGuid, 1, ref->slot).pictureCount;
    const std::string beyond = simsite::RoadTrafficPictureName({ref->channel, ref->slot, count});

    std::vector<char> buffer(record.dwFileSize, '\0');
    std::uint32_t returned = 0;
    struct Case
    {
        const char* name;
        int login;
        const char* picture;
        std::uint32_t size;
        std::uint32_t code;
    };
    const Case cases[] = {
        {"unknown login", 99, record.sFileName, record.dwFileSize, NVX_ERR_UNKNOWN_LOGIN},
        {"no name", kLogin, nullptr, record.dwFileSize, NVX_ERR_PARAMETER},
        {"a path for a name", kLogin, "../../etc/passwd", record.dwFileSize, NVX_ERR_NO_PICTURE},
        {"buffer one byte short", kLogin, record.sFileName, record.dwFileSize - 1, NVX_ERR_BUFFER_TOO_SMALL},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(NVX_GetPicture_V30(c.login, c.picture, buffer.data(), c.size, &returned)) << c.name;
        EXPECT_EQ(c.code, NVX_GetLastError()) << c.name;
    }
    if (count < simsite::kRoadTrafficMostPictures) {
        EXPECT_FALSE(NVX_GetPicture_V30(kLogin, beyond.c_str(), buffer.data(), 1u << 20, &returned));
        EXPECT_EQ(NVX_ERR_NO_PICTURE, NVX_GetLastError());
    }
}

TEST_F(PictureSearchTest, StorageServerHoldsTheCapturesOfTheCameraItRecords)
{
    constexpr int kServerLogin = 40;
    DeviceInfo server{"SS-TRAFFIC", "Storage", "10.0.0.50", 8000, 64};
    server.startChannelNo = 33;
    server.recordings = {simsite::RecordingInfo{38, kGuid, 2}};
    ASSERT_TRUE(Site()->AddDevice(kServerLogin, server));

    auto onCamera = Condition(27, Time(8, 0, 0), Time(9, 0, 0));
    onCamera.lChannel = 2;
    auto onServer = onCamera;
    onServer.lChannel = 38;
    const std::vector<NVX_FIND_PICTURE> fromCamera = Drain(onCamera);
    std::vector<NVX_FIND_PICTURE> fromServer;
    {
        const int handle = NVX_FindPicture(kServerLogin, &onServer);
        ASSERT_GE(handle, 0);
        for (int status = NVX_FIND_PICTURE_SEARCHING;
             status == NVX_FIND_PICTURE_SEARCHING || status == NVX_FIND_PICTURE_FOUND;) {
            NVX_FIND_PICTURE record{};
            status = NVX_FindNextPicture(handle, &record);
            if (status == NVX_FIND_PICTURE_FOUND)
                fromServer.push_back(record);
        }
        NVX_CloseFindPicture(handle);
    }
    ASSERT_FALSE(fromCamera.empty());
    ASSERT_EQ(fromCamera.size(), fromServer.size());
    for (std::size_t i = 0; i < fromCamera.size(); ++i) {
        EXPECT_STREQ(fromCamera[i].sLicense, fromServer[i].sLicense);
        EXPECT_EQ(Seconds(fromCamera[i].struTime), Seconds(fromServer[i].struTime));
        EXPECT_EQ(fromCamera[i].dwFileSize, fromServer[i].dwFileSize);
    }
    // The server's own name of the picture gives the camera's picture.
    std::vector<char> camera(fromCamera[0].dwFileSize), stored(fromServer[0].dwFileSize);
    std::uint32_t returned = 0;
    ASSERT_TRUE(
        NVX_GetPicture_V30(kLogin, fromCamera[0].sFileName, camera.data(), fromCamera[0].dwFileSize, &returned));
    ASSERT_TRUE(
        NVX_GetPicture_V30(kServerLogin, fromServer[0].sFileName, stored.data(), fromServer[0].dwFileSize, &returned));
    EXPECT_EQ(camera, stored);
}

TEST_F(PictureSearchTest, SdkChannelToHttpChannel)
{
    struct Case
    {
        int login;
        int channel;
        int direction;
        int expected;
    };
    const Case cases[] = {
        {kLogin, 1, 1, 1}, {kLogin, 2, 1, 2}, {kLogin, 3, 1, -1}, {kLogin, 1, 0, -1}, {99, 1, 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, NVX_SDKChannelToQVIX(c.login, c.channel, c.direction))
            << c.login << " " << c.channel << " " << c.direction;
}

}  // namespace picture_search_test
