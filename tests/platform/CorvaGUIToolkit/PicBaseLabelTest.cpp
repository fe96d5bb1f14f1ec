#include "CorvaGUIToolkit/PicBaseLabel.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "support/LogCapture.h"
#include "support/Picture.h"

namespace pic_base_label_test {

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
        QFile file(folder.filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.bytes) == c.bytes.size());
        file.close();
        CorvaGUIToolkit::CPicBaseLabel label(1, 1, file.fileName(), QSize(40, 30));
        corvane::test::LogCapture log;

        const QImage drawn = label.grab().toImage();

        const QColor middle = drawn.pixelColor(drawn.rect().center());
        EXPECT_EQ(isBlue(middle), c.shown) << middle.name().toStdString();
        EXPECT_EQ(log.Contains("is not decoded: more than 67108864 pixels"), !c.shown) << log.Text();
    }
}

}  // namespace pic_base_label_test
