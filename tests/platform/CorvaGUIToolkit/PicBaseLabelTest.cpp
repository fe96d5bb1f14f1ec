#include "CorvaGUIToolkit/PicBaseLabel.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "support/LogCapture.h"
#include "support/Picture.h"

namespace pic_base_label_test {

// What a label of 40 x 30 draws of a file of the name and bytes in the folder.
QImage Drawn(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QImage();
    file.close();
    CorvaGUIToolkit::CPicBaseLabel label(1, 1, file.fileName(), QSize(40, 30));
    const QImage drawn = label.grab().toImage();
    file.remove();
    return drawn;
}

// A thumbnail's file comes from a device and may be anything its name does
// not say: what decodes past the cap of every outside picture is not
// decoded, and the label tells it has no picture.
TEST(PicBaseLabelTest, AThumbnailOverTheCapIsNotDecodedWhateverItsName)
{
    // The screen is 0 wide: the frame far to the right makes the canvas 8193 x 8193.
    const QByteArray overTheCap = corvane::test::Gif(0, 8193, {{8192, 0, 1, 1}});
    // That of the picture made, as near as the JPEG keeps it.
    const auto isBlue = [](const QColor& colour) {
        return qAbs(colour.red() - 40) + qAbs(colour.green() - 90) + qAbs(colour.blue() - 160) < 12;
    };
    const struct
    {
        const char* what;
        const char* name;
        QByteArray bytes;
        bool shown;
    } cases[] = {
        {"a JPEG", "small.jpg", corvane::test::PictureBytes(80, 60), true},
        {"a GIF over the cap named as a JPEG", "large.jpg", overTheCap, false},
        {"the same named as a GIF", "large.gif", overTheCap, false},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        corvane::test::LogCapture log;

        const QImage drawn = Drawn(folder, c.name, c.bytes);

        const QColor middle = drawn.pixelColor(drawn.rect().center());
        EXPECT_EQ(isBlue(middle), c.shown) << middle.name().toStdString();
        EXPECT_EQ(log.Contains("is not decoded: it takes more than 201326592 bytes."), !c.shown) << log.Text();
    }
}

// A label shows a picture only of a format read from outside, whatever the
// file's name, and within that format's cap; else it looks as one whose file
// is missing.
TEST(PicBaseLabelTest, ALabelShowsOnlyAFormatReadFromOutsideWithinItsCap)
{
    QTemporaryDir folder;
    CorvaGUIToolkit::CPicBaseLabel missing(1, 1, folder.filePath("missing.jpg"), QSize(40, 30));
    const QImage empty = missing.grab().toImage();
    for (const corvane::test::OutsidePicture& c : corvane::test::OutsidePictures()) {
        SCOPED_TRACE(c.what);
        corvane::test::LogCapture log;

        const QImage drawn = Drawn(folder, c.name, c.bytes);

        EXPECT_EQ(drawn != empty, c.decoded.isValid());
        EXPECT_EQ(log.Contains(" is not decoded"), !c.decoded.isValid()) << log.Text();
    }
}

}  // namespace pic_base_label_test
