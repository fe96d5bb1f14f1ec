#include "ui/Public/PublicWidget/PhotoBrowser.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

namespace photo_browser_test {

const QColor kPhotoColours[] = {Qt::red, Qt::green, Qt::blue};
constexpr int kThumbY = 60;

class PhotoBrowserTest : public ::testing::Test
{
protected:
    // Three pictures of different sizes and colours in a browser 400 wide:
    // 729 pixels of strip in a view of 346.
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            QPixmap photo(100 * (i + 1), 50);
            photo.fill(kPhotoColours[i]);
            m_browser.AddPhoto(photo);
        }
        m_browser.SetLabelText(QStringLiteral("Gate 3"));
        m_browser.resize(400, 121);
        m_browser.show();
    }

    QPushButton* Button(int index) { return m_browser.findChildren<QPushButton*>().at(index); }
    QPushButton* Left() { return Button(0); }
    QPushButton* Right() { return Button(1); }
    QLabel* Caption() { return m_browser.findChild<CTransparentLabel*>(); }
    QColor At(int x) { return m_browser.grab().toImage().pixelColor(x, kThumbY); }
    int YellowPixels()
    {
        const QImage image = m_browser.grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(Qt::yellow);
        return count;
    }
    void Press(int x) { QTest::mousePress(&m_browser, Qt::LeftButton, Qt::NoModifier, QPoint(x, kThumbY)); }
    // Where the caption shows for the thumbnail drawn from x.
    QPoint CaptionUnder(int x) { return m_browser.mapToGlobal(QPoint(x, 127)); }

    CPhotoBrowser m_browser;
};

TEST_F(PhotoBrowserTest, ArrowsScrollByOneThumbnailUntilTheStripEnds)
{
    EXPECT_EQ(m_browser.height(), 121);
    EXPECT_FALSE(Left()->isEnabled());
    EXPECT_TRUE(Right()->isEnabled());
    EXPECT_EQ(Right()->pos(), QPoint(373, 2));
    EXPECT_EQ(At(100), QColor(Qt::red)) << "every picture is stretched to 240 x 120";
    EXPECT_EQ(At(300), QColor(Qt::green));

    Right()->click();  // 243 of the 383 hidden
    EXPECT_TRUE(Left()->isEnabled());
    EXPECT_TRUE(Right()->isEnabled());
    EXPECT_EQ(At(100), QColor(Qt::green));
    EXPECT_EQ(At(300), QColor(Qt::blue));

    Right()->click();  // the last 140
    EXPECT_TRUE(Left()->isEnabled());
    EXPECT_FALSE(Right()->isEnabled());
    EXPECT_EQ(At(130), QColor(Qt::blue)) << "the last thumbnail starts at 27 - 383 + 486 = 130";
    EXPECT_NE(At(129), QColor(Qt::blue));
    EXPECT_EQ(At(369), QColor(Qt::blue));

    m_browser.MoveLeft();
    m_browser.MoveLeft();
    EXPECT_FALSE(Left()->isEnabled());
    EXPECT_TRUE(Right()->isEnabled());
    EXPECT_EQ(At(27), QColor(Qt::red));
}

TEST_F(PhotoBrowserTest, WideningSlidesTheStripRightButNeverPastItsStart)
{
    m_browser.MoveRight();
    m_browser.MoveRight();
    m_browser.resize(600, 121);  // 200 more room: the strip slides right by 200 - 0 hidden
    EXPECT_EQ(At(27 - 183 + 240 - 1), QColor(Qt::red)) << "the first thumbnail ends at its new place";
    EXPECT_NE(At(27 - 183 + 240 + 1), QColor(Qt::red));
    m_browser.resize(1500, 121);
    EXPECT_EQ(At(27), QColor(Qt::red));
    EXPECT_NE(At(26), QColor(Qt::red));
    EXPECT_EQ(Right()->pos(), QPoint(1473, 2));
}

TEST_F(PhotoBrowserTest, APressFramesTheThumbnailUnderItAndShowsTheCaptionWhileHeld)
{
    struct Case
    {
        int x;
        int framedFrom;  // -1: nothing framed
    };
    const Case cases[] = {{27, 27}, {100, 27}, {267, 27}, {268, -1}, {269, -1}, {270, 270}, {372, 270}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        m_browser.Clear();
        for (int i = 0; i < 3; ++i) {
            QPixmap photo(10, 10);
            photo.fill(kPhotoColours[i]);
            m_browser.AddPhoto(photo);
        }
        m_browser.resize(401, 121);
        m_browser.resize(400, 121);
        Caption()->move(0, 0);
        Press(c.x);
        EXPECT_TRUE(Caption()->isVisible());
        if (c.framedFrom < 0) {
            EXPECT_EQ(YellowPixels(), 0);
            EXPECT_EQ(Caption()->pos(), QPoint(0, 0)) << "the caption stays where it was";
        } else {
            EXPECT_GT(YellowPixels(), 0);
            EXPECT_EQ(Caption()->pos(), CaptionUnder(c.framedFrom));
        }
        QTest::mouseRelease(&m_browser, Qt::LeftButton, Qt::NoModifier, QPoint(c.x, kThumbY));
        EXPECT_FALSE(Caption()->isVisible());
    }
}

TEST_F(PhotoBrowserTest, TheFramedThumbnailStaysTheSameWhenTheStripScrolls)
{
    Press(300);  // the second thumbnail, drawn from 270
    ASSERT_EQ(Caption()->pos(), CaptionUnder(270));
    m_browser.MoveRight();
    EXPECT_EQ(Caption()->pos(), CaptionUnder(27));
    m_browser.MoveRight();
    EXPECT_EQ(Caption()->pos(), CaptionUnder(27 - 140));
    m_browser.MoveLeft();
    EXPECT_EQ(Caption()->pos(), CaptionUnder(27 - 140 + 243));
}

TEST_F(PhotoBrowserTest, ClearStartsTheStripAfresh)
{
    m_browser.MoveRight();
    m_browser.MoveRight();
    m_browser.Clear();
    EXPECT_FALSE(Left()->isEnabled());
    EXPECT_TRUE(Right()->isEnabled());
    EXPECT_NE(At(100), QColor(Qt::red));
    EXPECT_NE(At(300), QColor(Qt::blue));

    QPixmap photo(5, 5);
    photo.fill(Qt::green);
    m_browser.AddPhoto(photo);
    m_browser.resize(401, 121);
    EXPECT_EQ(At(27), QColor(Qt::green)) << "the new strip is not scrolled";
    m_browser.MoveRight();
    EXPECT_EQ(At(27), QColor(Qt::green)) << "one thumbnail fits: nothing is hidden";
}

TEST_F(PhotoBrowserTest, TheCaptionWindowIsCutToItsTextAndIcon)
{
    Press(100);
    QLabel* caption = Caption();
    EXPECT_TRUE(caption->isWindow());
    EXPECT_TRUE(caption->windowFlags() & Qt::FramelessWindowHint);
    const QRegion mask = caption->mask();
    ASSERT_FALSE(mask.isEmpty());
    EXPECT_TRUE(mask.contains(QPoint(10, 12))) << "the icon shows";
    int shown = 0;
    for (const QRect& r : mask)
        shown += r.width() * r.height();
    EXPECT_LT(shown, caption->width() * caption->height() / 2) << "the space between glyphs is cut away";
}

}  // namespace photo_browser_test
