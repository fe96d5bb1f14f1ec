#include "SiteFrames/FrameFile.h"

#include "SimulatedSite/ChannelMedia.h"
#include "SiteFrames/FramePainter.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

namespace frame_file_test {

using simsite::CFrameFileReader;
using simsite::CFrameFileWriter;

QImage Picture(std::uint64_t frameNumber)
{
    simsite::FrameInfo frame;
    frame.cameraName = "Cafe";
    frame.frameNumber = frameNumber;
    frame.width = 160;
    frame.height = 90;
    QImage image;
    simsite::PaintFrame(image, frame);
    return image;
}

class FrameFileTest : public ::testing::Test
{
protected:
    std::string Path(const char* name) const { return m_dir.filePath(name).toStdString(); }

    // Three frames at 1000, 1040 and 1080 ms.
    std::string WriteThree(const char* name)
    {
        CFrameFileWriter writer;
        EXPECT_TRUE(writer.Create(Path(name)));
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(writer.Append(1000 + 40 * i, Picture(i)));
        EXPECT_EQ(writer.FirstTimeMs(), 1000);
        EXPECT_EQ(writer.LastTimeMs(), 1080);
        return Path(name);
    }

    QTemporaryDir m_dir;
};

TEST_F(FrameFileTest, EveryFrameIsAPictureAnImageReaderOpens)
{
    CFrameFileReader reader;
    ASSERT_TRUE(reader.Open(WriteThree("clip.mjv")));
    ASSERT_EQ(reader.Frames().size(), 3u);
    EXPECT_EQ(reader.BeginMs(), 1000);
    EXPECT_EQ(reader.EndMs(), 1080);
    for (std::size_t i = 0; i < 3; ++i) {
        QByteArray bytes = reader.ReadPicture(i);
        QBuffer buffer(&bytes);
        QImageReader image(&buffer);
        EXPECT_EQ(image.format(), "jpeg") << i;
        EXPECT_EQ(image.read().size(), QSize(160, 90)) << i;
    }
    EXPECT_TRUE(reader.ReadPicture(3).isEmpty());

    struct Moment
    {
        std::int64_t timeMs;
        std::size_t frame;
    };
    for (const Moment& moment : {Moment{0, 0}, Moment{1000, 0}, Moment{1039, 0}, Moment{1040, 1}, Moment{5000, 2}})
        EXPECT_EQ(reader.FrameAt(moment.timeMs), moment.frame) << moment.timeMs;
}

TEST_F(FrameFileTest, TimesNeverGoBack)
{
    CFrameFileWriter writer;
    ASSERT_TRUE(writer.Create(Path("back.mjv")));
    ASSERT_TRUE(writer.Append(2000, Picture(0)));
    ASSERT_TRUE(writer.Append(1500, Picture(1)));
    writer.Close();
    CFrameFileReader reader;
    ASSERT_TRUE(reader.Open(Path("back.mjv")));
    EXPECT_EQ(reader.EndMs(), 2000);
}

TEST_F(FrameFileTest, AnExistingFileIsNeverWrittenOver)
{
    const std::string path = Path("taken.mjv");
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    corvane::test::LogCapture log;
    CFrameFileWriter writer;
    EXPECT_FALSE(writer.Create(path));
    EXPECT_FALSE(writer.Append(0, Picture(0))) << "nothing is open";
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep me"));
    EXPECT_TRUE(log.Contains("taken.mjv"));
}

TEST_F(FrameFileTest, AFileCutShortKeepsItsWholeFramesAndAStrangeFileIsRefused)
{
    const std::string path = WriteThree("cut.mjv");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.resize(file.size() - 10));
    corvane::test::LogCapture log;
    CFrameFileReader reader;
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.Frames().size(), 2u);
    EXPECT_FALSE(reader.ReadFrame(1).isNull());
    EXPECT_TRUE(log.Contains("damaged frame"));

    QFile strange(m_dir.filePath("strange.mjv"));
    ASSERT_TRUE(strange.open(QIODevice::WriteOnly));
    strange.write("NOTFRAMES and more");
    strange.close();
    EXPECT_FALSE(reader.Open(Path("strange.mjv")));
    EXPECT_TRUE(reader.Frames().empty());
    EXPECT_FALSE(reader.Open(Path("missing.mjv")));
}

TEST_F(FrameFileTest, AFrameOverThePixelCapIsNotDecoded)
{
    // Over the cap of 48 Mi pixels; grey, it decodes into 64 MiB.
    QImage large(8193, 8193, QImage::Format_Grayscale8);
    large.fill(128);
    CFrameFileWriter writer;
    ASSERT_TRUE(writer.Create(Path("large.mp4")));
    ASSERT_TRUE(writer.Append(1000, Picture(0)));
    ASSERT_TRUE(writer.Append(1040, large));
    writer.Close();

    CFrameFileReader reader;
    ASSERT_TRUE(reader.Open(Path("large.mp4")));
    EXPECT_EQ(reader.ReadFrame(0).size(), QSize(160, 90));
    EXPECT_TRUE(reader.ReadFrame(1).isNull());
}

}  // namespace frame_file_test
