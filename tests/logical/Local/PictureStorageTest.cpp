#include "logical/Local/PictureStorage.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "NetworkComm/AllocationFailure.h"
#include "NetworkComm/StorageServerSiteTest.h"
#include "logical/NetworkComm/StorageServerDownloadPic.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace picture_storage_test {

using Bytes = std::vector<unsigned char>;
using Foundry::Error::_ErrorCode;

constexpr _ErrorCode kInvalidParameter{Foundry::Error::kSourceClient, 3};
const _ErrorCode kUntouched{Foundry::Error::kSourceClient, 4711};

class PictureStorageTest : public StorageServerSiteTest
{
protected:
    void SetUp() override
    {
        StorageServerSiteTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        Foundry::Error::SetLastError(kUntouched);
    }

    std::string Path(const std::string& relative) const
    {
        return m_dir.filePath(QString::fromStdString(relative)).toStdString();
    }

    static Bytes Read(const std::string& path)
    {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray data = file.readAll();
        return Bytes(data.begin(), data.end());
    }
    static bool Exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }
    static bool IsDir(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isDir(); }
    static _ErrorCode LastError() { return Foundry::Error::GetLastError(); }

    // Uploads nothing; puts a picture on the logged-in server under url.
    static void Keep(const std::string& url, const Bytes& picture)
    {
        Site()->StorePicture(url, std::vector<std::uint8_t>(picture.begin(), picture.end()));
    }

    CPictureStorage m_storage;
    QTemporaryDir m_dir;
    Bytes m_picture{0xFF, 0xD8, 0x00, 0x27, 0xFF, 0xD9};
};

TEST_F(PictureStorageTest, WritingReplacesTheFileWithExactlyTheBuffer)
{
    const std::string folder = Path("shots");
    const std::string file = folder + "/a.jpg";
    ASSERT_TRUE(m_storage.WritePicture(m_picture.data(), 6, folder.c_str(), file.c_str(), true));
    EXPECT_EQ(Read(file), m_picture);

    Bytes shorter{1, 2};
    ASSERT_TRUE(m_storage.WritePicture(shorter.data(), 2, folder.c_str(), file.c_str(), false));
    EXPECT_EQ(Read(file), shorter) << "an older, longer file is cut";

    const std::string samePath = Path("b.jpg");
    EXPECT_TRUE(m_storage.WritePicture(m_picture.data(), 6, samePath.c_str(), samePath.c_str(), false))
        << "the file's path given as folder too";
    EXPECT_EQ(Read(samePath), m_picture);
    EXPECT_EQ(LastError(), kUntouched);
}

TEST_F(PictureStorageTest, WhateverWasAtThePathEndsAsExactlyTheBuffer)
{
    struct Case
    {
        const char* what;
        const char* before;  // null: no file there
    };
    const Case cases[] = {
        {"no file", nullptr},
        {"an empty file, as an export makes it first", ""},
        {"a shorter file", "ab"},
        {"a file as long with other bytes", "abcdef"},
        {"a longer file", "a picture of many more bytes than the new one"},
    };
    for (const Case& c : cases) {
        for (const bool fourArguments : {true, false}) {
            const std::string file = Path(std::string(fourArguments ? "four-" : "five-") + c.what + ".jpg");
            if (c.before) {
                QFile old(QString::fromStdString(file));
                ASSERT_TRUE(old.open(QIODevice::WriteOnly)) << c.what;
                ASSERT_EQ(old.write(c.before), static_cast<qint64>(std::strlen(c.before))) << c.what;
            }
            const std::string folder = Path("");
            EXPECT_TRUE(fourArguments ? m_storage.WritePicture(m_picture.data(), 6, folder.c_str(), file.c_str())
                                      : m_storage.WritePicture(m_picture.data(), 6, folder.c_str(), file.c_str(), false))
                << c.what;
            EXPECT_EQ(Read(file), m_picture) << c.what << (fourArguments ? ", four arguments" : ", five arguments");
        }
    }
}

