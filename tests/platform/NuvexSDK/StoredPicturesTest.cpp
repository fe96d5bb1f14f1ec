// The storage servers' pictures as a client fetches them after its restart:
// a site file that keeps its state in the data directory keeps the uploaded
// pictures there, within their bounds, and answers for a damaged file as for
// none.
#include "NuvexSDK/NuvexSDK.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "SimulatedSite/KeptPictures.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "support/LogCapture.h"

namespace stored_pictures_test {

using corvane::test::LogCapture;
using simsite::CKeptPictures;
using simsite::CSite;
using simsite::CSiteFile;

constexpr char kSiteText[] = R"({ "persistConfig": true, "devices": [
    { "guid": "SS-1", "name": "Archive", "address": "192.0.2.40", "port": 8000, "deviceType": 202,
      "startChannelNo": 33, "userName": "admin", "password": "secret",
      "channels": [ { "number": 33 } ] } ] })";

class StoredPicturesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        Start();
    }
    void TearDown() override { Site().Reset(); }

    static CSite& Site() { return *CSite::Instance(); }
    std::string Folder() const { return m_dir.filePath(CKeptPictures::kFolderName).toStdString(); }

    // The client's start: the site file read again over the same data directory.
    void Start()
    {
        ASSERT_TRUE(CSiteFile::LoadText(Site(), kSiteText, "stored pictures", m_dir.path().toStdString()));
        m_login = NVX_Login_V30("192.0.2.40", 8000, "admin", "secret", &m_info);
        ASSERT_GE(m_login, 0);
    }

    // The URL of a finished upload; empty when it failed.
    std::string Upload(const std::vector<std::uint8_t>& picture)
    {
        NVX_UPLOAD_PICTURE_PARAM param{};
        param.size = sizeof param;
        param.channel = 33;
        param.picture = picture.data();
        param.pictureLength = static_cast<std::uint32_t>(picture.size());
        const int handle = NVX_UploadFile_V40(m_login, NVX_UPLOAD_PICTURE, &param, sizeof param, nullptr, nullptr, 0);
        std::uint32_t progress = 0;
        char url[500] = {};
        const bool done = handle >= 0 && NVX_GetUploadState(handle, &progress) == NVX_UPLOAD_DONE &&
                          NVX_GetUploadResult(handle, url, sizeof url);
        NVX_UploadClose(handle);
        return done ? std::string(url) : std::string();
    }

    // What NVX_GetPicture_V30 answers: the picture, or empty with the error in m_error.
    std::vector<std::uint8_t> Fetch(const std::string& url)
    {
        std::vector<char> buffer(1 << 16);
        std::uint32_t length = 0;
        m_error = 0;
        if (!NVX_GetPicture_V30(m_login, url.c_str(), buffer.data(), std::uint32_t(buffer.size()), &length)) {
            m_error = NVX_GetLastError();
            return {};
        }
        return std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + length);
    }

    static std::vector<std::uint8_t> Picture(int n, std::size_t size = 100)
    {
        std::vector<std::uint8_t> picture(size, std::uint8_t(n));
        picture[0] = 0xFF;
        picture[1] = 0xD8;
        return picture;
    }

    QTemporaryDir m_dir;
    NVX_DEVICEINFO_V30 m_info{};
    int m_login = -1;
    std::uint32_t m_error = 0;
};

TEST_F(StoredPicturesTest, UploadedPicturesOutliveTheClientsRestart)
{
    const std::string first = Upload(Picture(1));
    const std::string second = Upload(Picture(2, 5000));
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(QDir(QString::fromStdString(Folder())).entryList(QDir::Files).size(), 2);

    Site().Reset();
    Start();
    EXPECT_EQ(Fetch(first), Picture(1));
    EXPECT_EQ(Fetch(second), Picture(2, 5000));
    const std::string third = Upload(Picture(3));
    EXPECT_NE(third, first) << "a new run's upload names no picture of an earlier run";
    EXPECT_EQ(Fetch(first), Picture(1));
    EXPECT_LE(Site().Pictures().MemoryBytes(), 3 * 256u) << "only the index is in memory";
}

