#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureDialog.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidget.h"

namespace Corvane {
namespace face_capture_dialog_test {

class FaceCaptureDialogTest : public ::testing::Test
{
protected:
    // The page's manager stays with the application: the test is that here.
    void TearDown() override { CorvaGUIToolkit::CObjectSingleton<CFaceCaptureSearchManager>::ReleaseInstance(); }
};

TEST_F(FaceCaptureDialogTest, ShowsTheFaceCapturePageInAFixedDialog)
{
    CFaceCaptureDialog dialog;
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("FaceCapture"));
    EXPECT_EQ(dialog.size(), QSize(1020, 750));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "fixed size";
    ASSERT_NE(dialog.GetFaceCaptureWidget(), nullptr);
    EXPECT_TRUE(dialog.GetSetUpUiWidget()->isAncestorOf(dialog.GetFaceCaptureWidget()));
    EXPECT_EQ(dialog.GetCancelBtn()->text(), QStringLiteral("Close"));

    dialog.show();
    EXPECT_TRUE(dialog.GetCloseBtn()->isVisible());
    EXPECT_FALSE(dialog.GetConfirmBtn()->isVisible());
    EXPECT_TRUE(dialog.GetFaceCaptureWidget()->isVisible());
}

// Both ways out close the dialog.
TEST_F(FaceCaptureDialogTest, TheTitleCloseAndTheBottomCloseButtonsCloseIt)
{
    for (const bool titleButton : {true, false}) {
        SCOPED_TRACE(titleButton ? "title bar close" : "bottom close");
        CFaceCaptureDialog dialog;
        dialog.show();
        ASSERT_TRUE(dialog.isVisible());
        QTest::mouseClick(titleButton ? dialog.GetCloseBtn() : dialog.GetCancelBtn(), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    }
}

}  // namespace face_capture_dialog_test
}  // namespace Corvane
