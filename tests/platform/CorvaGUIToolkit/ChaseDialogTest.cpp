#include "CorvaGUIToolkit/ChaseDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "CorvaGUIToolkit/DialogScript.h"

namespace chase_dialog_test {

using CorvaGUIToolkit::CChaseDialog;
using CorvaGUIToolkit::CDialogScript;

constexpr int kHangGuardMs = 5000;

class ChaseDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { CDialogScript::Clear(); }
    void TearDown() override { CDialogScript::Clear(); }

    // Ends the dialog should it still wait long after the test meant it to end.
    static void GuardAgainstHanging(CChaseDialog& dialog, bool& hung)
    {
        QTimer::singleShot(kHangGuardMs, &dialog, [&dialog, &hung] {
            hung = true;
            dialog.done(QDialog::Rejected);
        });
    }
};

TEST_F(ChaseDialogTest, WaitsUntilStoppedAndNothingElseEndsIt)
{
    QWidget owner;
    CChaseDialog dialog(&owner, "missing.gif", "Processing...", false);
    bool hung = false;
    GuardAgainstHanging(dialog, hung);
    bool shownModal = false;
    bool survivedEscape = false;
    bool survivedClose = false;
    QTimer::singleShot(0, [&] {
        shownModal = QApplication::activeModalWidget() == &dialog && dialog.isVisible();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        survivedEscape = dialog.isVisible();
        dialog.close();
        survivedClose = dialog.isVisible();
        dialog.OnStopChaseByAccept();
    });

    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_FALSE(hung);
    EXPECT_TRUE(shownModal);
    EXPECT_TRUE(survivedEscape);
    EXPECT_TRUE(survivedClose);
    EXPECT_EQ(dialog.parentWidget(), &owner);
    EXPECT_EQ(dialog.GetText(), "Processing...");
    EXPECT_FALSE(dialog.HasAnimation()) << "an unreadable animation leaves the text alone";
    ASSERT_EQ(CDialogScript::Journal().size(), 1u);
    EXPECT_FALSE(CDialogScript::Journal().front().Scripted);
}

TEST_F(ChaseDialogTest, StoppedBeforeItIsShownItReturnsAtOnce)
{
    CChaseDialog dialog(nullptr, "missing.gif", "Loading...", false);
    bool hung = false;
    GuardAgainstHanging(dialog, hung);
    dialog.OnStopChaseByAccept();

    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_FALSE(hung);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ChaseDialogTest, TheTitleBarShowsOnlyWhenAsked)
{
    for (const bool showTitle : {false, true}) {
        CChaseDialog dialog(nullptr, "missing.gif", "Processing...", showTitle);
        dialog.show();
        const auto* titleBar = dialog.findChild<QWidget*>("CBaseDialogTitleBar");
        ASSERT_NE(titleBar, nullptr);
        EXPECT_EQ(titleBar->isVisible(), showTitle);
        EXPECT_EQ(dialog.GetTitle(), showTitle ? "Processing..." : "");
    }
}

TEST_F(ChaseDialogTest, ACancellableWaitAsksItsOwnerAndEndsOnlyWhenStopped)
{
    CChaseDialog dialog(nullptr, "missing.gif", "Processing...", true);
    bool hung = false;
    GuardAgainstHanging(dialog, hung);
    QSignalSpy cancels(&dialog, &CChaseDialog::SignalCancel);
    // The owner calls the work off when asked, and then ends the wait.
    QObject::connect(&dialog, &CChaseDialog::SignalCancel, &dialog, &CChaseDialog::OnImmediatelyStopChase,
                     Qt::QueuedConnection);
    bool stillUpAfterClose = false;
    QTimer::singleShot(0, [&] {
        auto* close = dialog.findChild<QPushButton*>("CBaseDialogCloseBtn");
        ASSERT_TRUE(close && close->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        stillUpAfterClose = dialog.isVisible();
    });

    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_FALSE(hung);
    EXPECT_TRUE(stillUpAfterClose) << "the close button only asks";
    EXPECT_EQ(cancels.count(), 1);
    dialog.reject();
    EXPECT_EQ(cancels.count(), 1) << "nothing left to call off once stopped";
}

}  // namespace chase_dialog_test
