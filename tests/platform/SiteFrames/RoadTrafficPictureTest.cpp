#include "SiteFrames/RoadTrafficPicture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>

#include "SimulatedSite/RoadTrafficCaptures.h"

namespace road_traffic_picture_test {

QByteArray Encoded(const QImage& picture, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(picture);
    return bytes;
}

QImage Picture()
{
    QImage image(320, 180, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    for (int x = 0; x < image.width(); x += 7)
        for (int y = 0; y < image.height(); ++y)
            image.setPixel(x, y, qRgb(x % 255, y % 255, (x * y) % 255));
    return image;
}

TEST(RoadTrafficPictureTest, JpegOfSizeHitsTheSizeExactlyAndStillDecodes)
{
    const QImage picture = Picture();
    const std::uint32_t best = static_cast<std::uint32_t>(Encoded(picture, 85).size());
    // No padding, each remainder too short for a comment segment, one
    // segment, and more than one segment can hold.
    const std::uint32_t sizes[] = {best, best + 1, best + 2, best + 3, best + 4, best + 65537 + 2, best + 200000};
    for (const std::uint32_t size : sizes) {
        const QByteArray file = simsite::JpegOfSize(picture, size);
        ASSERT_EQ(static_cast<int>(size), file.size()) << size;
        EXPECT_TRUE(file.startsWith("\xFF\xD8"));
        EXPECT_TRUE(file.endsWith("\xFF\xD9"));
        const QImage decoded = QImage::fromData(file, "JPG");
        ASSERT_FALSE(decoded.isNull()) << size;
        EXPECT_EQ(picture.size(), decoded.size());
    }
}

TEST(RoadTrafficPictureTest, JpegOfSizeRefusesWhatCannotBeMadeThatSmall)
{
    EXPECT_TRUE(simsite::JpegOfSize(Picture(), 100).isEmpty());
    EXPECT_TRUE(simsite::JpegOfSize(QImage(), 50000).isEmpty());
}

TEST(RoadTrafficPictureTest, CapturePictureIsTheSameBytesEveryTime)
{
    const simsite::RoadTrafficCapture capture = simsite::RoadTrafficCaptureAt("GUID-A", 1, 14000000);
    const QByteArray first = simsite::RoadTrafficPictureFile(capture, 1, 0, 45000);
    ASSERT_EQ(45000, first.size());
    EXPECT_EQ(first, simsite::RoadTrafficPictureFile(capture, 1, 0, 45000));
    EXPECT_NE(first, simsite::RoadTrafficPictureFile(capture, 1, 1, 45000));
    EXPECT_FALSE(QImage::fromData(first, "JPG").isNull());
}

TEST(RoadTrafficPictureTest, EveryPictureFitsTheSmallestSizeTheSiteReports)
{
    // The busiest frames: plates and times of every width, over the day.
    for (std::int64_t slot = 14000000; slot < 14000000 + 720; slot += 37) {
        const simsite::RoadTrafficCapture capture = simsite::RoadTrafficCaptureAt("GUID-A", 1, slot);
        EXPECT_EQ(40000, simsite::RoadTrafficPictureFile(capture, 1, capture.pictureCount - 1, 40000).size()) << slot;
    }
}

}  // namespace road_traffic_picture_test