TEST_F(PictureStorageTest, BadArgumentsAreRefusedWithTheirMessage)
{
    const std::string folder = Path("");
    const std::string file = Path("x.jpg");
    struct Case
    {
        const char* what;
        unsigned char* data;
        unsigned int length;
        const char* directory;
        const char* path;
        const char* message;
    };
    const Case cases[] = {
        {"empty picture", m_picture.data(), 0, folder.c_str(), file.c_str(), "Picture size = 0"},
        {"no data", nullptr, 6, folder.c_str(), file.c_str(), "Picture size != 0"},
        {"no folder", m_picture.data(), 6, nullptr, file.c_str(), "Picture size != 0"},
        {"no path", m_picture.data(), 6, folder.c_str(), nullptr, "Picture size != 0"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Foundry::Error::SetLastError(kUntouched);
        EXPECT_FALSE(m_storage.WritePicture(c.data, c.length, c.directory, c.path, true)) << c.what;
        EXPECT_EQ(LastError(), kInvalidParameter) << c.what;
        EXPECT_TRUE(log.Contains(std::string("ERROR Dorn Filed to KPX_WriteFile, ") + c.message)) << c.what;

        LogCapture quiet;
        Foundry::Error::SetLastError(kUntouched);
        EXPECT_FALSE(m_storage.WritePicture(c.data, c.length, c.directory, c.path)) << c.what;
        EXPECT_EQ(LastError(), kUntouched) << c.what << ": the four-argument form only answers false";
        EXPECT_FALSE(quiet.Contains("Dorn")) << c.what;
    }
    EXPECT_FALSE(Exists(file));
}

TEST_F(PictureStorageTest, TheFourArgumentFormCreatesEveryLevelUpToTheLastSeparator)
{
    struct Case
    {
        std::string directory;
        std::vector<std::string> created;
        std::string missing;
        bool written;
    };
    const Case cases[] = {
        {"a/b/c/", {"a", "a/b", "a/b/c"}, "", true},
        {"d/e/f", {"d", "d/e"}, "d/e/f", false},  // so the file in d/e/f cannot be opened
    };
    for (const Case& c : cases) {
        const std::string directory = Path(c.directory);
        const std::string file = directory + (c.written ? "" : "/") + "pic.jpg";
        EXPECT_EQ(m_storage.WritePicture(m_picture.data(), 6, directory.c_str(), file.c_str()), c.written)
            << c.directory;
        for (const std::string& level : c.created)
            EXPECT_TRUE(IsDir(Path(level))) << level;
        if (!c.missing.empty()) {
            EXPECT_FALSE(Exists(Path(c.missing))) << c.missing;
        }
        EXPECT_EQ(Read(file), c.written ? m_picture : Bytes()) << c.directory;
    }
}

TEST_F(PictureStorageTest, APathThatLeavesItsFolderIsRefused)
{
    const std::string folder = Path("alarm/day/");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    struct Case
    {
        const char* what;
        std::string directory;
        std::string path;
        std::string escaped;  // where the file would have gone
    };
    const Case cases[] = {
        {"parent step in the name", folder, folder + "../evil.jpg", Path("alarm/evil.jpg")},
        {"parent steps deeper in", folder, folder + "x/../../../evil.jpg", Path("evil.jpg")},
        {"backslash steps", folder, folder + "..\\evil.jpg", ""},
        {"a file outside the folder", folder, Path("evil.jpg"), Path("evil.jpg")},
        {"a longer folder name", Path("alarm/da"), folder + "evil.jpg", ""},
        {"the path as folder too", Path("alarm/../evil.jpg"), Path("alarm/../evil.jpg"), Path("evil.jpg")},
    };
    for (const Case& c : cases) {
        for (const bool fourArguments : {true, false}) {
            LogCapture log;
            Foundry::Error::SetLastError(kUntouched);
            const bool written =
                fourArguments ? m_storage.WritePicture(m_picture.data(), 6, c.directory.c_str(), c.path.c_str())
                              : m_storage.WritePicture(m_picture.data(), 6, c.directory.c_str(), c.path.c_str(), false);
            EXPECT_FALSE(written) << c.what;
            EXPECT_EQ(LastError(), kInvalidParameter) << c.what;
            EXPECT_TRUE(log.Contains("leaves its folder")) << c.what;
            if (!c.escaped.empty()) {
                EXPECT_FALSE(Exists(c.escaped)) << c.what;
            }
        }
    }
    EXPECT_TRUE(m_storage.WritePicture(m_picture.data(), 6, folder.c_str(), (folder + "a..b.jpg").c_str()))
        << "dots inside a name are no step";
}

TEST_F(PictureStorageTest, AFileThatCannotBeOpenedReportsTheRuntimeCode)
{
    LogCapture log;
    const std::string file = Path("missing/x.jpg");
    EXPECT_FALSE(m_storage.WritePicture(m_picture.data(), 6, Path("missing").c_str(), file.c_str(), false));
    EXPECT_EQ(LastError(), (_ErrorCode{Foundry::Error::kSourceKPX, ENOENT}));
    EXPECT_TRUE(log.Contains("ERROR Wund Filed to KPX_WriteFile, kpx error code: 2."));
}

TEST_F(PictureStorageTest, AWriteThatFailsLeavesNoFile)
{
    const std::string file = Path("cut.jpg");
    const Bytes large(64 * 1024, 0x5A);
    bool written = true;
    {
        FileSizeLimit limit(1024);
        written = m_storage.WritePicture(const_cast<unsigned char*>(large.data()), 64 * 1024, Path("").c_str(),
                                         file.c_str(), false);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(LastError(), (_ErrorCode{Foundry::Error::kSourceKPX, EFBIG}));
    EXPECT_FALSE(Exists(file));
}

TEST_F(PictureStorageTest, AnUploadIsFollowedThroughTheWrappers)
{
    const int loginID = AddLoggedInServer();
    const int handle = m_storage.WritePicure2StorageServer(loginID, kFirstIPChannel, m_picture.data(), 6);
    ASSERT_GE(handle, 0);
    int state = 0;
    EXPECT_TRUE(m_storage.GetStoreAlarmPictureState(state, handle));
    EXPECT_EQ(state, NVX_UPLOAD_DONE);
    std::string url;
    EXPECT_TRUE(m_storage.GetStoreAlarmPictureUrl(url, handle));
    EXPECT_EQ(url, Site()->FindUpload(handle)->url);
    EXPECT_TRUE(m_storage.CloseStoreHandle(handle));

    EXPECT_FALSE(m_storage.GetStoreAlarmPictureState(state, handle));
    EXPECT_EQ(state, -1);
    url = "stale";
    EXPECT_FALSE(m_storage.GetStoreAlarmPictureUrl(url, handle));
    EXPECT_EQ(url, "");
    EXPECT_FALSE(m_storage.CloseStoreHandle(handle));
    EXPECT_EQ(m_storage.WritePicure2StorageServer(loginID, 99, m_picture.data(), 6), -1) << "no such channel";
}

TEST_F(PictureStorageTest, ADownloadedPictureIsHeldUnderItsURLUntilFreed)
{
    const int loginID = AddLoggedInServer();
    Keep("http://pic/1", m_picture);
    unsigned char* buffer = nullptr;
    unsigned int length = 0;
    ASSERT_EQ(m_storage.DownloadPicFromStorageServer(buffer, length, loginID, "http://pic/1"), 0);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(Bytes(buffer, buffer + length), m_picture);

    // A second reader of the same URL shares the held buffer; the first
    // reader's free must not take it away from the second.
    unsigned char* second = nullptr;
    unsigned int secondLength = 0;
    ASSERT_EQ(m_storage.DownloadPicFromStorageServer(second, secondLength, loginID, "http://pic/1"), 0);
    EXPECT_EQ(second, buffer);
    EXPECT_EQ(secondLength, length);
    m_storage.FreeDownloadPicBuffer("http://pic/1");
    EXPECT_EQ(Bytes(second, second + secondLength), m_picture);
    unsigned char* third = nullptr;
    ASSERT_EQ(m_storage.DownloadPicFromStorageServer(third, length, loginID, "http://pic/1"), 0);
    EXPECT_EQ(third, buffer) << "still held for the second reader";

    m_storage.FreeDownloadPicBuffer("http://pic/1");
    m_storage.FreeDownloadPicBuffer("http://pic/1");
    m_storage.FreeDownloadPicBuffer("http://pic/1");  // one more than downloaded: nothing
    m_storage.FreeDownloadPicBuffer("http://never");
}

TEST_F(PictureStorageTest, AFailedDownloadKeepsNothingAndReportsTheRequestsCode)
{
    const int loginID = AddLoggedInServer();
    struct Case
    {
        const char* what;
        std::function<int(unsigned char*&, unsigned int&)> download;
        _ErrorCode error;
    };
    const Case cases[] = {
        {"unknown picture",
         [&](unsigned char*& b, unsigned int& l) {
             return m_storage.DownloadPicFromStorageServer(b, l, loginID, "http://none");
         },
         {Foundry::Error::kSourceNetSDK, static_cast<std::int32_t>(NVX_ERR_NO_PICTURE)}},
        {"no memory",
         [&](unsigned char*& b, unsigned int& l) {
             Keep("http://pic/2", m_picture);
             CAllocationFailure failure(StorageServerDownloadPic::kBufferSize);
             return m_storage.DownloadPicFromStorageServer(b, l, loginID, "http://pic/2");
         },
         {Foundry::Error::kSourceKPX, ENOMEM}},
    };
    for (const Case& c : cases) {
        unsigned char* buffer = m_picture.data();
        unsigned int length = 77;
        EXPECT_EQ(c.download(buffer, length), c.error.code) << c.what;
        EXPECT_EQ(buffer, nullptr) << c.what;
        EXPECT_EQ(length, 77u) << c.what;
        EXPECT_EQ(LastError(), c.error) << c.what;
    }
    // Nothing was kept under the failed URL: a later download holds its own picture.
    unsigned char* buffer = nullptr;
    unsigned int length = 0;
    ASSERT_EQ(m_storage.DownloadPicFromStorageServer(buffer, length, loginID, "http://pic/2"), 0);
    EXPECT_EQ(Bytes(buffer, buffer + length), m_picture);
    m_storage.FreeDownloadPicBuffer("http://pic/2");
}

}  // namespace picture_storage_test
}  // namespace corvane::test
