#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QLabel>
#include <QPushButton>

#include "CorvaGUIToolkit/DialogScript.h"
#include "ui/MainWindow/ToolDialogs/AbstractPlayBack.h"
#include "ui/MainWindow/ToolDialogs/BasePlayWnd.h"
#include "ui/MainWindow/ToolDialogs/BroadcastDlg.h"
#include "ui/MainWindow/ToolDialogs/SnapShotExplorer.h"
#include "ui/MainWindow/ToolDialogs/VedioExplorer.h"

namespace corvane::test {
namespace unavailable_tool_dialog_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CUnavailableToolDialog;

using Factory = std::function<CUnavailableToolDialog*(QWidget*)>;

// The tools this version does not offer yet: each says so under its own title.
const struct
{
    const char* className;
    QString title;
    Factory make;
} kTools[] = {
    {"CAbstractPlayBack", "Abstract Video Player", [](QWidget* p) { return new CAbstractPlayBack(p); }},
    {"CBasePlayWnd", "Video Player", [](QWidget* p) { return new CBasePlayWnd(p, false); }},
    {"CBroadcastDlg", "Broadcast", [](QWidget* p) { return new CBroadcastDlg(p); }},
    {"CSnapShotExplorer", "Browse Snapshot Files", [](QWidget* p) { return new CSnapShotExplorer(p); }},
    {"CVedioExplorer", "Browse Clip Files", [](QWidget* p) { return new CVedioExplorer(p); }},
};

TEST(UnavailableToolDialogTest, EachToolSaysUnderItsTitleThatItIsNotAvailable)
{
    QWidget window;
    for (const auto& tool : kTools) {
        std::unique_ptr<CUnavailableToolDialog> dialog(tool.make(&window));
        EXPECT_STREQ(dialog->metaObject()->className(), tool.className) << tool.className;
        EXPECT_EQ(dialog->GetTitle(), tool.title) << tool.className;
        EXPECT_EQ(dialog->parentWidget(), &window) << tool.className;
        EXPECT_EQ(dialog->findChild<QLabel*>("m_pUnavailableLabel")->text(),
                  "This tool is not available in this version.")
            << tool.className;
        EXPECT_FALSE(dialog->GetCancelBtn()->isVisibleTo(dialog.get())) << tool.className;
    }
}

TEST(UnavailableToolDialogTest, OkClosesAModalRunAndAToolWindowAlike)
{
    CDialogScript::Clear();
    QWidget window;
    CDialogScript::Push({"CSnapShotExplorer", 0, [](CorvaGUIToolkit::CBaseDialog& dialog) {
                             static_cast<CUnavailableToolDialog&>(dialog).GetConfirmBtn()->click();
                         }});
    CSnapShotExplorer modal(&window);
    EXPECT_EQ(modal.exec(), QDialog::Accepted);

    CAbstractPlayBack tool(&window);
    tool.show();
    tool.GetConfirmBtn()->click();
    EXPECT_FALSE(tool.isVisible());
    CDialogScript::Clear();
}

TEST(UnavailableToolDialogTest, TheCallerFindsWhatItAskedFor)
{
    QWidget window;
    EXPECT_TRUE(CBasePlayWnd(&window, true).CanOpenFile());
    EXPECT_FALSE(CBasePlayWnd(&window, false).CanOpenFile());

    CBroadcastDlg broadcast(&window);
    broadcast.show();
    broadcast.OnCloseApp();
    EXPECT_FALSE(broadcast.isVisible());
    EXPECT_EQ(broadcast.result(), QDialog::Rejected);
}

}  // namespace unavailable_tool_dialog_test
}  // namespace corvane::test
