#include "KPX/File.h"
#include "KPX/Utils.h"

#include "support/DataDirTest.h"

#include <QDir>

#include <cerrno>
#include <functional>
#include <string>

namespace kpx_file_test {

constexpr int kWriteCreateTruncate = 22;

// Binary content larger than one copy chunk, with zero bytes throughout.
std::string BinaryContent()
{
    std::string bytes(200 * 1024 + 7, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i % 3 == 0 ? 0 : i * 31);
    return bytes;
}

class KPXFileTest : public corvane::test::DataDirTest
{
protected:
    // Writes bytes as the picture storage does; false when any step fails.
    static bool WriteWhole(const std::string& path, const std::string& bytes, int flags = kWriteCreateTruncate)
    {
        const int handle = KPX_OpenFile(path.c_str(), flags, KPX_ATTR_NORMAL);
        if (handle < 0)
            return false;
        unsigned int written = 0;
        const int result = KPX_WriteFile(handle, bytes.data(), static_cast<unsigned int>(bytes.size()), &written);
        EXPECT_EQ(written, bytes.size());
        return KPX_CloseFile(handle) == 0 && result == 0;
    }

    // The file's content, read through the runtime; "<unreadable>" when it cannot be read.
    static std::string ReadWhole(const std::string& path)
    {
        const int handle = KPX_OpenFile(path.c_str(), KPX_FILE_READ, KPX_ATTR_NORMAL);
        if (handle < 0)
            return "<unreadable>";
        std::string bytes(1024 * 1024, '\0');
        unsigned int count = 0;
        const int result = KPX_ReadFile(handle, bytes.data(), static_cast<unsigned int>(bytes.size()), &count);
        KPX_CloseFile(handle);
        EXPECT_LT(count, bytes.size()) << "test files stay below the read buffer";
        bytes.resize(count);
        return result == 0 ? bytes : "<unreadable>";
    }

