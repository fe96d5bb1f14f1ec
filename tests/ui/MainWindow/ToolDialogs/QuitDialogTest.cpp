#include "ui/MainWindow/ToolDialogs/QuitDialog.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "CorvaGUIToolkit/DialogScript.h"

namespace corvane::test {
namespace quit_dialog_test {

using CorvaGUIToolkit::CDialogScript;

class QuitDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { CDialogScript::Clear(); }
    void TearDown() override { CDialogScript::Clear(); }
};

TEST_F(QuitDialogTest, AsksWhetherToExit)
{
    CQuitDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Exit");
    EXPECT_EQ(dialog.GetText(), "Are you sure you want to exit?");
    EXPECT_EQ(dialog.objectName(), "CQuitClass");
    EXPECT_TRUE(dialog.GetCancelBtn()->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.GetCloseBtn()->isVisibleTo(&dialog));
}

TEST_F(QuitDialogTest, OnlyOkConfirms)
{
    const struct
    {
        const char* name;
        std::function<QPushButton*(CorvaGUIToolkit::CBaseDialogWithBottom&)> button;
        int result;
    } cases[] = {
        {"OK", [](auto& dialog) { return dialog.GetConfirmBtn(); }, 1},
        {"Cancel", [](auto& dialog) { return dialog.GetCancelBtn(); }, 0},
        {"close button", [](auto& dialog) { return dialog.GetCloseBtn(); }, 0},
    };
    for (const auto& c : cases) {
        CDialogScript::Push({"CQuitClass", 1, [&c](CorvaGUIToolkit::CBaseDialog& dialog) {
                                 c.button(static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog))->click();
                             }});
        CQuitDialog dialog(nullptr);
        EXPECT_EQ(dialog.exec(), c.result) << c.name;
    }
}

TEST_F(QuitDialogTest, ScriptsAndJournalsSeeTheQuestionBox)
{
    CDialogScript::Push(1, "CorvaGUIToolkit::CWarningDlg");
    CQuitDialog dialog(nullptr);
    EXPECT_EQ(dialog.exec(), 1);
    const std::vector<CDialogScript::Shown> shown = CDialogScript::Journal();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].ClassName, "CorvaGUIToolkit::CWarningDlg");
    EXPECT_EQ(shown[0].ObjectName, "CQuitClass");
    EXPECT_EQ(shown[0].Title, "Exit");
}

}  // namespace quit_dialog_test
}  // namespace corvane::test
