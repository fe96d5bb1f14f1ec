#include "logical/Common/PrivateFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/LogCapture.h"

namespace private_files_test {

using corvane::test::LogCapture;

constexpr uid_t kNobody = 65534;

// The permission bits of the entry itself, a link not followed; -1 when missing.
int ModeOf(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

// A tree as earlier clients left it, made with modes of the test's choice.
class PrivateFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(m_outside.isValid());
        m_strRoot = QDir(m_root.path()).canonicalPath();
        ASSERT_EQ(::chmod(QFile::encodeName(m_strRoot).constData(), 0755), 0);
    }

    QString Path(const QString& name) const { return QDir(m_strRoot).filePath(name); }
    QString Outside(const QString& name) const { return QDir(m_outside.path()).filePath(name); }

    static void MakeFolder(const QString& path, mode_t mode)
    {
        ASSERT_TRUE(QDir().mkpath(path));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    }

    static void MakeFile(const QString& path, mode_t mode, const QByteArray& content = "earlier")
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    }

    static void Link(const QString& target, const QString& link)
    {
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
    }

    QTemporaryDir m_root;
    QTemporaryDir m_outside;
    QString m_strRoot;
};

TEST_F(PrivateFilesTest, EveryFileAndFolderBelowTheDataDirectoryIsClosedToOthersAndLogged)
{
    struct Entry
    {
        const char* name;
        bool folder;
        mode_t mode;
    };
    const Entry open[] = {
        {"DESetup.xml", false, 0644},        {"Identify.dat", false, 0644},
        {"Backup", true, 0755},              {"Backup/Corvane_20240101.zip", false, 0644},
        {"File", true, 0755},                {"File/capture", true, 0777},
        {"File/capture/2024", true, 0750},   {"File/capture/2024/door.jpg", false, 0640},
        {".hidden", false, 0666},            {"maintain", true, 0711},
        {"maintain/DESetup.xml", false, 0604}, {"tool", false, 0755},
    };
    for (const Entry& entry : open) {
        if (entry.folder)
            MakeFolder(Path(entry.name), entry.mode);
        else
            MakeFile(Path(entry.name), entry.mode, "KEY-0123456789abcdef");
    }
    MakeFolder(Path("log"), 0700);
    MakeFile(Path("log/client.log"), 0600);

    const LogCapture log;
    corvane::PrivateFiles::CloseTreeToOthers(m_strRoot + '/');

    for (const Entry& entry : open) {
        // A program its owner could run ("tool") keeps that bit.
        const int closed = entry.folder || (entry.mode & S_IXUSR) ? 0700 : 0600;
        EXPECT_EQ(ModeOf(Path(entry.name)), closed) << entry.name;
        EXPECT_TRUE(log.Contains(Path(entry.name).toStdString() + " was open to other users; it is now private"))
            << entry.name;
    }
    EXPECT_EQ(ModeOf(Path("log")), 0700);
    EXPECT_EQ(ModeOf(Path("log/client.log")), 0600);
    EXPECT_FALSE(log.Contains("client.log")) << "a private file is not touched nor logged";
    EXPECT_FALSE(log.Contains("KEY-0123456789abcdef")) << "the log names the files, never what they hold";
    EXPECT_EQ(ModeOf(m_strRoot), 0755) << "the data directory itself may be the operator's choice";
}

// A link is never followed: what lies outside stays as it is, however the
// link is reached. The file inside that a link names is closed as itself.
TEST_F(PrivateFilesTest, ALinkIsNeverFollowedOutOfTheTree)
{
    MakeFolder(Outside("shared"), 0755);
    MakeFile(Outside("shared/readme.txt"), 0644);
    MakeFile(Outside("notes.txt"), 0644);
    MakeFile(Path("Setup.xml"), 0644);
    Link(Outside("shared"), Path("Backup"));
    Link(Outside("notes.txt"), Path("Identify.dat"));
    Link(Path("Setup.xml"), Path("Setup.link"));

    corvane::PrivateFiles::CloseTreeToOthers(m_strRoot);
    corvane::PrivateFiles::CloseToOthers(Path("Identify.dat"));
    corvane::PrivateFiles::CloseToOthers(Path("Backup"));

    EXPECT_EQ(ModeOf(Outside("shared")), 0755);
    EXPECT_EQ(ModeOf(Outside("shared/readme.txt")), 0644);
    EXPECT_EQ(ModeOf(Outside("notes.txt")), 0644);
    EXPECT_EQ(ModeOf(Path("Setup.xml")), 0600);
}

// Only the owner, or the superuser, can change a mode: the client keeps to
// its own user's files even when it runs with more rights.
TEST_F(PrivateFilesTest, WhatAnotherUserOwnsIsLeftAsItIsAndLogged)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a file to another user";
    MakeFile(Path("Identify.dat"), 0644);
    MakeFolder(Path("theirs"), 0755);
    MakeFile(Path("theirs/Setup.xml"), 0644);
    for (const char* name : {"Identify.dat", "theirs"})
        ASSERT_EQ(::lchown(QFile::encodeName(Path(name)).constData(), kNobody, kNobody), 0);
    MakeFile(Path("DESetup.xml"), 0644);

    const LogCapture log;
    corvane::PrivateFiles::CloseTreeToOthers(m_strRoot);
    corvane::PrivateFiles::CloseToOthers(Path("Identify.dat"));

    EXPECT_EQ(ModeOf(Path("Identify.dat")), 0644);
    EXPECT_EQ(ModeOf(Path("theirs")), 0755);
    EXPECT_EQ(ModeOf(Path("theirs/Setup.xml")), 0644) << "another user's folder is not entered";
    EXPECT_EQ(ModeOf(Path("DESetup.xml")), 0600);
    for (const char* name : {"Identify.dat", "theirs"})
        EXPECT_TRUE(log.Contains(Path(name).toStdString() + " is open to other users but belongs to another user"))
            << name << "\n"
            << log.Text();
}

}  // namespace private_files_test
