#include "ui/MainWindow/ToolDialogs/AutoBackupDlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QToolTip>

#include "CorvaApplication/SystemConfigFixture.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "support/ClientLook.h"
#include "support/CutTexts.h"
#include "support/Screenshot.h"
#include "support/ShownTip.h"
#include "MainWindow/Title/StoredAutoBackup.h"

namespace corvane::test {
namespace auto_backup_dlg_test {

using CorvaGUIToolkit::CBaseDialog;
using CorvaGUIToolkit::CDialogScript;
using Corvane::CAutoBackupDlg;

class AutoBackupDlgTest : public SystemConfigFixture
{
protected:
    void SetUp() override
    {
        SystemConfigFixture::SetUp();
        Backup()->UninitManager();
        Backup()->InitManager();
        ASSERT_TRUE(QDir(DataDir()).mkpath("ready"));
        m_stored = {true, 1, "04:00:00", DataPath("ready"), 42};
        Backup()->SetAutoBackupParams(m_stored);
    }
    void TearDown() override
    {
        QToolTip::hideText();
        SystemConfigFixture::TearDown();
    }

    static CAutoBackupManager* Backup() { return AutoBackupSettings(); }
    static AutoBackupParams Stored() { return StoredAutoBackup(); }

    // In the data directory, known once SetUp made it.
    AutoBackupParams m_stored;
};

TEST_F(AutoBackupDlgTest, TheDialogFramesTheSettingsForm)
{
    CAutoBackupDlg dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Auto Backup");
    EXPECT_GE(dialog.height(), 300) << "taller only where the form needs it";
    EXPECT_GE(dialog.width(), 450) << "wider only where the form needs it";
    EXPECT_FALSE(dialog.GetCloseBtn()->isHidden());
    auto* path = dialog.findChild<QComboBox*>("m_pComboBox_Path");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->currentText().toStdString(), m_stored.folder);

    Screenshot("auto-backup", &dialog);

    path->setEditText("/typed/but/not/confirmed");
    dialog.InitData();
    EXPECT_EQ(path->currentText().toStdString(), m_stored.folder) << "opening again drops the edit";
}

TEST_F(AutoBackupDlgTest, EveryDayAndLabelShowsWholeInTheClientsFont)
{
    const ClientLook look;
    CAutoBackupDlg dialog(nullptr);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(CutTexts(*dialog.GetSetUpUiWidget()), "");
    EXPECT_GE(dialog.width(), 450);
    EXPECT_GE(dialog.height(), 300);
}

// Each case works the form, then presses a button of the dialog.
TEST_F(AutoBackupDlgTest, ConfirmClosesOnlyOnceTheSettingsAreStored)
{
    const struct
    {
        const char* name;
        bool enable;
        int mask;
        const char* button;
        int result;
        const char* tip;
    } cases[] = {
        {"on without a day stays open", true, 0, "confirm", -1, "Please select date."},
        {"off without a day is stored", false, 0, "confirm", QDialog::Accepted, ""},
        {"on with a day is stored", true, 64, "confirm", QDialog::Accepted, ""},
        {"cancel stores nothing", true, 64, "cancel", QDialog::Rejected, ""},
        {"the close button stores nothing", true, 64, "close", QDialog::Rejected, ""},
    };
    for (const auto& c : cases) {
        Backup()->SetAutoBackupParams(m_stored);
        CAutoBackupDlg dialog(nullptr);
        bool stillOpen = false;
        QString tip;
        CDialogScript::Push({"Corvane::CAutoBackupDlg", QDialog::Rejected, [&](CBaseDialog& shown) {
                                 auto* enable = shown.findChild<QCheckBox*>("m_pCheckBox_Enable");
                                 enable->setChecked(c.enable);
                                 for (const char* day : {"m_pCheckBox_Monday", "m_pCheckBox_Sunday"})
                                     shown.findChild<QCheckBox*>(day)->setChecked(false);
                                 if (c.mask)
                                     shown.findChild<QCheckBox*>("m_pCheckBox_Sunday")->setChecked(true);
                                 QPushButton* button = c.button == std::string("confirm") ? dialog.GetConfirmBtn()
                                                       : c.button == std::string("cancel") ? dialog.GetCancelBtn()
                                                                                            : dialog.GetCloseBtn();
                                 button->click();
                                 stillOpen = shown.isVisible();
                                 QLabel* shownTip = ShownTip();
                                 tip = shownTip ? shownTip->text() : QString();
                             }});
        const int result = dialog.exec();
        EXPECT_EQ(stillOpen, c.result == -1) << c.name;
        if (c.result != -1) {
            EXPECT_EQ(result, c.result) << c.name;
        }
        EXPECT_EQ(tip, c.tip) << c.name;
        const AutoBackupParams stored = Stored();
        const bool storing = c.result == QDialog::Accepted;
        EXPECT_EQ(stored.enable, storing ? c.enable : m_stored.enable) << c.name;
        EXPECT_EQ(stored.weekdayMask, storing ? c.mask : m_stored.weekdayMask) << c.name;
        EXPECT_EQ(stored.lastBackup, m_stored.lastBackup) << c.name;
        QToolTip::hideText();
    }
}

}  // namespace auto_backup_dlg_test
}  // namespace corvane::test
