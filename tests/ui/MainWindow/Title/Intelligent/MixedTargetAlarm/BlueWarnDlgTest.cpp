// The console's confirmation dialog: Save accepts, Cancel and the close
// button reject, and it says "Warn" until told otherwise.
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/BlueWarnDlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "support/Screenshot.h"

namespace blue_warn_dlg_test {

using Corvane::BlueWarnDlg;

TEST(BlueWarnDlgTest, SaveAcceptsAndEveryOtherWayOutRejects)
{
    struct Case
    {
        const char* button;
        int result;
    };
    const Case cases[] = {{"btnSave", QDialog::Accepted}, {"btnCancel", QDialog::Rejected}, {"btnClose", QDialog::Rejected}};
    for (const Case& c : cases) {
        BlueWarnDlg dialog;
        dialog.setResult(-1);
        dialog.show();
        auto* button = dialog.findChild<QPushButton*>(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        EXPECT_FALSE(button->isCheckable()) << c.button;
        button->click();
        EXPECT_EQ(dialog.result(), c.result) << c.button;
        EXPECT_FALSE(dialog.isVisible()) << c.button;
    }
}

TEST(BlueWarnDlgTest, TheTitleSaysWarnAndTheContentChangesOnlyTheMessage)
{
    BlueWarnDlg dialog;
    const auto* title = dialog.findChild<QLabel*>("label_2");
    const auto* message = dialog.findChild<QLabel*>("label");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(title->text(), "Warn");
    dialog.SetContent("The parameters in Basic Settings are changed.Save them now?");
    EXPECT_EQ(title->text(), "Warn");
    EXPECT_EQ(message->text(), "The parameters in Basic Settings are changed.Save them now?");
    corvane::test::Screenshot("mixed-target-warning", &dialog);
    dialog.SetTitle("Attention");
    EXPECT_EQ(title->text(), "Attention");
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(dialog.testAttribute(Qt::WA_TranslucentBackground));
}

}  // namespace blue_warn_dlg_test