    // The names in the data directory, to catch stray temporary files.
    QStringList DataDirEntries() const { return QDir(DataDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
};

TEST_F(KPXFileTest, WriteThenReadKeepsBinaryBytesExactly)
{
    const std::string path = DataPath("picture.jpg");
    const std::string content = BinaryContent();

    ASSERT_TRUE(WriteWhole(path, content));
    EXPECT_EQ(ReadWhole(path), content);

    ASSERT_TRUE(WriteWhole(path, std::string("\0short", 6)));
    EXPECT_EQ(ReadWhole(path), std::string("\0short", 6)) << "rewriting truncates the longer old content";
}

TEST_F(KPXFileTest, OpenFlagsChooseHowAnExistingFileIsWritten)
{
    struct Case
    {
        const char* name;
        int flags;
        const char* expected;
    };
    const Case cases[] = {
        {"truncate", KPX_FILE_WRITE | KPX_FILE_TRUNCATE, "xy"},
        {"append", KPX_FILE_WRITE | KPX_FILE_APPEND, "abcxy"},
        {"overwrite in place", KPX_FILE_WRITE, "xyc"},
        {"read and write", KPX_FILE_READ | KPX_FILE_WRITE, "xyc"},
    };
    const std::string path = DataPath("flags.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteWhole(path, "abc"));
        ASSERT_TRUE(WriteWhole(path, "xy", c.flags));
        EXPECT_EQ(ReadWhole(path), c.expected);
    }
}

TEST_F(KPXFileTest, OpenWithoutCreateOrInAMissingDirectoryFails)
{
    EXPECT_EQ(KPX_OpenFile(DataPath("missing/picture.jpg").c_str(), kWriteCreateTruncate, KPX_ATTR_NORMAL), -1);
    EXPECT_EQ(KPX_GetLastError(), ENOENT);

    EXPECT_EQ(KPX_OpenFile(DataPath("absent.jpg").c_str(), KPX_FILE_WRITE, KPX_ATTR_NORMAL), -1);
    EXPECT_EQ(KPX_GetLastError(), ENOENT);
    EXPECT_TRUE(DataDirEntries().isEmpty()) << "nothing is created without the create flag";
}

TEST_F(KPXFileTest, MeaninglessFlagsAreRejected)
{
    const int cases[] = {0, KPX_FILE_CREATE, KPX_FILE_READ | KPX_FILE_TRUNCATE, KPX_FILE_READ | KPX_FILE_APPEND,
                         KPX_FILE_WRITE | 0x100};
    for (const int flags : cases) {
        SCOPED_TRACE(flags);
        EXPECT_EQ(KPX_OpenFile(DataPath("flags.txt").c_str(), flags | KPX_FILE_CREATE, KPX_ATTR_NORMAL), -1);
        EXPECT_EQ(KPX_GetLastError(), EINVAL);
    }
    EXPECT_TRUE(DataDirEntries().isEmpty());
}

TEST_F(KPXFileTest, FailingHandleCallsSetTheLastError)
{
    const std::string path = DataPath("read-only.txt");
    ASSERT_TRUE(WriteWhole(path, "abc"));
    const int handle = KPX_OpenFile(path.c_str(), KPX_FILE_READ, KPX_ATTR_NORMAL);
    ASSERT_GE(handle, 0);

    unsigned int written = 99;
    EXPECT_EQ(KPX_WriteFile(handle, "x", 1, &written), -1);
    EXPECT_EQ(KPX_GetLastError(), EBADF);
    EXPECT_EQ(written, 0u);

    ASSERT_EQ(KPX_CloseFile(handle), 0);
    char byte = 0;
    unsigned int read = 0;
    EXPECT_EQ(KPX_ReadFile(handle, &byte, 1, &read), -1) << "the handle is closed";
    EXPECT_EQ(KPX_GetLastError(), EBADF);
    EXPECT_EQ(KPX_CloseFile(handle), -1);
    EXPECT_EQ(KPX_GetLastError(), EBADF);
}

TEST_F(KPXFileTest, NullPointersFailWithInvalidArgument)
{
    const std::string path = DataPath("file.txt");
    ASSERT_TRUE(WriteWhole(path, "abc"));
    const int handle = KPX_OpenFile(path.c_str(), KPX_FILE_READ | KPX_FILE_WRITE, KPX_ATTR_NORMAL);
    ASSERT_GE(handle, 0);
    char buffer[4] = {};
    unsigned int count = 0;

    const std::pair<const char*, std::function<int()>> calls[] = {
        {"open", [] { return KPX_OpenFile(nullptr, kWriteCreateTruncate, KPX_ATTR_NORMAL); }},
        {"write data", [&] { return KPX_WriteFile(handle, nullptr, 1, &count); }},
        {"write count", [&] { return KPX_WriteFile(handle, "x", 1, nullptr); }},
        {"read data", [&] { return KPX_ReadFile(handle, nullptr, 1, &count); }},
        {"read count", [&] { return KPX_ReadFile(handle, buffer, 1, nullptr); }},
        {"delete", [] { return KPX_DeleteFile(nullptr); }},
        {"copy source", [&] { return KPX_CopyFile(nullptr, path.c_str(), true); }},
        {"copy destination", [&] { return KPX_CopyFile(path.c_str(), nullptr, true); }},
        {"make directory", [] { return KPX_MakeDir(nullptr); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_EQ(call(), -1);
        EXPECT_EQ(KPX_GetLastError(), EINVAL);
    }
    EXPECT_EQ(KPX_CloseFile(handle), 0);
    EXPECT_EQ(ReadWhole(path), "abc");
}

TEST_F(KPXFileTest, CopyKeepsBytesAndRespectsOverwrite)
{
    const std::string source = DataPath("source.bin");
    const std::string destination = DataPath("copy.bin");
    const std::string content = BinaryContent();
    ASSERT_TRUE(WriteWhole(source, content));

    ASSERT_EQ(KPX_CopyFile(source.c_str(), destination.c_str(), false), 0);
    EXPECT_EQ(ReadWhole(destination), content);

    ASSERT_TRUE(WriteWhole(destination, "kept"));
    EXPECT_EQ(KPX_CopyFile(source.c_str(), destination.c_str(), false), -1);
    EXPECT_EQ(KPX_GetLastError(), EEXIST);
    EXPECT_EQ(ReadWhole(destination), "kept");

    ASSERT_EQ(KPX_CopyFile(source.c_str(), destination.c_str(), true), 0);
    EXPECT_EQ(ReadWhole(destination), content);

    ASSERT_EQ(KPX_CopyFile(source.c_str(), source.c_str(), true), 0);
    EXPECT_EQ(ReadWhole(source), content) << "copying a file onto itself keeps it whole";

    EXPECT_EQ(DataDirEntries(), QStringList({"copy.bin", "source.bin"})) << "no temporary file is left";
}

TEST_F(KPXFileTest, FailedCopyLeavesTheDestinationAsItWas)
{
    const std::string destination = DataPath("config.conf");
    ASSERT_TRUE(WriteWhole(destination, "listen 80;"));

    for (const bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite);
        EXPECT_EQ(KPX_CopyFile(DataPath("absent.conf").c_str(), destination.c_str(), overwrite), -1);
        EXPECT_EQ(KPX_GetLastError(), ENOENT);
        // A directory opens but cannot be read: the copy fails half-way.
        EXPECT_EQ(KPX_CopyFile(DataDir().toStdString().c_str(), destination.c_str(), overwrite), -1);
        EXPECT_EQ(ReadWhole(destination), "listen 80;");
    }
    EXPECT_EQ(KPX_CopyFile(DataDir().toStdString().c_str(), DataPath("new.conf").c_str(), false), -1);
    EXPECT_EQ(KPX_GetLastError(), EISDIR);
    EXPECT_EQ(DataDirEntries(), QStringList({"config.conf"})) << "no partial or temporary file is left";
}

TEST_F(KPXFileTest, DeleteRemovesTheFile)
{
    const std::string path = DataPath("picture.jpg");
    ASSERT_TRUE(WriteWhole(path, "abc"));

    ASSERT_EQ(KPX_DeleteFile(path.c_str()), 0);
    EXPECT_EQ(KPX_OpenFile(path.c_str(), KPX_FILE_READ, KPX_ATTR_NORMAL), -1);
    EXPECT_EQ(KPX_GetLastError(), ENOENT);

    EXPECT_EQ(KPX_DeleteFile(path.c_str()), -1);
    EXPECT_EQ(KPX_GetLastError(), ENOENT);
}

TEST_F(KPXFileTest, MakeDirCreatesOneLevel)
{
    const std::string pictures = DataPath("pics");
    const std::string day = DataPath("pics/day");

    EXPECT_EQ(KPX_MakeDir(day.c_str()), -1) << "the parent does not exist yet";
    EXPECT_EQ(KPX_GetLastError(), ENOENT);

    ASSERT_EQ(KPX_MakeDir(pictures.c_str()), 0);
    ASSERT_EQ(KPX_MakeDir(day.c_str()), 0);
    EXPECT_EQ(KPX_MakeDir(day.c_str()), 0) << "an existing directory is success";
    EXPECT_TRUE(WriteWhole(DataPath("pics/day/1.jpg"), "jpg"));

    const std::string file = DataPath("pics/day/1.jpg");
    EXPECT_EQ(KPX_MakeDir(file.c_str()), -1) << "a file is in the way";
    EXPECT_EQ(KPX_GetLastError(), EEXIST);
    EXPECT_EQ(KPX_MakeDir(""), -1);
    EXPECT_EQ(KPX_GetLastError(), ENOENT);
}

}  // namespace kpx_file_test
