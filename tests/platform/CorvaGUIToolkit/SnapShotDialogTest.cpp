#include "CorvaGUIToolkit/SnapShotDialog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/LogCapture.h"
#include "support/Picture.h"

namespace snap_shot_dialog_test {

// The viewer shows a picture file only of a format read from outside,
// whatever its name, and within that format's cap; else it says the picture
// cannot be shown.
TEST(SnapShotDialogTest, AFileIsShownOnlyInAFormatReadFromOutsideWithinItsCap)
{
    QTemporaryDir folder;
    CorvaGUIToolkit::CSnapShotDialog viewer;
    for (const corvane::test::OutsidePicture& c : corvane::test::OutsidePictures()) {
        SCOPED_TRACE(c.what);
        QFile file(folder.filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.bytes) == c.bytes.size());
        file.close();
        corvane::test::LogCapture log;

        viewer.SetSnapFile(file.fileName());

        EXPECT_EQ(viewer.GetTitle(), c.decoded.isValid() ? QString(c.name) : QStringLiteral("Snapshot"));
        EXPECT_EQ(log.Contains(" is not decoded"), !c.decoded.isValid()) << log.Text();
        file.remove();
    }
}

}  // namespace snap_shot_dialog_test
