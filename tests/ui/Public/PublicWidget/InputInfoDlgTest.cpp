#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <functional>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "ui/Public/PublicWidget/InputInfoDlg.h"

namespace input_info_dlg_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CInputInfoDlg;

const char* const kEmpty = "Input cannot be empty.";

QLineEdit* Edit(CInputInfoDlg& dialog)
{
    return dialog.findChild<QLineEdit*>("m_pEditName");
}

QString BalloonText()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

struct Outcome
{
    int result = -1;
    bool stayedOpen = false;
    QString balloon;
};

// Runs the dialog: the user replaces the name by typed and confirms with
// confirm (a click on OK or a key).
Outcome RunDialog(CInputInfoDlg& dialog, const QString& typed, const std::function<void(CInputInfoDlg&)>& confirm)
{
    Outcome outcome;
    CDialogScript::Push({QString(), QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog&) {
                             Edit(dialog)->clear();
                             QTest::keyClicks(Edit(dialog), typed);
                             confirm(dialog);
                             outcome.stayedOpen = dialog.isVisible();
                             outcome.balloon = BalloonText();
                         }});
    outcome.result = dialog.exec();
    return outcome;
}

void ClickOK(CInputInfoDlg& dialog)
{
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
}

class InputInfoDlgTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        CDialogScript::Clear();
        QToolTip::hideText();
    }
};

TEST_F(InputInfoDlgTest, OKAcceptsANewNameRejectsTheSameOneAndRefusesNone)
{
    struct Case
    {
        const char* what;
        QString preset;
        QString typed;
        int result;
        bool stayedOpen;
        QString text;
    };
    const std::vector<Case> cases = {
        {"a new group's name between blanks", "", "  North Gate  ", QDialog::Accepted, false, "North Gate"},
        {"a rename", "Lobby", "Lobby Door", QDialog::Accepted, false, "Lobby Door"},
        {"the name left as it was", "Lobby", "Lobby", QDialog::Rejected, false, "Lobby"},
        {"the same name with blanks around it", "Lobby", " Lobby ", QDialog::Rejected, false, "Lobby"},
        {"another case is another name", "Lobby", "lobby", QDialog::Accepted, false, "lobby"},
        {"nothing typed", "Lobby", "", QDialog::Rejected, true, ""},
        {"only blanks", "", "   ", QDialog::Rejected, true, ""},
    };
    for (const Case& c : cases) {
        CInputInfoDlg dialog;
        dialog.SetTitle("Modify Group");
        if (!c.preset.isEmpty())
            dialog.SetText(c.preset);
        const Outcome outcome = RunDialog(dialog, c.typed, ClickOK);
        EXPECT_EQ(outcome.result, c.result) << c.what;
        EXPECT_EQ(outcome.stayedOpen, c.stayedOpen) << c.what;
        EXPECT_EQ(outcome.balloon, c.stayedOpen ? QString(kEmpty) : QString()) << c.what;
        EXPECT_EQ(dialog.GetText(), c.text) << c.what;
        QToolTip::hideText();
    }
}

TEST_F(InputInfoDlgTest, ReturnEnterAndSelectWorkAsOK)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select}) {
        CInputInfoDlg accepted;
        // A key press as the keyboard (or the remote control's Select) sends it to the name field.
        const auto press = [key](CInputInfoDlg& dialog) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(Edit(dialog), &event);
        };
        EXPECT_EQ(RunDialog(accepted, "Hall", press).result, QDialog::Accepted) << key;

        CInputInfoDlg empty;
        const Outcome outcome = RunDialog(empty, "", press);
        EXPECT_TRUE(outcome.stayedOpen) << key;
        EXPECT_EQ(outcome.balloon, kEmpty) << key;
        QToolTip::hideText();
    }
}

TEST_F(InputInfoDlgTest, TheFormAsksForTheNameUnderTheCallersRule)
{
    CInputInfoDlg dialog;
    EXPECT_EQ(dialog.size(), QSize(324, 160));
    EXPECT_FALSE(dialog.GetCloseBtn()->isHidden());
    EXPECT_EQ(dialog.findChild<QLabel*>("labelName")->text(), "Name:");
    EXPECT_EQ(dialog.findChild<QLabel*>("labelName")->buddy(), Edit(dialog));
    dialog.SetLabelName("Group Name:");
    EXPECT_EQ(dialog.findChild<QLabel*>("labelName")->text(), "Group Name:");

    auto* rule = new CorvaGUIToolkit::CRegExpValidator(64, &dialog);
    dialog.SetValidator(rule);
    dialog.SetValidator(nullptr);
    EXPECT_EQ(Edit(dialog)->validator(), rule) << "a null validator leaves the rule in place";
    QTest::keyClicks(Edit(dialog), QString(70, 'x'));
    EXPECT_EQ(Edit(dialog)->text().size(), 64) << "the rule limits the name";
}

}  // namespace input_info_dlg_test
