#include "logical/Common/PrivateFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "logical/Common/DataDirectoryCloser.h"
#include "support/LogCapture.h"

namespace private_files_test {

using corvane::test::LogCapture;

constexpr uid_t kNobody = 65534;

// The permission bits of the entry itself, a link not followed; -1 when missing.
int ModeOf(const QString& path)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

// The lines of a capture's text that hold part.
int LinesWith(const std::string& text, const std::string& part)
{
    int lines = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++lines;
    return lines;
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
        {"DESetup.xml", false, 0644},
        {"Identify.dat", false, 0644},
        {"Backup", true, 0755},
        {"Backup/Corvane_20240101.zip", false, 0644},
        {"File", true, 0755},
        {"File/capture", true, 0777},
        {"File/capture/2024", true, 0750},
        {"File/capture/2024/door.jpg", false, 0640},
        {".hidden", false, 0666},
        {"maintain", true, 0711},
        {"maintain/DESetup.xml", false, 0604},
        {"tool", false, 0755},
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
    EXPECT_TRUE(corvane::PrivateFiles::CloseTreeToOthers(m_strRoot + '/'));

    int named = 0;
    for (const Entry& entry : open) {
        // A program its owner could run ("tool") keeps that bit.
        const int closed = entry.folder || (entry.mode & S_IXUSR) ? 0700 : 0600;
        EXPECT_EQ(ModeOf(Path(entry.name)), closed) << entry.name;
        named +=
            log.Contains(Path(entry.name).toStdString() + ",") || log.Contains(Path(entry.name).toStdString() + " and");
    }
    EXPECT_TRUE(log.Contains("12 files and folders were open to other users; they are now private to their owner: " +
                             m_strRoot.toStdString() + "/"))
        << log.Text();
    EXPECT_EQ(named, 5) << "the first few are named, the rest counted\n" << log.Text();
    EXPECT_TRUE(log.Contains(" and 7 more.")) << log.Text();
    EXPECT_EQ(LinesWith(log.Text(), "open to other users"), 1) << log.Text();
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
    EXPECT_TRUE(
        log.Contains("2 files and folders are open to other users but belong to other users; they are left "
                     "as they are: "))
        << log.Text();
    for (const char* name : {"Identify.dat", "theirs"})
        EXPECT_TRUE(log.Contains(Path(name).toStdString())) << name << "\n" << log.Text();
    EXPECT_TRUE(log.Contains(Path("Identify.dat").toStdString() +
                             " is open to other users but belongs to another user; it is left as it is."))
        << "one path alone is told as itself\n"
        << log.Text();
}

// Thousands of captures an earlier client left open give one line, not one
// a file: the operator's earlier log is not pushed out by them.
TEST_F(PrivateFilesTest, ManyOpenFilesAreToldInOneLine)
{
    constexpr int kCaptures = 3000;
    MakeFolder(Path("File/capture"), 0755);
    for (int i = 0; i < kCaptures; ++i)
        MakeFile(Path(QStringLiteral("File/capture/%1.jpg").arg(i)), 0644);

    const LogCapture log;
    EXPECT_TRUE(corvane::PrivateFiles::CloseTreeToOthers(m_strRoot));

    EXPECT_EQ(ModeOf(Path("File/capture/2999.jpg")), 0600);
    EXPECT_EQ(LinesWith(log.Text(), "open to other users"), 1) << log.Text();
    EXPECT_TRUE(log.Contains("3002 files and folders were open to other users")) << log.Text();
    EXPECT_TRUE(log.Contains(" and 2997 more.")) << log.Text();
    EXPECT_LT(log.Text().size(), 2000u) << "five paths named, the rest counted";
}

// What another user owns is still told, many of them in one line.
TEST_F(PrivateFilesTest, ManyFilesOfAnotherUserAreToldInOneLine)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a file to another user";
    for (int i = 0; i < 40; ++i) {
        const QString path = Path(QStringLiteral("theirs-%1.jpg").arg(i));
        MakeFile(path, 0644);
        ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
    }

    const LogCapture log;
    EXPECT_TRUE(corvane::PrivateFiles::CloseTreeToOthers(m_strRoot)) << "another user's files are theirs to close";

    EXPECT_EQ(ModeOf(Path("theirs-7.jpg")), 0644);
    EXPECT_EQ(LinesWith(log.Text(), "belong to other users"), 1) << log.Text();
    EXPECT_TRUE(
        log.Contains("40 files and folders are open to other users but belong to other users; they are left "
                     "as they are: "))
        << log.Text();
    EXPECT_TRUE(log.Contains(" and 35 more.")) << log.Text();
}

