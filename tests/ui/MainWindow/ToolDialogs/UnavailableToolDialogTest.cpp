#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QLabel>
#include <QPushButton>

#include "CorvaGUIToolkit/DialogScript.h"
#include "ui/MainWindow/ToolDialogs/AlarmIOControlDialog.h"
#include "ui/MainWindow/ToolDialogs/WiperConfig.h"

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
    {"CAlarmIOControlDialog", "I/O Control", [](QWidget* p) { return new CAlarmIOControlDialog(p); }},
    {"CWiperConfig", "Batch Wiper Control", [](QWidget* p) { return new CWiperConfig(p); }},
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
    CDialogScript::Push({"modal-tool", 0, [](CorvaGUIToolkit::CBaseDialog& dialog) {
                             static_cast<CUnavailableToolDialog&>(dialog).GetConfirmBtn()->click();
                         }});
    CUnavailableToolDialog modal("Modal Tool", &window);
    modal.setObjectName("modal-tool");
    EXPECT_EQ(modal.exec(), QDialog::Accepted);

    CWiperConfig tool(&window);
    tool.show();
    tool.GetConfirmBtn()->click();
    EXPECT_FALSE(tool.isVisible());
    CDialogScript::Clear();
}

TEST(UnavailableToolDialogTest, TheCallerFindsWhatItAskedFor)
{
    QWidget window;
    CAlarmIOControlDialog outputs(&window);
    window.show();
    outputs.Show();
    EXPECT_TRUE(outputs.isVisible());
    EXPECT_FALSE(outputs.isModal());
}

}  // namespace unavailable_tool_dialog_test
}  // namespace corvane::test
