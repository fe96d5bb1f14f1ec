// The cuts around a target that every result cell, chosen picture and
// exported picture shows; the rectangle comes from the device.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureCuts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QSize>
#include <limits>

namespace Corvane {
namespace smart_picture_cuts_test {

using namespace SmartPictureCuts;

// Each pixel names its own position, so a cut shows where it was taken.
QImage PositionPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x & 255, y & 255, ((x >> 8) << 4) | (y >> 8)));
    return image;
}

QRect WhereCut(const QImage& cut)
{
    const QRgb corner = cut.pixel(0, 0);
    const int x = (qBlue(corner) >> 4) << 8 | qRed(corner);
    const int y = (qBlue(corner) & 15) << 8 | qGreen(corner);
    return QRect(QPoint(x, y), cut.size());
}

struct CutCase
{
    const char* shows;
    float x, y, w, h;
    QRect expected;  // null: the picture comes back whole
};

class SmartPictureCutsTest : public ::testing::Test
{
protected:
    const QImage m_picture = PositionPicture(1920, 1080);

    void ExpectCut(const QImage& cut, const CutCase& c)
    {
        SCOPED_TRACE(c.shows);
        ASSERT_FALSE(cut.isNull());
        if (c.expected.isNull())
            EXPECT_EQ(cut, m_picture);
        else
            EXPECT_EQ(WhereCut(cut), c.expected);
    }
};

const float nan = std::numeric_limits<float>::quiet_NaN();

TEST_F(SmartPictureCutsTest, GetSubFaceImageAddsAFifthOnEachSideOnMultiplesOf16)
{
    const CutCase cases[] = {
        {"a target inside", 0.5f, 0.5f, 0.1f, 0.2f, QRect(912, 496, 256, 288)},
        {"top clamped, width cut at the right border", 0.9f, 0.0f, 0.1f, 0.1f, QRect(1680, 0, 240, 144)},
        {"right edge exactly at 1 is cut", 0.9f, 0.5f, 0.1f, 0.1f, QRect(1680, 512, 240, 144)},
        {"right edge past 1", 0.95f, 0.5f, 0.06f, 0.1f, QRect()},
        {"bottom edge past 1", 0.5f, 0.95f, 0.1f, 0.06f, QRect()},
        {"a corner left of the picture", -0.2f, 0.5f, 0.3f, 0.1f, QRect()},
        {"a negative size", 0.5f, 0.5f, -0.1f, 0.1f, QRect()},
        {"no number", nan, 0.5f, 0.1f, 0.1f, QRect()},
        {"a target that rounds to nothing", 0.5f, 0.5f, 0.004f, 0.004f, QRect()},
    };
    for (const CutCase& c : cases)
        ExpectCut(GetSubFaceImage(m_picture, c.x, c.y, c.w, c.h), c);
}

TEST_F(SmartPictureCutsTest, NewGetSubFaceImageAddsOneTargetSizeOnEachSide)
{
    const CutCase cases[] = {
        {"room on both sides", 0.4f, 0.4f, 0.2f, 0.2f, QRect(384, 216, 1152, 648)},
        {"left and top stop at the border", 0.05f, 0.05f, 0.2f, 0.2f, QRect(0, 0, 864, 486)},
        {"right and bottom stop at the border", 0.7f, 0.7f, 0.2f, 0.2f, QRect(960, 540, 960, 540)},
        {"right edge past 1", 0.9f, 0.4f, 0.2f, 0.2f, QRect()},
        {"a corner above the picture", 0.4f, -0.1f, 0.2f, 0.3f, QRect()},
        {"no number", 0.4f, 0.4f, 0.2f, nan, QRect()},
    };
    for (const CutCase& c : cases)
        ExpectCut(NewGetSubFaceImage(m_picture, c.x, c.y, c.w, c.h), c);
}

TEST_F(SmartPictureCutsTest, GetSubFaceImageZoomTakesTheCellsProportions)
{
    const QSize cell = ResultCellSize(QSize(530, 480));
    ASSERT_EQ(cell, QSize(101, 91));
    const CutCase cases[] = {
        {"a small target is centred in a cell", 0.5f, 0.5f, 0.02f, 0.02f, QRect(929, 505, 117, 89)},
        {"a tall target is widened", 0.5f, 0.5f, 0.02f, 0.2f, QRect(857, 540, 253, 216)},
        {"a wide target is heightened, its top clamped", 0.1f, 0.1f, 0.2f, 0.1f, QRect(192, 0, 400, 345)},
        {"bottom edge past 1", 0.5f, 0.95f, 0.02f, 0.1f, QRect()},
        {"a negative size", 0.5f, 0.5f, 0.02f, -0.01f, QRect()},
    };
    for (const CutCase& c : cases)
        ExpectCut(GetSubFaceImageZoom(m_picture, c.x, c.y, c.w, c.h, cell), c);
}

TEST_F(SmartPictureCutsTest, GetSubFaceImageZoomLeavesWhatLiesPastThePictureEmpty)
{
    const QImage cut = GetSubFaceImageZoom(m_picture, 0.95f, 0.5f, 0.05f, 0.02f, QSize(101, 91));
    ASSERT_EQ(WhereCut(cut), QRect(1820, 505, 112, 89));
    EXPECT_EQ(cut.pixel(99, 0), m_picture.pixel(1919, 505));
    EXPECT_EQ(cut.pixel(100, 0) & 0xFFFFFFu, 0u) << "no pixel past the border";
}

TEST_F(SmartPictureCutsTest, GetSubFaceImageZoomWithoutACellGivesThePictureWhole)
{
    for (const QSize list : {QSize(20, 480), QSize(530, 25)}) {
        SCOPED_TRACE(list.width());
        EXPECT_EQ(GetSubFaceImageZoom(m_picture, 0.5f, 0.5f, 0.02f, 0.02f, ResultCellSize(list)), m_picture);
    }
}

TEST_F(SmartPictureCutsTest, TheCutsLeaveTheirPictureAloneAndSurviveANullOne)
{
    const QImage before = m_picture.copy();
    GetSubFaceImage(m_picture, 0.5f, 0.5f, 0.1f, 0.2f);
    NewGetSubFaceImage(m_picture, 0.4f, 0.4f, 0.2f, 0.2f);
    GetSubFaceImageZoom(m_picture, 0.5f, 0.5f, 0.02f, 0.02f, QSize(101, 91));
    EXPECT_EQ(m_picture, before);
    EXPECT_TRUE(GetSubFaceImage(QImage(), 0.5f, 0.5f, 0.1f, 0.2f).isNull());
    EXPECT_TRUE(NewGetSubFaceImage(QImage(), 0.4f, 0.4f, 0.2f, 0.2f).isNull());
    EXPECT_TRUE(GetSubFaceImageZoom(QImage(), 0.5f, 0.5f, 0.02f, 0.02f, QSize(101, 91)).isNull());
}

}  // namespace smart_picture_cuts_test
}  // namespace Corvane
