// How captures become picture lists, how lists are read back, and how a
// device's picture becomes a file that stays inside its folder and never
// replaces another.
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficPictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/PictureRecords.h"
#include "SimulatedSite/RoadTrafficCaptures.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"
#include "tests/support/LogCapture.h"

namespace Corvane::RoadTrafficPictures {
namespace road_traffic_pictures_test {

NVX_FIND_PICTURE Record(const char* name, std::uint32_t size, std::uint8_t more)
{
    NVX_FIND_PICTURE record{};
    std::strncpy(record.sFileName, name, sizeof(record.sFileName));
    record.dwFileSize = size;
    record.byMoreFile = more;
    return record;
}

std::vector<QString> Lists(const std::vector<NVX_FIND_PICTURE>& records)
{
    std::vector<QString> lists;
    for (const std::size_t start : CaptureStarts(records))
        lists.push_back(CapturePictureList(records, start));
    return lists;
}

TEST(RoadTrafficPicturesTest, CapturesGroupRecordsByTheirMorePicturesFlags)
{
    const struct
    {
        const char* what;
        std::vector<NVX_FIND_PICTURE> records;
        std::vector<QString> lists;
    } cases[] = {
        {"three pictures, then one",
         {Record("a", 10, 1), Record("b", 20, 1), Record("c", 30, 0), Record("d", 40, 0)},
         {"a***10###b***20###c***30", "d***40"}},
        {"the last capture ends with the last record",
         {Record("a", 1, 0), Record("b", 2, 1), Record("c", 3, 1)},
         {"a***1", "b***2###c***3"}},
        {"captures whose first pictures share a name keep their own pictures",
         {Record("same", 1, 1), Record("x", 2, 0), Record("same", 3, 1), Record("y", 4, 0)},
         {"same***1###x***2", "same***3###y***4"}},
        {"no record, no capture", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Lists(c.records), c.lists);
    }
}

TEST(RoadTrafficPicturesTest, ANameThatFillsItsFieldIsReadOnlyToTheFieldsEnd)
{
    NVX_FIND_PICTURE record{};
    std::memset(record.sFileName, 'n', sizeof(record.sFileName));
    record.dwFileSize = 5;
    std::memset(record.sCardNum, 'X', sizeof(record.sCardNum));
    const QString list = CapturePictureList({record}, 0);
    EXPECT_EQ(list, QString(64, QLatin1Char('n')) + "***5");
    EXPECT_EQ(FieldText(record.sFileName, sizeof(record.sFileName)).size(), 64);
}

TEST(RoadTrafficPicturesTest, PictureListsAreReadBackEntryByEntry)
{
    const std::vector<PictureEntry> entries = ParsePictureList("a***10######b***x###c");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].strName, "a");
    EXPECT_EQ(entries[0].llSize, 10);
    EXPECT_EQ(entries[1].strName, "");  // empty parts are kept
    EXPECT_EQ(entries[1].llSize, -1);
    EXPECT_EQ(entries[2].strName, "b");
    EXPECT_EQ(entries[2].llSize, -1);  // unreadable size
    EXPECT_EQ(entries[3].strName, "c");
    EXPECT_EQ(entries[3].llSize, -1);  // no size at all
    EXPECT_FALSE(IsPictureSize(-1));
    EXPECT_TRUE(IsPictureSize(0));
    EXPECT_FALSE(IsPictureSize(4LL * 1024 * 1024 * 1024));
}

TEST(RoadTrafficPicturesTest, DeviceNamesBecomeFileNamesInsideTheFolder)
{
    const struct
    {
        const char* device;
        const char* local;
    } cases[] = {
        {"ch01@plate_0001@20260309", "plate_0001"},  // the middle of three fields
        {"ch01@tail", "tail"},
        {"plain_name", "plain_name"},
        {"a@../../etc/passwd@b", "_._.._etc_passwd"},
        {"..", "_."},
        {"x@..@y", "_."},
        {"dir\\file:*?\"<>|", "dir_file_______"},
        {"", "_"},
        {"a@@b", "_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        EXPECT_EQ(LocalPictureName(QString::fromUtf8(c.device)), QString::fromUtf8(c.local));
    }
}

TEST(RoadTrafficPicturesTest, SavedPicturesNeverReplaceAFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile earlier(folder.filePath("n.jpg"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();

    const std::vector<char> first{'1', '1'};
    const std::vector<char> second{'2', '2', '2'};
    ASSERT_TRUE(SavePicture(folder.path(), "n", first));
    ASSERT_TRUE(SavePicture(folder.path(), "n", second));

    const auto read = [&](const char* name) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    };
    EXPECT_EQ(read("n.jpg"), "earlier");
    EXPECT_EQ(read("n_1.jpg"), "11");
    EXPECT_EQ(read("n_2.jpg"), "222");
}

TEST(RoadTrafficPicturesTest, AnEmptyPictureIsNotSaved)
{
    QTemporaryDir folder;
    EXPECT_FALSE(SavePicture(folder.path(), "n", {}));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

class RoadTrafficFetchTest : public ::testing::Test
{
protected:
    static constexpr int kLogin = 61;

    void SetUp() override
    {
        simsite::CSite::Instance()->Reset();
        ASSERT_TRUE(simsite::CSite::Instance()->AddDevice(kLogin, {"GUID-RTP", "Traffic", "10.0.0.61", 8000, 1}));
    }
    void TearDown() override { simsite::CSite::Instance()->Reset(); }
};

TEST_F(RoadTrafficFetchTest, APictureComesAsTheDevicesJpegSizedAsDeclared)
{
    // A slot whose capture has a picture 0 on channel 1.
    const simsite::RoadTrafficPictureRef ref{1, 14000000, 0};
    const std::string name = simsite::RoadTrafficPictureName(ref);
    const std::uint32_t size = simsite::RoadTrafficPictureSize("GUID-RTP", ref);
    std::vector<char> bytes;
    ASSERT_TRUE(FetchPicture(kLogin, {QString::fromStdString(name), size}, bytes));
    ASSERT_EQ(bytes.size(), size);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
}

TEST_F(RoadTrafficFetchTest, ARefusedFetchCarriesTheDevicesCodeAndIsLogged)
{
    const corvane::test::LogCapture log;
    Foundry::Error::SetLastError({0, 99});
    std::vector<char> bytes;
    EXPECT_FALSE(FetchPicture(kLogin, {"no_such_picture", 100}, bytes));
    const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
    EXPECT_EQ(error.source, Foundry::Error::kSourceNetSDK);
    EXPECT_EQ(static_cast<std::uint32_t>(error.code), NVX_GetLastError());
    EXPECT_NE(error.code, 0);
    EXPECT_TRUE(log.Contains("Filed to NVX_GetPicture_V30, Picture size = 100"));

    // A size no picture has asks nothing of the device.
    simsite::CSite::Instance()->ClearJournal();
    EXPECT_FALSE(FetchPicture(kLogin, {"no_such_picture", -1}, bytes));
    EXPECT_TRUE(simsite::CSite::Instance()->GetCalls("NVX_GetPicture_V30").empty());
}

}  // namespace road_traffic_pictures_test
}  // namespace Corvane::RoadTrafficPictures
