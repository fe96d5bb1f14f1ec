// The comparison's picture frame, similarity dial and alarm picture window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "logical/PublicInterface/AlarmPictureRect.h"
#include "support/ShownNotices.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/BottomPictureWnd.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/CmpPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/ImagesCompareWnd.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/RoundCompareWgt.h"

namespace comparison_picture_widgets_test {

QPixmap Filled(int width, int height, QColor colour)
{
    QPixmap picture(width, height);
    picture.fill(colour);
    return picture;
}

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QSize ShownSize(const QWidget& window)
{
    return window.findChild<QLabel*>(QStringLiteral("m_pLabelFacePicture"))->pixmap(Qt::ReturnByValue).size();
}

TEST(CmpPictureFrameTest, SelectionBorderCloseButtonAndStretchedPicture)
{
    CCmpPictureFrame frame;
    frame.resize(280, 280);
    frame.show();
    auto* close = frame.findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&frame, &enter);
    EXPECT_FALSE(close->isVisible()) << "no close button unless asked for";
    frame.m_bShowCloseBtn = true;
    QApplication::sendEvent(&frame, &enter);
    EXPECT_TRUE(close->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&frame, &leave);
    EXPECT_FALSE(close->isVisible());

    frame.SetPixmap(Filled(400, 300, Qt::green));
    auto* label = frame.findChild<QLabel*>(QStringLiteral("m_pLabel"));
    EXPECT_EQ(label->pixmap(Qt::ReturnByValue).size(), QSize(280, 280));
    EXPECT_NE(frame.grab().toImage().pixelColor(1, 1), QColor(Qt::red));
    frame.m_bSelected = true;
    frame.repaint();
    EXPECT_EQ(frame.grab().toImage().pixelColor(0, 140), QColor(Qt::red));
}

// A comparison side taller than its form, as the page gives it: the layout
// moves the picture frame down, and the hint stays under the empty-picture
// background inside it, its text whole in the installed font, naming the
// button the operator sees.
TEST(ImagesCompareWndLooksTest, TheHintSitsWholeUnderTheBackgroundAndNamesTheAddButton)
{
    CImagesCompareWnd window(nullptr);
    window.resize(280, 600);
    window.show();
    auto* frame = window.findChild<QWidget*>(QStringLiteral("m_pFramePicture"));
    auto* background = window.findChild<QLabel*>(QStringLiteral("frame_2"));
    auto* hint = window.findChild<QLabel*>(QStringLiteral("m_pHintLabel"));
    auto* add = window.findChild<QPushButton*>(QStringLiteral("m_pPBtAdd"));
    ASSERT_TRUE(frame && background && hint && add);
    ASSERT_GT(frame->y(), 0) << "the layout moved the frame";

    const auto inWindow = [&window](const QWidget* widget) {
        return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    };
    const QRect frameArea = inWindow(frame);
    const QRect hintArea = inWindow(hint);
    EXPECT_TRUE(frameArea.contains(hintArea)) << "inside the picture frame";
    EXPECT_FALSE(hintArea.intersects(inWindow(background))) << "clear of the placeholder face";
    EXPECT_EQ(hintArea.top(), inWindow(background).bottom() + 1);
    EXPECT_EQ(hintArea.bottom(), frameArea.bottom());

    const QRect room = hint->contentsRect();
    const QRect needed =
        hint->fontMetrics().boundingRect(room, int(hint->alignment()) | Qt::TextWordWrap, hint->text());
    EXPECT_TRUE(room.contains(needed)) << "the whole text shows";
    EXPECT_TRUE(hint->text().contains(QStringLiteral("click ") + add->text())) << hint->text().toStdString();
}

TEST(RoundCompareWgtTest, TheDialShowsSimilarityAboveTheValueItIsGiven)
{
    Corvane::CRoundCompareWgt dial;
    dial.m_labelValue->setText(QStringLiteral("87.65%"));
    EXPECT_EQ(dial.size(), QSize(112, 112));
    EXPECT_EQ(dial.m_labelTitle->text(), QStringLiteral("Similarity"));
    EXPECT_EQ(dial.m_labelValue->pos(), QPoint(0, 58));
    EXPECT_EQ(dial.m_labelValue->text(), QStringLiteral("87.65%"));
}

