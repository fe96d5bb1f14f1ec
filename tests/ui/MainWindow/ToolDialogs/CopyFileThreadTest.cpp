#include "ui/MainWindow/ToolDialogs/CopyFileThread.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace corvane::test {
namespace copy_file_thread_test {

class CopyFileThreadTest : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return m_folder.filePath(name); }

    void Write(const QString& name, const QByteArray& content) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray Content(const QString& name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    QTemporaryDir m_folder;
};

TEST_F(CopyFileThreadTest, EachFileIsCopiedOrNamedAsFailed)
{
    const QString longName = QString(300, 'n');
    const struct
    {
        const char* what;
        QString source;
        QString target;
        bool overwrite;
        bool success;
        QByteArray targetAfter;
    } cases[] = {
        {"a new target", "src", "new", false, true, "source"},
        {"a missing source", "missing", "new2", false, false, "(none)"},
        {"onto itself", "src", "src", false, true, "source"},
        {"over a file, not allowed", "src", "old1", false, false, "older"},
        {"over a file, allowed", "src", "old2", true, true, "source"},
        {"a path too long for the copy", "src", longName, false, false, "(none)"},
    };
    for (const auto& c : cases) {
        Write("src", "source");
        Write("old1", "older");
        Write("old2", "older");
        CCopyFileThread copy;
        QStringList failed{"left over"};
        EXPECT_EQ(copy.CopyAllFiles({Path(c.source)}, {Path(c.target)}, failed, c.overwrite), c.success) << c.what;
        EXPECT_EQ(failed, c.success ? QStringList() : QStringList{Path(c.source)}) << c.what;
        EXPECT_EQ(Content(c.target), c.targetAfter) << c.what;
    }
    CCopyFileThread copy;
    QStringList failed;
    EXPECT_FALSE(copy.CopyAllFiles({Path("src")}, {}, failed, false)) << "lists of other lengths";
}

// A stop takes effect before the next file: the files not reached are failed.
TEST_F(CopyFileThreadTest, AStopEndsTheCopyBetweenFiles)
{
    for (const char* name : {"a", "b", "c"})
        Write(name, name);
    const QStringList sources{Path("a"), Path("b"), Path("c")};
    const QStringList targets{Path("a2"), Path("b2"), Path("c2")};

    CCopyFileThread beforeFirst;
    beforeFirst.OnStopCopyFileThread();
    QStringList failed;
    EXPECT_FALSE(beforeFirst.CopyAllFiles(sources, targets, failed, false));
    EXPECT_EQ(failed, sources);

    CCopyFileThread afterFirst;
    QObject::connect(&afterFirst, &CCopyFileThread::SignalFileDone, &afterFirst,
                     &CCopyFileThread::OnStopCopyFileThread, Qt::DirectConnection);
    EXPECT_FALSE(afterFirst.CopyAllFiles(sources, targets, failed, false));
    EXPECT_EQ(failed, sources.mid(1));
    EXPECT_EQ(Content("a2"), "a");
    EXPECT_EQ(Content("b2"), "(none)");
}

// The thread copies what it was handed and tells the outcome from its own thread.
TEST_F(CopyFileThreadTest, RunCopiesTheFilesHandedOver)
{
    Write("a", "a");
    CCopyFileThread copy;
    copy.SetFileInfo({Path("a"), Path("missing")}, {Path("a2"), Path("m2")}, false);
    QSignalSpy finished(&copy, &CCopyFileThread::SendSaveFinish);
    copy.start();
    copy.wait();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.first().at(0).toBool());
    EXPECT_EQ(finished.first().at(1).toStringList(), QStringList{Path("missing")});
    EXPECT_EQ(Content("a2"), "a");

    CCopyFileThread mismatched;
    mismatched.SetFileInfo({Path("a")}, {}, true);
    QSignalSpy none(&mismatched, &CCopyFileThread::SendSaveFinish);
    mismatched.start();
    mismatched.wait();
    ASSERT_EQ(none.count(), 1);
    EXPECT_TRUE(none.first().at(0).toBool()) << "handed nothing, nothing failed";
}

}  // namespace copy_file_thread_test
}  // namespace corvane::test
