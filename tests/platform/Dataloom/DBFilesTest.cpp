#include "Dataloom/DBFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "SmallDatabase.h"
#include "support/FileMode.h"
#include "support/LogCapture.h"
#include "support/Picture.h"

namespace db_files_test {

namespace DBFiles = Dataloom::DBFiles;

void Write(const QString& path, const QByteArray& content)
{
    ASSERT_TRUE(corvane::test::WriteWhole(path, content));
}

QByteArray Read(const QString& path)
{
    return corvane::test::ReadWhole(path);
}

class DBFilesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QStringList Entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_dir;
};

TEST_F(DBFilesTest, OnlyPlainNamesPass)
{
    for (const char* name : {"Entity", "EventDB_20260101.db", "DESetup.xml", "..x", "a b"})
        EXPECT_TRUE(DBFiles::IsPlainName(QString::fromUtf8(name))) << name;
    for (const char* name : {"", ".", "..", "../Entity", "map/x.jpg", "/etc/passwd", "a\\b"})
        EXPECT_FALSE(DBFiles::IsPlainName(QString::fromUtf8(name))) << name;
    EXPECT_FALSE(DBFiles::IsPlainName(QStringLiteral("Entity") + QChar() + QStringLiteral("x")));
}

TEST_F(DBFilesTest, ADatabaseGoesAsideDatedWithItsCompanionsAndAgainUnderANewName)
{
    Write(Path("Entity"), "main");
    Write(Path("Entity-wal"), "wal");
    Write(Path("Entity-shm"), "shm");

    const QString first = DBFiles::KeepAside(Path("Entity"), "reverted");

    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith("Entity.reverted-")) << first.toStdString();
    EXPECT_EQ(Read(first), "main");
    EXPECT_EQ(Read(first + "-wal"), "wal");
    EXPECT_EQ(Read(first + "-shm"), "shm");
    EXPECT_FALSE(QFile::exists(Path("Entity")));
    EXPECT_FALSE(QFile::exists(Path("Entity-wal")));

    Write(Path("Entity"), "second");
    const QString second = DBFiles::KeepAside(Path("Entity"), "reverted");
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(second, first) << "never over the first one";
    EXPECT_EQ(Read(first), "main");
    EXPECT_EQ(Read(second), "second");
}

TEST_F(DBFilesTest, CompanionsOfAMissingDatabaseGoAsideAndNothingAtAllIsNothingKept)
{
    EXPECT_TRUE(DBFiles::KeepAside(Path("System"), "reverted").isEmpty());

    Write(Path("System-journal"), "left over");
    const QString kept = DBFiles::KeepAside(Path("System"), "reverted");
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(Read(kept + "-journal"), "left over");
    EXPECT_FALSE(QFile::exists(Path("System-journal")));
}

// A name so long that the dated one passes the file-name limit: the rename
// fails, as on a disk that refuses it.
TEST_F(DBFilesTest, WhatCannotBeRenamedStaysWholeWithItsCompanionsAndIsLogged)
{
    struct Case
    {
        const char* what;
        int length;  // of the database's file name
    };
    // Aside, 245 bytes become 263; 235 become 253, and its "-journal" 261.
    const Case cases[] = {{"the database", 245}, {"a companion", 235}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name(c.length, QLatin1Char('d'));
        Write(Path(name), "main");
        Write(Path(name + "-wal"), "wal");
        Write(Path(name + "-journal"), "journal");
        const QStringList before = Entries();
        corvane::test::LogCapture log;

        EXPECT_TRUE(DBFiles::KeepAside(Path(name), "x").isEmpty());

        EXPECT_EQ(Entries(), before);
        EXPECT_EQ(Read(Path(name)), "main");
        EXPECT_EQ(Read(Path(name + "-wal")), "wal");
        EXPECT_TRUE(log.Contains("ERROR Dataloom")) << log.Text();
        for (const QString& entry : before)
            QFile::remove(Path(entry));
    }
}

TEST_F(DBFilesTest, AMovedDatabaseTakesItsCompanionsAlong)
{
    Write(Path("Local"), "main");
    Write(Path("Local-wal"), "wal");
    const QString kept = DBFiles::KeepAside(Path("Local"), "replaced");
    ASSERT_FALSE(kept.isEmpty());

    EXPECT_TRUE(DBFiles::Move(kept, Path("Local")));

    EXPECT_EQ(Entries(), (QStringList{"Local", "Local-wal"}));
    EXPECT_EQ(Read(Path("Local-wal")), "wal");
}

