#include "ui/Public/PublicWidget/PicLabel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "PaintedPixels.h"

namespace pic_label_test {

using Corvane::CPicLabel;

const QColor kLight(254, 254, 254);
const QColor kGrey(210, 210, 210);

void Send(QWidget& widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(&widget, &event);
}

TEST(PicLabelTest, TheFrameIsLightWhileSelectedOrHovered)
{
    const struct
    {
        const char* what;
        bool selected;
        std::vector<QEvent::Type> mouse;
        QColor frame;
        Qt::CursorShape cursor;
    } cases[] = {
        {"neither", false, {}, kGrey, Qt::ArrowCursor},
        {"selected", true, {}, kLight, Qt::ArrowCursor},
        {"hovered", false, {QEvent::Enter}, kLight, Qt::PointingHandCursor},
        {"hovered and left", false, {QEvent::Enter, QEvent::Leave}, kGrey, Qt::ArrowCursor},
        {"selected, hovered and left", true, {QEvent::Enter, QEvent::Leave}, kLight, Qt::ArrowCursor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPicLabel label;
        label.resize(60, 40);
        label.SetSelect(c.selected);
        for (const QEvent::Type type : c.mouse)
            Send(label, type);

        const QImage image = corvane::test::Painted(label);
        for (const QPoint corner : {QPoint(0, 0), QPoint(59, 39), QPoint(30, 0), QPoint(0, 20)})
            EXPECT_EQ(image.pixelColor(corner), c.frame) << corner.x() << "," << corner.y();
        EXPECT_NE(image.pixelColor(30, 20), c.frame) << "only the outline is drawn";
        EXPECT_EQ(label.cursor().shape(), c.cursor);
    }
}

TEST(PicLabelTest, ItsOwnPictureIsPaintedInsideTheFrame)
{
    CPicLabel label;
    label.resize(60, 40);
    QPixmap picture(60, 40);
    picture.fill(Qt::blue);
    label.setPixmap(picture);
    label.SetSelect(true);

    const QImage image = corvane::test::Painted(label);
    EXPECT_EQ(image.pixelColor(30, 20), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::blue)) << "the label's content goes over the frame";
}

}  // namespace pic_label_test