// A walk that ended whole is marked in the folder by a file of the owner's
// alone; a mark that is a link, open to others or another user's is none.
TEST_F(PrivateFilesTest, AWholeWalkIsMarkedByAPrivateFile)
{
    const QString mark = Path(".ClosedToOthers");
    EXPECT_FALSE(corvane::PrivateFiles::IsTreeClosed(m_strRoot));
    ASSERT_TRUE(corvane::PrivateFiles::CloseTreeToOthers(m_strRoot));
    EXPECT_TRUE(corvane::PrivateFiles::IsTreeClosed(m_strRoot));
    EXPECT_EQ(ModeOf(mark), 0600);

    ASSERT_EQ(::chmod(QFile::encodeName(mark).constData(), 0644), 0);
    EXPECT_FALSE(corvane::PrivateFiles::IsTreeClosed(m_strRoot)) << "open to others";
    ASSERT_TRUE(QFile::remove(mark));
    MakeFile(Outside("mark"), 0600);
    Link(Outside("mark"), mark);
    EXPECT_FALSE(corvane::PrivateFiles::IsTreeClosed(m_strRoot)) << "a link";
    ASSERT_TRUE(corvane::PrivateFiles::CloseTreeToOthers(m_strRoot));
    EXPECT_TRUE(corvane::PrivateFiles::IsTreeClosed(m_strRoot)) << "the link is replaced, not followed";
    EXPECT_TRUE(QFileInfo(mark).isFile() && !QFileInfo(mark).isSymLink());
    QFile outside(Outside("mark"));
    ASSERT_TRUE(outside.open(QIODevice::ReadOnly));
    EXPECT_EQ(outside.readAll(), QByteArray("earlier"));
    if (::geteuid() == 0) {
        ASSERT_EQ(::lchown(QFile::encodeName(mark).constData(), kNobody, kNobody), 0);
        EXPECT_FALSE(corvane::PrivateFiles::IsTreeClosed(m_strRoot)) << "another user's";
    }
}

// The data directory at the start: its entries are closed before the
// closer is made, which keeps all below a folder from others at once; the
// whole tree is walked once, and a later start walks it no more.
TEST_F(PrivateFilesTest, TheDataDirectoryIsWalkedWholeOnceAndItsEntriesClosedAtEveryStart)
{
    MakeFolder(Path("File/capture"), 0755);
    MakeFile(Path("File/capture/door.jpg"), 0644);
    MakeFile(Path("Identify.dat"), 0644);
    {
        corvane::CDataDirectoryCloser first(m_strRoot);
        EXPECT_EQ(ModeOf(Path("File")), 0700) << "closed before the start goes on";
        EXPECT_EQ(ModeOf(Path("Identify.dat")), 0600);
        first.Wait();
        EXPECT_EQ(ModeOf(Path("File/capture")), 0700);
        EXPECT_EQ(ModeOf(Path("File/capture/door.jpg")), 0600);
    }
    ASSERT_TRUE(corvane::PrivateFiles::IsTreeClosed(m_strRoot));

    // Put there by something else than the client, after the walk.
    ASSERT_EQ(::chmod(QFile::encodeName(Path("File")).constData(), 0755), 0);
    MakeFile(Path("File/capture/gate.jpg"), 0644);
    MakeFile(Path("Setup.xml"), 0644);
    const LogCapture log;
    corvane::CDataDirectoryCloser later(m_strRoot);
    later.Wait();

    EXPECT_EQ(ModeOf(Path("File")), 0700);
    EXPECT_EQ(ModeOf(Path("Setup.xml")), 0600);
    EXPECT_EQ(ModeOf(Path("File/capture/gate.jpg")), 0644) << "not walked again; File keeps it from others";
    EXPECT_FALSE(log.Contains("Looking for files")) << log.Text();
}

// What stands at the mark's place without being a sound mark: the start
// walks the tree as on a first start and leaves a sound mark, so the next
// start walks no more, without an error. A folder there is kept aside.
TEST_F(PrivateFilesTest, AStartTrustsNoMarkThatIsNoneAndLeavesASoundOne)
{
    enum Kind
    {
        OpenToOthers,
        Folder,
        LinkOut
    };
    const struct
    {
        const char* what;
        Kind kind;
    } cases[] = {{"open to others", OpenToOthers}, {"a folder", Folder}, {"a link", LinkOut}};
    MakeFile(Outside("mark"), 0600);
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        const QString root = Path(QString::fromLatin1(entry.what));
        MakeFolder(root + "/File/capture", 0755);
        ASSERT_EQ(::chmod(QFile::encodeName(root + "/File").constData(), 0700), 0);
        MakeFile(root + "/File/capture/door.jpg", 0644);
        const QString mark = root + "/.ClosedToOthers";
        if (entry.kind == OpenToOthers) {
            MakeFile(mark, 0644);
        } else if (entry.kind == Folder) {
            MakeFolder(mark, 0700);
            MakeFile(mark + "/kept.txt", 0600);
        } else {
            Link(Outside("mark"), mark);
        }

        const LogCapture first;
        corvane::CDataDirectoryCloser(root).Wait();
        EXPECT_EQ(ModeOf(root + "/File/capture/door.jpg"), 0600) << first.Text();
        EXPECT_TRUE(first.Contains("Looking for files")) << first.Text();
        struct stat status = {};
        ASSERT_EQ(::lstat(QFile::encodeName(mark).constData(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode));
        EXPECT_TRUE(corvane::PrivateFiles::IsTreeClosed(root));
        if (entry.kind == Folder) {
            const QStringList aside =
                QDir(root).entryList({".ClosedToOthers.damaged-*"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
            ASSERT_EQ(aside.size(), 1) << first.Text();
            EXPECT_TRUE(QFile::exists(QDir(root).filePath(aside.first() + "/kept.txt")));
            EXPECT_TRUE(first.Contains(mark.toStdString() + " was a folder, not the mark of a walk; it was moved to " +
                                       QDir(root).filePath(aside.first()).toStdString() + "."))
                << first.Text();
        }

        const LogCapture next;
        corvane::CDataDirectoryCloser(root).Wait();
        EXPECT_FALSE(next.Contains("Looking for files")) << next.Text();
        EXPECT_FALSE(next.Contains("ERROR")) << next.Text();
    }
    QFile outside(Outside("mark"));
    ASSERT_TRUE(outside.open(QIODevice::ReadOnly));
    EXPECT_EQ(outside.readAll(), QByteArray("earlier")) << "the link was replaced, not followed";
}

}  // namespace private_files_test
