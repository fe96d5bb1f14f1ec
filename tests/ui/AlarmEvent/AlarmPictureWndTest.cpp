#include "ui/AlarmEvent/AlarmPictureWnd.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QLabel>
#include <QPainter>

#include "logical/PublicInterface/AlarmPictureRect.h"

namespace alarm_picture_wnd_test {

const corvane::AlarmPictureRect kWhole{0.0f, 0.0f, 1.0f, 1.0f};

// A picture whose left half is red and right half blue, as PNG bytes (exact
// colours, unlike JPEG).
QByteArray TwoHalves(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter(&image).fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const unsigned char* Bytes(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

class AlarmPictureWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window.resize(200, 160);
        m_window.show();
    }

    QSize ShownPixmapSize() const { return m_window.findChild<QLabel*>()->pixmap(Qt::ReturnByValue).size(); }

    QByteArray Stored() const
    {
        unsigned int length = 0;
        const unsigned char* bytes = m_window.GetPicBuffer(length);
        return bytes ? QByteArray(reinterpret_cast<const char*>(bytes), int(length)) : QByteArray();
    }

    CAlarmPictureWnd m_window;
};

TEST_F(AlarmPictureWndTest, TheScalingModeSetsTheShownSize)
{
    struct Case
    {
        const char* what;
        bool origin;
        bool window;
        QSize shown;
    };
    const Case cases[] = {
        {"aspect kept, as large as fits", true, false, QSize(200, 100)},
        {"the window's size", false, true, QSize(200, 160)},
        {"never larger than the picture", false, false, QSize(100, 50)},
    };
    const QByteArray picture = TwoHalves(QSize(100, 50));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_window.SetPictureScaleOrigin(c.origin);
        m_window.SetPictureScaleWindow(c.window);
        ASSERT_TRUE(m_window.ShowPictureByBuffer(Bytes(picture), unsigned(picture.size()), kWhole));
        EXPECT_EQ(ShownPixmapSize(), c.shown);
    }
}

TEST_F(AlarmPictureWndTest, APictureFollowsTheWindowsSize)
{
    m_window.SetPictureScaleOrigin(true);
    const QByteArray picture = TwoHalves(QSize(100, 50));
    ASSERT_TRUE(m_window.ShowPictureByBuffer(Bytes(picture), unsigned(picture.size()), kWhole));
    m_window.resize(80, 120);
    EXPECT_EQ(ShownPixmapSize(), QSize(80, 40));
}

TEST_F(AlarmPictureWndTest, ARectangleCutsItsPartOutAndTheStoredJpegIsWhatShows)
{
    const QByteArray picture = TwoHalves(QSize(200, 100));
    ASSERT_TRUE(m_window.ShowPictureByBuffer(Bytes(picture), unsigned(picture.size()), {0.5f, 0.0f, 0.5f, 1.0f}));

    EXPECT_EQ(m_window.GetShownImage().size(), QSize(100, 100));
    const QImage stored = QImage::fromData(Stored(), "JPG");
    ASSERT_EQ(stored.size(), QSize(100, 100));
    const QColor centre = stored.pixelColor(50, 50);
    EXPECT_GT(centre.blue(), 200);
    EXPECT_LT(centre.red(), 60);
}

TEST_F(AlarmPictureWndTest, BytesThatDoNotDecodeLeaveTheWindowAsItWas)
{
    const QByteArray picture = TwoHalves(QSize(100, 50));
    ASSERT_TRUE(m_window.ShowPictureByBuffer(Bytes(picture), unsigned(picture.size()), kWhole));
    const QByteArray before = Stored();
    const QByteArray broken("\xFF\xD8 broken");
    EXPECT_FALSE(m_window.ShowPictureByBuffer(Bytes(broken), unsigned(broken.size()), kWhole));
    EXPECT_FALSE(m_window.ShowPictureByBuffer(nullptr, 10, kWhole));
    EXPECT_EQ(m_window.GetShownImage().size(), QSize(100, 50));
    EXPECT_EQ(Stored(), before);
}

TEST_F(AlarmPictureWndTest, ATipDropsThePictureAndTheEmptyPictureIsStoredLikeAnyOther)
{
    const QByteArray picture = TwoHalves(QSize(100, 50));
    ASSERT_TRUE(m_window.ShowPictureByBuffer(Bytes(picture), unsigned(picture.size()), kWhole));
    m_window.SetShowTip("No picture");
    EXPECT_TRUE(m_window.GetShownImage().isNull());
    EXPECT_TRUE(Stored().isEmpty());
    EXPECT_EQ(m_window.GetShowTip(), "No picture");

    m_window.SetEmpityPicture();
    const QImage empty(":/Corvane/Icon/Images/Public/Icon/EmptyPicture.png");
    ASSERT_FALSE(empty.isNull());
    EXPECT_EQ(QImage::fromData(Stored(), "JPG").size(), empty.size());
    EXPECT_EQ(m_window.GetShowTip(), "");
}

TEST_F(AlarmPictureWndTest, TheAddIconIsMadeOnlyWhenAskedFor)
{
    EXPECT_FALSE(m_window.IsAddIconShown());
    m_window.SetAddIconShowTopLeft(false);
    EXPECT_EQ(m_window.findChildren<QLabel*>().size(), 1);
    m_window.SetAddIconShowTopLeft(true);
    EXPECT_TRUE(m_window.IsAddIconShown());
    const auto labels = m_window.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[1]->geometry(), QRect(0, 0, 16, 16));
    EXPECT_FALSE(labels[1]->pixmap(Qt::ReturnByValue).isNull());
    m_window.SetAddIconShowTopLeft(false);
    EXPECT_FALSE(m_window.IsAddIconShown());
}

}  // namespace alarm_picture_wnd_test
