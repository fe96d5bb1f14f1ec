// The archive programs' output is read as it comes and kept only up to the
// bound the caller gives; a program that writes more is stopped.
#include "controller/DBOperation/ArchiveTool.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QStringList>

#include "support/LogCapture.h"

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

}  // namespace archive_tool_test
}  // namespace corvane::test