TEST(BottomPictureWndTest, PicturesAreCutAndFittedAsTheModesSay)
{
    QImage halves(1000, 500, QImage::Format_RGB32);
    halves.fill(Qt::blue);
    for (int y = 0; y < 500; ++y)
        for (int x = 500; x < 1000; ++x)
            halves.setPixelColor(x, y, Qt::yellow);
    const QByteArray wide = Png(halves);
    const QByteArray small = Png(Filled(100, 100, Qt::gray).toImage());
    const struct
    {
        const char* shows;
        bool stretch, keep;
        const QByteArray& bytes;
        corvane::AlarmPictureRect rect;
        QSize shown;
    } cases[] = {
        {"the whole picture, no enlargement", false, false, small, {0, 0, 1, 1}, QSize(100, 100)},
        {"kept proportions", false, true, wide, {0, 0, 1, 1}, QSize(300, 150)},
        {"stretched", true, false, wide, {0, 0, 1, 1}, QSize(300, 300)},
        {"the right half", false, false, wide, {0.5F, 0, 0.5F, 1}, QSize(300, 300)},
        {"a cut of no size keeps the whole", false, true, wide, {0.5F, 0.5F, 0, 0}, QSize(300, 150)},
    };
    for (const auto& c : cases) {
        CBottomPictureWnd window;
        window.resize(300, 300);
        window.show();
        QApplication::processEvents();
        window.SetPictureSizeScaleWindow(c.stretch);
        window.SetPictureScaleOrigin(c.keep);
        window.ShowPictureByBuffer(reinterpret_cast<const unsigned char*>(c.bytes.constData()),
                                   static_cast<unsigned int>(c.bytes.size()), c.rect);
        EXPECT_EQ(ShownSize(window), c.shown) << c.shows;
        unsigned int length = 0;
        const unsigned char* copy = window.GetPicBuffer(length);
        ASSERT_NE(copy, nullptr) << c.shows;
        const QImage kept = QImage::fromData(copy, int(length), "JPEG");
        EXPECT_FALSE(kept.isNull()) << c.shows;
        if (c.rect.fLeft == 0.5F && c.rect.fWidth == 0.5F) {
            EXPECT_EQ(kept.size(), QSize(500, 500)) << c.shows;
            EXPECT_GT(kept.pixelColor(10, 10).red(), 200) << "the yellow half";
        }
    }
}

TEST(BottomPictureWndTest, UndecodableBytesAndForeignDownloadFailuresChangeNothing)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
    CBottomPictureWnd window;
    window.resize(300, 300);
    window.show();
    QApplication::processEvents();
    const QByteArray picture = Png(Filled(100, 100, Qt::gray).toImage());
    window.ShowPictureByBuffer(reinterpret_cast<const unsigned char*>(picture.constData()),
                               static_cast<unsigned int>(picture.size()), {0, 0, 1, 1});
    unsigned int before = 0;
    window.GetPicBuffer(before);
    const unsigned char junk[] = {1, 2, 3};
    window.ShowPictureByBuffer(junk, sizeof junk, {0, 0, 1, 1});
    unsigned int after = 0;
    EXPECT_NE(window.GetPicBuffer(after), nullptr);
    EXPECT_EQ(after, before);
    EXPECT_EQ(ShownSize(window), QSize(100, 100));

    window.OnAlarmImageDownloadFailed(QByteArray("http://192.0.2.9/pic/1"), QStringLiteral("x"));
    window.OnAlarmImageDownloadFailed(QByteArray(), QStringLiteral("x"));
    EXPECT_EQ(ShownSize(window), QSize(100, 100)) << "not the window's address";
    EXPECT_TRUE(corvane::test::ShownNotices().isEmpty());

    window.SetShowConfig();
    EXPECT_EQ(window.GetPicBuffer(after), nullptr);
    EXPECT_EQ(after, 0u);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("m_pLabelFacePicture"))->text(),
              QStringLiteral("Please config the storage server"));
}

}  // namespace comparison_picture_widgets_test