// A copy of a picture's file under a later place is one the bound would never
// count: the start removes it.
TEST_F(StoredPicturesTest, ASecondFileOfOnePictureIsRemovedAtTheStart)
{
    const std::string url = Upload(Picture(5));
    const QString folder = QString::fromStdString(Folder());
    const QStringList files = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QString copy = "00000000000000ff" + files[0].mid(16);
    ASSERT_TRUE(QFile::copy(folder + "/" + files[0], folder + "/" + copy));

    Site().Reset();
    Start();
    EXPECT_EQ(Site().Pictures().Count(), 1u);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{files[0]});
    EXPECT_EQ(Fetch(url), Picture(5));
}

TEST_F(StoredPicturesTest, AMissingOrDamagedFileAnswersNoPictureAndIsTold)
{
    const struct
    {
        const char* what;
        const char* told;
        void (*damage)(QFile& file);
    } cases[] = {
        {"removed", "it is missing", [](QFile& file) { file.remove(); }},
        {"cut short", "bytes past its header", [](QFile& file) { file.resize(file.size() - 10); }},
        {"overwritten", "no picture file",
         [](QFile& file) {
             file.open(QIODevice::WriteOnly);
             file.write("garbage");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string url = Upload(Picture(7));
        ASSERT_FALSE(url.empty());
        const QStringList files = QDir(QString::fromStdString(Folder())).entryList(QDir::Files);
        ASSERT_EQ(files.size(), 1);
        QFile file(QString::fromStdString(Folder()) + "/" + files[0]);
        c.damage(file);
        file.close();

        LogCapture log;
        EXPECT_TRUE(Fetch(url).empty());
        EXPECT_EQ(m_error, NVX_ERR_NO_PICTURE);
        EXPECT_TRUE(log.Contains(c.told)) << log.Text();
        EXPECT_EQ(Site().Pictures().Count(), 0u) << "it is let go";
        EXPECT_TRUE(QDir(QString::fromStdString(Folder())).entryList(QDir::Files).isEmpty());
    }
}

// A picture file open to others is made private as it is read, but not one
// that shares its file with a name outside the folder (a hard link): the
// outside file keeps its mode.
TEST_F(StoredPicturesTest, AHardLinkedPictureFileLeavesItsOtherNamesModeAsItWas)
{
    const std::string url = Upload(Picture(8));
    const QString folder = QString::fromStdString(Folder());
    const QStringList files = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const std::string path = (folder + "/" + files[0]).toStdString();
    const std::string outside = m_dir.filePath("outside.pic").toStdString();
    ASSERT_TRUE(QFile::copy(QString::fromStdString(path), QString::fromStdString(outside)));
    ASSERT_EQ(::chmod(outside.c_str(), 0644), 0);
    ASSERT_EQ(::unlink(path.c_str()), 0);
    ASSERT_EQ(::link(outside.c_str(), path.c_str()), 0);

    LogCapture log;
    EXPECT_EQ(Fetch(url), Picture(8)) << "its bytes are the store's picture";
    EXPECT_TRUE(log.Contains("is not made private: it has 2 links, so a name elsewhere shares it")) << log.Text();
    struct stat status = {};
    ASSERT_EQ(::stat(outside.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u) << "the outside file's mode";
}

TEST_F(StoredPicturesTest, ADiskThatDoesNotTakeThePictureFailsTheUploadAndIsToldOnce)
{
    const std::string kept = Upload(Picture(1));
    Site().Pictures().SetFreeSpace([](const std::string&) { return CKeptPictures::kDiskReserve; });
    LogCapture log;
    for (int n = 0; n < 5; ++n)
        EXPECT_TRUE(Upload(Picture(2)).empty()) << n;
    EXPECT_EQ(log.Count("cannot keep the picture"), 1u) << log.Text();
    EXPECT_TRUE(log.Contains("less than the picture and the 268435456 bytes it leaves free")) << log.Text();

    // A folder gone from under the servers fails the same way.
    Site().Pictures().SetFreeSpace(nullptr);
    ASSERT_TRUE(QDir(QString::fromStdString(Folder())).removeRecursively());
    EXPECT_TRUE(Upload(Picture(3)).empty());
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Folder())));
    EXPECT_FALSE(Upload(Picture(4)).empty());
    EXPECT_TRUE(log.Contains("5 more pictures refused by the storage servers' disk.")) << log.Text();
}

