// The detail area's big picture: the target rectangle scaled from fractions,
// one or two pictures, the maximise button beside the frame, and a label
// that paints when something changes and then rests.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace Corvane {
namespace big_picture_frame_test {

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

QPixmap Solid(const QColor& color)
{
    QPixmap pixmap(80, 60);
    pixmap.fill(color);
    return pixmap;
}

// Where the red outline lies; the backgrounds of the widgets may differ.
QRect RedBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 0, 0))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

class BigPictureFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.resize(500, 300);
        frame = new CBigPictureFrame(&host);
        frame->setGeometry(50, 20, 200, 150);
        host.show();
        label = host.findChild<CBigPictureLabel*>();
        second = nullptr;
        for (auto* candidate : frame->findChildren<CorvaGUIToolkit::CLabel*>())
            if (candidate != label)
                second = candidate;
        button = host.findChild<QPushButton*>(QStringLiteral("m_pBtnMax"));
        Settle();
    }

    // Delivers every posted update, layout and paint; no clock involved.
    static void Settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // What a label showing the same picture draws with the rectangle given directly.
    QRect Reference(float x, float y, float w, float h) const
    {
        CBigPictureLabel reference;
        reference.setScaledContents(true);
        reference.resize(label->size());
        reference.setPixmap(label->pixmap(Qt::ReturnByValue));
        reference.SetPictureRect(x, y, w, h);
        return RedBounds(reference.grab().toImage());
    }

    QWidget host;
    CBigPictureFrame* frame = nullptr;
    CBigPictureLabel* label = nullptr;
    CorvaGUIToolkit::CLabel* second = nullptr;
    QPushButton* button = nullptr;
};

TEST_F(BigPictureFrameTest, LabelPaintsOnceAfterAChangeAndThenRests)
{
    PaintCounter counter;
    label->installEventFilter(&counter);

    frame->SetPictureRect(0.1f, 0.2f, 0.5f, 0.4f);
    Settle();
    EXPECT_EQ(counter.paints, 0) << "fractions alone take effect at the next picture or resize";

    frame->SetPixmap(Solid(Qt::gray), QPixmap());
    Settle();
    const int afterChange = counter.paints;
    EXPECT_GT(afterChange, 0);
    Settle();
    Settle();
    EXPECT_EQ(counter.paints, afterChange) << "the label keeps scheduling paints of itself";

    label->SetPictureRect(5, 5, 30, 30);
    Settle();
    EXPECT_GT(counter.paints, afterChange) << "a new rectangle must show without another call";
    const int afterRect = counter.paints;
    label->SetPictureRect(5, 5, 30, 30);
    Settle();
    EXPECT_EQ(counter.paints, afterRect);
}

TEST_F(BigPictureFrameTest, RectangleIsTruncatedNotRounded)
{
    frame->SetPixmap(Solid(Qt::gray), QPixmap());
    Settle();
    label->SetPictureRect(10.9f, 12.9f, 50.9f, 40.9f);
    const QRect drawn = RedBounds(label->grab().toImage());
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(drawn, Reference(10, 12, 50, 40));
    EXPECT_NE(drawn, Reference(11, 13, 51, 41));
}

TEST_F(BigPictureFrameTest, FractionsBecomePixelsOfTheFrame)
{
    struct Case
    {
        const char* name;
        int width;
        bool twoPictures;
        bool byResize;
        QRect expected;
    };
    // Width 203: a new picture scales by the integer half (101), a resize by exactly half (101.5).
    const Case cases[] = {
        {"one picture", 200, false, false, QRect(180, 30, 10, 60)},
        {"one picture after resize", 210, false, true, QRect(189, 30, 10, 60)},
        {"two pictures, odd width", 203, true, false, QRect(90, 30, 5, 60)},
        {"two pictures resized to odd width", 203, true, true, QRect(91, 30, 5, 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame->SetPictureRect(0.9f, 0.2f, 0.05f, 0.4f);
        const QPixmap secondPicture = c.twoPictures ? Solid(Qt::blue) : QPixmap();
        if (c.byResize) {
            frame->resize(c.width - 2, 150);
            frame->SetPixmap(Solid(Qt::gray), secondPicture);
            frame->resize(c.width, 150);
        } else {
            frame->resize(c.width, 150);
            frame->SetPixmap(Solid(Qt::gray), secondPicture);
        }
        Settle();
        const QRect& r = c.expected;
        EXPECT_EQ(RedBounds(label->grab().toImage()), Reference(r.x(), r.y(), r.width(), r.height()));
    }
}

TEST_F(BigPictureFrameTest, SecondPictureSharesTheWidth)
{
    frame->SetPixmap(Solid(Qt::gray), Solid(Qt::blue));
    Settle();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(label->width(), 100);
    EXPECT_EQ(second->width(), 100);

    frame->SetPixmap(Solid(Qt::gray), QPixmap());
    Settle();
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(label->width(), 200);
}

TEST_F(BigPictureFrameTest, MaximiseButtonSitsBesideTheFrame)
{
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget(), &host);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Enlarge"));

    frame->resize(201, 150);
    EXPECT_EQ(button->geometry(), QRect(177, 34, 24, 24)) << "placed in the parent, whatever the frame's position";

    frame->SetMaxBtnVisible(true);
    QSignalSpy clicked(frame, &CBigPictureFrame::SignalMaxBtnClicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);

    frame->SetMaxBtnStyle(true);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Restore"));
    EXPECT_TRUE(button->styleSheet().contains(QStringLiteral("recoverynor.png")));
    frame->SetMaxBtnStyle(false);
    EXPECT_TRUE(button->styleSheet().contains(QStringLiteral("expandsel.png")));
}

TEST_F(BigPictureFrameTest, DoubleClickOnEitherPictureIsAnnounced)
{
    frame->SetPixmap(Solid(Qt::gray), Solid(Qt::blue));
    Settle();
    QSignalSpy doubleClicked(frame, &CBigPictureFrame::SignalDoubleClicked);
    QTest::mouseDClick(label, Qt::LeftButton);
    QTest::mouseDClick(second, Qt::LeftButton);
    EXPECT_EQ(doubleClicked.count(), 2);
}

}  // namespace big_picture_frame_test
}  // namespace Corvane