TEST_F(DBFilesTest, ACopyIsWholeOrLeavesTheTargetAsItWas)
{
    Write(Path("source"), QByteArray(3 << 20, 'n'));  // more than one chunk
    Write(Path("target"), "old");
    QString reason;

    ASSERT_TRUE(DBFiles::CopyWhole(Path("source"), Path("deep/er/target"), reason)) << reason.toStdString();
    EXPECT_EQ(Read(Path("deep/er/target")), Read(Path("source")));
    ASSERT_TRUE(DBFiles::CopyWhole(Path("source"), Path("target"), reason));
    EXPECT_EQ(Read(Path("target")), Read(Path("source")));
    EXPECT_EQ(corvane::test::FileMode(Path("target")), corvane::test::kOwnerReadWrite) << "it may hold secrets";

    struct Case
    {
        const char* what;
        QString source;
        QString target;
    };
    ASSERT_TRUE(QDir().mkpath(Path("busy")));
    Write(Path("file"), "a file");
    const Case cases[] = {
        {"a missing source", Path("missing"), Path("target")},
        {"a folder in the target's place", Path("source"), Path("busy")},
        {"a file in the place of the target's folder", Path("source"), Path("file/target")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = Entries();
        reason.clear();

        EXPECT_FALSE(DBFiles::CopyWhole(c.source, c.target, reason));

        EXPECT_FALSE(reason.isEmpty());
        EXPECT_EQ(Entries(), before) << "no temporary file is left";
        EXPECT_EQ(Read(Path("target")), Read(Path("source")));
        EXPECT_EQ(Read(Path("file")), "a file");
        EXPECT_TRUE(QDir(Path("busy")).isEmpty());
    }
}

TEST_F(DBFilesTest, OnlyASoundDatabaseIsSound)
{
    Write(Path("text"), QByteArray("no database; ").repeated(400));
    corvane::test::MakeSmallDatabase(Path("sound"), "row");
    EXPECT_TRUE(DBFiles::IsSoundDatabase(Path("sound")));
    EXPECT_FALSE(DBFiles::IsSoundDatabase(Path("text")));
    EXPECT_FALSE(DBFiles::IsSoundDatabase(Path("missing")));
    EXPECT_FALSE(DBFiles::IsSoundDatabase(m_dir.path()));
    EXPECT_FALSE(QFile::exists(Path("missing"))) << "looking creates nothing";
}

// The name says what the picture is; its bytes must decode as that, within
// the bounds of a picture.
TEST_F(DBFilesTest, OnlyAPictureThatDecodesAsItsNameClaimsWithinTheBoundsIsSound)
{
    using corvane::test::PictureBytes;
    const QByteArray jpeg = PictureBytes(64, 48);
    const struct
    {
        const char* what;
        const char* name;
        QByteArray content;
        bool sound;
        const char* logged;
    } cases[] = {
        {"a JPEG picture", "floor.jpg", jpeg, true, ""},
        {"a JPEG picture named in capitals", "FLOOR.JPG", jpeg, true, ""},
        {"a PNG picture named as one", "floor.png", PictureBytes(64, 48, "PNG"), true, ""},
        {"a PNG picture named as a JPEG one", "png.jpg", PictureBytes(64, 48, "PNG"), false, "is no jpg picture"},
        {"a text", "text.jpg", "no picture at all", false, "is no jpg picture"},
        {"an empty file", "empty.jpg", "", false, "is no jpg picture"},
        {"a picture whose header makes it too large", "bomb.jpg", corvane::test::WithStatedJpegSize(jpeg, 20000, 20000),
         false, "of 20000 x 20000 pixels is not decoded"},
        {"a GIF", "floor.gif", corvane::test::OnePixelGif(3, 2), true, ""},
        {"a GIF whose small frame stands on a screen too large", "bomb.gif", corvane::test::OnePixelGif(8193, 8193),
         false, "is not decoded: it takes more than 201326592 bytes."},
        {"a GIF whose screen is 0 wide and whose frame stands far to the right", "far.gif",
         corvane::test::Gif(0, 8193, {{8192, 0, 1, 1}}), false, "is not decoded: it takes more than 201326592 bytes."},
        {"a picture with more bytes than a picture may have", "padded.jpg",
         jpeg + QByteArray(DBFiles::kMaxPictureBytes, '\0'), false, "is no picture file of at most 33554432 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(Path(c.name), c.content);
        corvane::test::LogCapture log;

        EXPECT_EQ(DBFiles::IsSoundPicture(Path(c.name)), c.sound);

        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        EXPECT_EQ(Read(Path(c.name)), c.content) << "looking changes nothing";
    }
    EXPECT_FALSE(DBFiles::IsSoundPicture(Path("missing.jpg")));
    EXPECT_FALSE(DBFiles::IsSoundPicture(m_dir.path()));
}

// A picture taken in is sound only in a format read from outside, its
// signature that which its name claims, within the cap of that format.
TEST_F(DBFilesTest, APictureOfAFormatNotReadFromOutsideOrOverItsCapIsNotSound)
{
    for (const corvane::test::OutsidePicture& c : corvane::test::OutsidePictures()) {
        SCOPED_TRACE(c.what);
        Write(Path(c.name), c.bytes);
        corvane::test::LogCapture log;

        const bool sound = DBFiles::IsSoundPicture(Path(c.name));

        EXPECT_EQ(sound, c.decoded.isValid() && c.namedAsItIs);
        EXPECT_EQ(log.Contains("ERROR"), !sound) << log.Text();
        QFile::remove(Path(c.name));
    }
}

}  // namespace db_files_test
