// Files the operator picks or drops: read whole up to the bound, and only
// regular files, so that a pipe or a device is never waited on.
#include "ui/Public/PublicWidget/OutsideFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "support/DataDirTest.h"
#include "support/LogCapture.h"
#include "support/Picture.h"

namespace outside_file_test {

using Corvane::OutsideFile::kMaxBytes;
using Corvane::OutsideFile::Verdict;
namespace OutsideFile = Corvane::OutsideFile;

constexpr char kLogger[] = "OutsideFileTest";

class OutsideFileTest : public corvane::test::DataDirTest
{
protected:
    // content, then zeros up to size (a sparse file: nothing is written).
    QString Padded(const QString& name, const QByteArray& content, qint64 size) const
    {
        const QString path = DataDir() + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_EQ(file.write(content), content.size());
        EXPECT_TRUE(file.resize(size));
        return path;
    }
};

TEST_F(OutsideFileTest, OnlyARegularFileUpToTheBoundIsRead)
{
    const QString pipe = DataDir() + "pipe";
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(DataDir()).mkdir("folder"));
    const struct
    {
        const char* what;
        QString path;
        Verdict verdict;
        qint64 read;
        const char* logged;  // null: nothing
    } cases[] = {
        {"a small file", Padded("small", "abc", 3), Verdict::Fits, 3, nullptr},
        {"a file at the bound", Padded("at", "abc", kMaxBytes), Verdict::Fits, kMaxBytes, nullptr},
        {"a file a byte past it", Padded("past", "abc", kMaxBytes + 1), Verdict::TooLarge, 0,
         "is larger than 67108864 bytes; not read."},
        {"an empty file", Padded("empty", "", 0), Verdict::Fits, 0, nullptr},
        {"a pipe, whose opening would wait for a writer", pipe, Verdict::NotRegular, 0, "is no regular file"},
        {"a folder", DataDir() + "folder", Verdict::NotRegular, 0, "is no regular file"},
        {"no file", DataDir() + "missing", Verdict::Missing, 0, nullptr},
        {"no path", QString(), Verdict::Missing, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        corvane::test::LogCapture log;
        EXPECT_EQ(OutsideFile::Check(c.path, kLogger), c.verdict);
        const QByteArray bytes = OutsideFile::Read(c.path, kLogger);
        EXPECT_EQ(bytes.size(), c.read);
        EXPECT_TRUE(c.read == 0 || bytes.startsWith("abc"));
        const std::string line = std::string(kLogger) + " " + c.path.toStdString() + " " + (c.logged ? c.logged : "");
        EXPECT_EQ(log.Contains(c.logged ? line : std::string(kLogger)), c.logged != nullptr) << log.Text();
    }
}

TEST_F(OutsideFileTest, APictureAtTheBoundDecodesAndOnePastItIsNotRead)
{
    const QByteArray jpeg = corvane::test::PictureBytes(40, 30);
    const struct
    {
        const char* what;
        qint64 size;
        bool decoded;
    } cases[] = {
        {"the picture alone", jpeg.size(), true},
        {"the picture padded to the bound", kMaxBytes, true},
        {"the picture padded a byte past it", kMaxBytes + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage picture = OutsideFile::ReadPicture(Padded("picture.jpg", jpeg, c.size), kLogger);
        EXPECT_EQ(picture.isNull(), !c.decoded);
        EXPECT_EQ(picture.size(), c.decoded ? QSize(40, 30) : QSize(0, 0));
    }
    EXPECT_TRUE(OutsideFile::ReadPicture(Padded("words.jpg", "no picture", 10), kLogger).isNull());
}

}  // namespace outside_file_test
