#include "SiteFrames/FramePainter.h"

#include "SimulatedSite/ChannelMedia.h"

#include <gtest/gtest.h>

#include <QImage>

namespace frame_painter_test {

using simsite::FrameInfo;
using simsite::PaintFrame;

FrameInfo Frame()
{
    FrameInfo frame;
    frame.cameraName = "Main Door";
    frame.deviceTimeMs = 1714564800123;
    frame.frameNumber = 41;
    frame.width = 320;
    frame.height = 180;
    return frame;
}

QImage Painted(const FrameInfo& frame)
{
    QImage image;
    PaintFrame(image, frame);
    return image;
}

bool Differs(const QImage& left, const QImage& right, const QRect& area)
{
    return left.copy(area) != right.copy(area);
}

TEST(FramePainterTest, EachFrameAndEachTextShowsInThePicture)
{
    const QImage base = Painted(Frame());
    ASSERT_EQ(base.size(), QSize(320, 180));
    ASSERT_EQ(base.format(), QImage::Format_RGB32);
    EXPECT_EQ(base, Painted(Frame())) << "the same frame paints the same picture";

    const QRect topLeft(0, 0, 160, 30);
    const QRect topRight(160, 0, 160, 30);
    const QRect bottomLeft(0, 140, 100, 40);
    struct Change
    {
        const char* what;
        void (*apply)(FrameInfo&);
        QRect where;
    };
    const Change changes[] = {
        {"the camera name", [](FrameInfo& frame) { frame.cameraName = "Rear Exit"; }, topLeft},
        {"the time to the millisecond", [](FrameInfo& frame) { frame.deviceTimeMs += 1; }, topRight},
        {"the frame counter", [](FrameInfo& frame) { frame.frameNumber = 42; }, bottomLeft},
        {"the moving mark", [](FrameInfo& frame) { frame.frameNumber = 42; }, QRect(0, 30, 320, 110)},
        {"the caption", [](FrameInfo& frame) { frame.caption = "x2"; }, QRect(160, 20, 160, 40)},
    };
    for (const Change& change : changes) {
        FrameInfo frame = Frame();
        change.apply(frame);
        EXPECT_TRUE(Differs(base, Painted(frame), change.where)) << change.what;
    }
}

// A picture as small as a window of an 8 x 8 view: the name and the time
// do not fit side by side, so the time goes to the line under the name.
TEST(FramePainterTest, ANarrowPictureKeepsTheTimeClearOfTheName)
{
    FrameInfo frame = Frame();
    frame.cameraName = "Stairwell North_Lobby Recorder";
    frame.width = 150;
    frame.height = 84;
    const QImage base = Painted(frame);
    FrameInfo later = frame;
    later.deviceTimeMs += 1;
    const QImage changed = Painted(later);

    const QRect nameLine(0, 0, 150, 12);
    const QRect timeLine(0, 14, 150, 14);
    EXPECT_FALSE(Differs(base, changed, nameLine)) << "the name's line holds no time";
    EXPECT_TRUE(Differs(base, changed, timeLine));
}

TEST(FramePainterTest, ShapesArePaintedInTheirColourScaledFromTheirSpace)
{
    FrameInfo frame = Frame();
    frame.frameNumber = 0;
    simsite::FrameShape box;
    box.kind = 1;
    box.colour = 0x00FF00;
    box.points = {{176, 144}, {340, 280}};  // the lower right quarter of a 352 x 288 space
    frame.shapes = {box};
    const QImage painted = Painted(frame);
    const QImage plain = Painted(Frame());
    EXPECT_EQ(painted.pixelColor(160, 150), QColor(0, 255, 0)) << "the left edge, halved to the picture";
    EXPECT_FALSE(Differs(plain, painted, QRect(0, 40, 150, 60))) << "nothing outside the shape changes";
}

TEST(FramePainterTest, AKeptImageIsReusedAndSizesAreBounded)
{
    QImage image;
    PaintFrame(image, Frame());
    const uchar* bits = image.constBits();
    FrameInfo next = Frame();
    next.frameNumber = 99;
    PaintFrame(image, next);
    EXPECT_EQ(image.constBits(), bits) << "a kept image of the right size is painted again";

    FrameInfo tiny = Frame();
    tiny.width = 0;
    tiny.height = -5;
    EXPECT_EQ(Painted(tiny).size(), QSize(16, 16));
}

}  // namespace frame_painter_test