// A disk of the reserve and room for three files, as full as the files in the
// folder make it.
std::optional<std::uint64_t> FreeOfSmallDisk(const std::string& folder)
{
    constexpr std::uint64_t kRoom = 3 * 8192;
    std::uint64_t used = 0;
    for (const QFileInfo& file : QDir(QString::fromStdString(folder)).entryInfoList(QDir::Files))
        used += (std::uint64_t(file.size()) + 4095) / 4096 * 4096;
    return CKeptPictures::kDiskReserve + kRoom - std::min(used, kRoom);
}

// Like a server's disk, a full one keeps the newest pictures: the oldest go
// to make room, one line for the burst.
TEST_F(StoredPicturesTest, AFullDiskLetsTheOldestGoForTheNewest)
{
    Site().Pictures().SetFreeSpace(&FreeOfSmallDisk);
    const std::size_t size = 8000;
    LogCapture log;
    std::vector<std::string> urls;
    for (int n = 0; n < 6; ++n) {
        urls.push_back(Upload(Picture(n, size)));
        EXPECT_FALSE(urls.back().empty()) << n;
    }
    EXPECT_EQ(Site().Pictures().Count(), 3u);
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(Fetch(urls[n]).empty()) << n;
    for (int n = 3; n < 6; ++n)
        EXPECT_EQ(Fetch(urls[n]), Picture(n, size)) << n;
    EXPECT_EQ(QDir(QString::fromStdString(Folder())).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(log.Count("the oldest pictures go first"), 1u) << log.Text();
    EXPECT_FALSE(log.Contains("cannot keep the picture")) << log.Text();
    Site().Pictures().SetFreeSpace(nullptr);
}

// The files are bounded on disk in whole blocks, the oldest removed first,
// and a restart takes them in the order they were stored.
TEST_F(StoredPicturesTest, TheDiskBoundLetsTheOldestGoFirst)
{
    // Each file takes two blocks: 32 fill the bound.
    constexpr std::uint64_t kBound = 32 * 8192;
    const std::size_t size = 8000;
    ASSERT_TRUE(Site().Pictures().KeepIn(Folder(), kBound));
    std::vector<std::string> urls;
    for (int n = 0; n < 32; ++n)
        urls.push_back(Upload(Picture(n, size)));
    EXPECT_EQ(Site().Pictures().DiskBytes(), kBound);
    Site().Reset();
    Start();
    ASSERT_TRUE(Site().Pictures().KeepIn(Folder(), kBound));
    EXPECT_EQ(Site().Pictures().Count(), 32u);
    LogCapture log;
    urls.push_back(Upload(Picture(32, size)));
    urls.push_back(Upload(Picture(33, size)));
    EXPECT_EQ(Site().Pictures().Count(), 32u);
    EXPECT_EQ(Site().Pictures().DiskBytes(), kBound);
    EXPECT_EQ(log.Count("hold the most pictures they keep"), 1u) << "one line for the burst";
    EXPECT_TRUE(Fetch(urls[0]).empty());
    EXPECT_TRUE(Fetch(urls[1]).empty());
    EXPECT_EQ(m_error, NVX_ERR_NO_PICTURE);
    for (std::size_t n = 2; n < urls.size(); ++n)
        EXPECT_EQ(Fetch(urls[n]), Picture(int(n), size)) << n;
    EXPECT_EQ(QDir(QString::fromStdString(Folder())).entryList(QDir::Files).size(), 32);
}

}  // namespace stored_pictures_test
