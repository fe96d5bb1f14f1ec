// The archive programs' output is read as it comes and kept only up to the
// bound the caller gives; a program that writes more is stopped. An archive
// is unpacked in one pass into the bytes its listing gives each member.
#include "controller/DBOperation/ArchiveTool.h"

#include <gtest/gtest.h>

#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "support/LogCapture.h"
#include "support/ZipArchive.h"

namespace corvane::test {
namespace archive_tool_test {

TEST(ArchiveToolTest, OutputUpToTheBoundIsKeptAndMoreStopsTheProgram)
{
    constexpr qint64 kBound = 100000;
    const struct
    {
        qint64 written;
        bool ended;
    } cases[] = {
        {kBound - 1, true},
        {kBound, true},
        {kBound + 1, false},
        {4 * kBound, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        QByteArray kept;
        LogCapture log;
        const bool ended = ArchiveTool::RunBounded(QStringLiteral("head"),
                                                   {QStringLiteral("-c"), QString::number(c.written),
                                                    QStringLiteral("/dev/zero")},
                                                   QDir::tempPath(), kBound, &kept);
        EXPECT_EQ(ended, c.ended);
        if (c.ended) {
            EXPECT_EQ(kept.size(), c.written);
        } else {
            EXPECT_LE(kept.size(), kBound) << "never more than the bound";
        }
        EXPECT_EQ(log.Contains("head was stopped: it wrote more than the 100000 bytes it may write"), !c.ended)
            << log.Text();
    }
}

QByteArray Content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Each file gets the bytes it lists and no more is written; an archive whose
// members unpack to other sizes than they list is refused, as is one whose
// members unpack to the right total but not each to its own size.
TEST(ArchiveToolTest, AnArchiveIsUnpackedOnceIntoTheBytesItsMembersList)
{
    const struct
    {
        const char* what;
        std::vector<ZipMember> members;
        bool extracted;
        std::vector<std::pair<QString, QByteArray>> files;  // when extracted
    } cases[] = {
        {"files in folders",
         {{"top/", ""}, {"top/a", "first"}, {"top/sub/b", "second"}, {"top/empty", ""}},
         true,
         {{"top/a", "first"}, {"top/sub/b", "second"}, {"top/empty", ""}}},
        {"a name met again keeps its first file", {{"top/a", "first"}, {"top/a", "again"}}, true, {{"top/a", "first"}}},
        {"a member unpacking to more than it lists", {{"top/a", "0123456789", false, 4}}, false, {}},
        {"a member unpacking to less than it lists", {{"top/a", "0123", false, 10}}, false, {}},
        {"sizes swapped between members", {{"top/a", "0123", false, 6}, {"top/b", "012345", false, 4}}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        QTemporaryDir target;
        ASSERT_TRUE(WriteZipArchive(folder.filePath("a.zip"), c.members));
        qint64 count = 0;
        std::vector<ArchiveTool::Member> members;
        ASSERT_TRUE(ArchiveTool::CountMembers(folder.path(), "a.zip", count));
        ASSERT_TRUE(ArchiveTool::List(folder.path(), "a.zip", count, members));
        LogCapture log;

        const bool extracted = ArchiveTool::Extract(folder.path(), "a.zip", members, target.path());

        EXPECT_EQ(extracted, c.extracted) << log.Text();
        for (const auto& [name, content] : c.files)
            EXPECT_EQ(Content(target.filePath(name)), content) << name.toStdString();
        if (!c.extracted) {
            EXPECT_TRUE(log.Contains("unzip was stopped") || log.Contains("unzip ended with status")) << log.Text();
        }
    }
}

}  // namespace archive_tool_test
}  // namespace corvane::test
