#include "ui/ResourceManage/AddDeviceTypeDlg.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "support/Screenshot.h"
#include "ui/ResourceManage/AdvancedSearchWidget.h"

namespace add_device_type_dlg_test {

TEST(AddDeviceTypeDlgTest, TheInstructionBarFoldsTheDescriptionsOutOnALeftClickOnly)
{
    CAddDeviceTypeDlg dialog;
    dialog.show();
    auto* bar = dialog.findChild<Corvane::CAdvancedSearchWidget*>("widget");
    auto* frame = dialog.findChild<QFrame*>("frame");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isHidden()) << "the descriptions start folded";
    EXPECT_EQ(dialog.height(), 300);

    QTest::mouseClick(bar, Qt::RightButton, Qt::NoModifier, bar->rect().center());
    EXPECT_TRUE(frame->isHidden());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_FALSE(frame->isHidden());
    EXPECT_EQ(dialog.height(), 490);
    EXPECT_TRUE(bar->GetButton()->isChecked());
    EXPECT_TRUE(frame->findChild<QLabel*>("m_pLabelSMS")->isVisibleTo(frame));
    corvane::test::Screenshot(QStringLiteral("add-device-type-instructions"), &dialog);

    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->rect().center());
    EXPECT_TRUE(frame->isHidden());
    EXPECT_EQ(dialog.height(), 300);
}

}  // namespace add_device_type_dlg_test
