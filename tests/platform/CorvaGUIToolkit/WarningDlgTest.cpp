#include "CorvaGUIToolkit/WarningDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "CorvaGUIToolkit/DialogScript.h"

namespace warning_dlg_test {

using CorvaGUIToolkit::CBaseDialog;
using CorvaGUIToolkit::CDialogScript;
using CorvaGUIToolkit::CWarningDlg;

class WarningDlgTest : public ::testing::Test
{
protected:
    void SetUp() override { CDialogScript::Clear(); }
    void TearDown() override { CDialogScript::Clear(); }
};

// How the user leaves the question box, done on the box itself.
using Answer = std::function<void(CWarningDlg&)>;

TEST_F(WarningDlgTest, CheckMessageInfoIsOneOnlyWhenTheUserAgrees)
{
    struct Case
    {
        const char* what;
        Answer answer;
        int expected;
    };
    const Case cases[] = {
        {"OK", [](CWarningDlg& box) { box.GetConfirmBtn()->click(); }, 1},
        {"Cancel", [](CWarningDlg& box) { box.GetCancelBtn()->click(); }, 0},
        {"the title bar's close button", [](CWarningDlg& box) { box.GetCloseBtn()->click(); }, 0},
        {"Escape", [](CWarningDlg& box) { QTest::keyClick(&box, Qt::Key_Escape); }, 0},
        {"Return (OK is the default button)", [](CWarningDlg& box) { QTest::keyClick(&box, Qt::Key_Return); }, 1},
        {"any other ending code", [](CWarningDlg& box) { box.done(5); }, 0},
    };
    for (const Case& c : cases) {
        QString seenText;
        bool cancelOffered = false;
        CDialogScript::Push({"CorvaGUIToolkit::CWarningDlg", std::nullopt, [&](CBaseDialog& shown) {
                                 auto& box = static_cast<CWarningDlg&>(shown);
                                 seenText = box.GetText();
                                 cancelOffered = !box.GetCancelBtn()->isHidden();
                                 c.answer(box);
                             }});
        EXPECT_EQ(CWarningDlg::CheckMessageInfo("Information", "Stop it now?"), c.expected) << c.what;
        EXPECT_EQ(seenText, "Stop it now?") << c.what;
        EXPECT_TRUE(cancelOffered) << c.what;
    }
    EXPECT_EQ(CDialogScript::Journal().back().Title, "Information");
}

TEST_F(WarningDlgTest, AMessageOffersOnlyOk)
{
    bool cancelOffered = true;
    CDialogScript::Push({QString(), std::nullopt, [&cancelOffered](CBaseDialog& shown) {
                             auto& box = static_cast<CWarningDlg&>(shown);
                             cancelOffered = !box.GetCancelBtn()->isHidden();
                             box.GetConfirmBtn()->click();
                         }});
    EXPECT_EQ(CWarningDlg::ShowMessageInfo("Corvane", "Client is already running."), QDialog::Accepted);
    EXPECT_FALSE(cancelOffered);
}

TEST_F(WarningDlgTest, AnUnscriptedQuestionWaitsForTheUser)
{
    bool asked = false;
    QTimer::singleShot(20, [&asked] {
        auto* box = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget());
        asked = box && box->isVisible();
        if (box)
            box->GetConfirmBtn()->click();
    });
    EXPECT_EQ(CWarningDlg::CheckMessageInfo("Information", "Display resolution less than 1024*768"), 1);
    EXPECT_TRUE(asked);
}

}  // namespace warning_dlg_test
