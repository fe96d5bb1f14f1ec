#include "Avlink/PlayLocalFile.h"

#include "SimulatedSite/ChannelMedia.h"
#include "SiteFrames/FrameFile.h"
#include "SiteFrames/FramePainter.h"
#include "libFoundry/Error.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

namespace play_local_file_test {

// 2024-05-01 12:00:00 UTC.
constexpr std::int64_t kStartMs = 1714564800000;

class PlayLocalFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::CFrameFileWriter writer;
        ASSERT_TRUE(writer.Create(Path("Main Door_20240501120000.mjv")));
        for (int i = 0; i < 3; ++i) {
            simsite::FrameInfo frame;
            frame.cameraName = "Main Door";
            frame.frameNumber = i;
            frame.deviceTimeMs = kStartMs + 1500 * i;
            frame.width = 200;
            frame.height = 100;
            QImage picture;
            simsite::PaintFrame(picture, frame);
            ASSERT_TRUE(writer.Append(frame.deviceTimeMs, picture));
        }
    }

    std::string Path(const char* name) const { return m_dir.filePath(name).toStdString(); }

    QTemporaryDir m_dir;
    Avlink::CPlayLocalFile m_player;
};

TEST_F(PlayLocalFileTest, ARecordedFileTellsItsTimesAndGivesItsCover)
{
    ASSERT_TRUE(m_player.StartPlay(Path("Main Door_20240501120000.mjv"), nullptr, ""));
    std::time_t begin = 0, end = 0;
    ASSERT_TRUE(m_player.GetFileTime(begin, end));
    EXPECT_EQ(begin, kStartMs / 1000);
    EXPECT_EQ(end, kStartMs / 1000 + 3);
    EXPECT_EQ(m_player.GetOSDTime(), begin) << "it opens at its first picture";

    const std::string cover = Path("cover.jpg");
    ASSERT_TRUE(m_player.SnapshotByCBFunc(cover, 0));
    QImageReader reader(QString::fromStdString(cover));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(200, 100));

    corvane::test::LogCapture log;
    EXPECT_FALSE(m_player.SnapshotByCBFunc(cover, 0)) << "a cover never replaces a file";
    EXPECT_EQ(Foundry::Error::GetLastError().code, Avlink::kErrorFileWrite);
    EXPECT_TRUE(m_player.StopPlay());
    EXPECT_FALSE(m_player.GetFileTime(begin, end));
    EXPECT_EQ(m_player.GetOSDTime(), -1);
}

TEST_F(PlayLocalFileTest, AFileOfAnotherKindIsNotPlayed)
{
    corvane::test::LogCapture log;
    QFile other(m_dir.filePath("other.mp4"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("not a video of the site");
    other.close();
    for (const char* name : {"other.mp4", "missing.mjv"}) {
        EXPECT_FALSE(m_player.StartPlay(Path(name), nullptr, "")) << name;
        EXPECT_EQ(Foundry::Error::GetLastError().code, Avlink::kErrorFileOpen) << name;
        EXPECT_FALSE(m_player.IsPlay());
    }
}

}  // namespace play_local_file_test
