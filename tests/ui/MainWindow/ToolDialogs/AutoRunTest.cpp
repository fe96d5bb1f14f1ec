#include "ui/MainWindow/ToolDialogs/AutoRun.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "CorvaApplication/SystemConfigFixture.h"
#include "logical/System/DatabaseSession/AutoRunSession.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"

namespace corvane::test {
namespace auto_run_test {

using CorvaGUIToolkit::CBaseDialog;
using CorvaGUIToolkit::CDialogScript;

// A fresh system database and a private $XDG_CONFIG_HOME, given back afterwards.
class AutoRunTest : public SystemConfigFixture
{
protected:
    void SetUp() override
    {
        SystemConfigFixture::SetUp();
        ASSERT_TRUE(m_config.isValid());
        m_previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }
    void TearDown() override
    {
        if (m_previousConfig.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_previousConfig);
        SystemConfigFixture::TearDown();
    }

    QString EntryPath() const { return m_config.path() + "/autostart/Corvane.desktop"; }
    QString Entry() const
    {
        QFile file(EntryPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    static bool StoredFlag()
    {
        bool flag = false;
        EXPECT_TRUE(AutoRunSession::GetAutoRunCfg(flag));
        return flag;
    }

    QTemporaryDir m_config;
    QByteArray m_previousConfig;
};

TEST_F(AutoRunTest, TheEntryFollowsTheStoredFlag)
{
    CAutoRun autoRun;
    EXPECT_EQ(CAutoRun::AutostartEntryPath(), EntryPath());
    EXPECT_FALSE(autoRun.IsSetAutoRun()) << "nothing stored reads as off";
    EXPECT_TRUE(autoRun.CancelAutoRun()) << "no entry to remove is no fault";

    ASSERT_TRUE(autoRun.SetAutoRun());
    EXPECT_TRUE(autoRun.IsSetAutoRun());
    const QString entry = Entry();
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\nType=Application\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nExec=" + DesktopEntryExec(QCoreApplication::applicationFilePath()) + "\n"))
        << entry.toStdString();
    ASSERT_TRUE(autoRun.SetAutoRun()) << "written again over itself";

    ASSERT_TRUE(autoRun.CancelAutoRun());
    EXPECT_FALSE(autoRun.IsSetAutoRun());
    EXPECT_FALSE(QFile::exists(EntryPath()));
}

TEST_F(AutoRunTest, AnUnwritableConfigFolderIsLoggedAndReported)
{
    QFile blocker(m_config.path() + "/autostart");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << "a file where the folder belongs";
    blocker.close();
    LogCapture log;
    CAutoRun autoRun;
    EXPECT_FALSE(autoRun.SetRegAutoRun(true));
    EXPECT_TRUE(log.Contains("autostart")) << "the failure is logged";
    EXPECT_FALSE(autoRun.SetAutoRun());
}

TEST_F(AutoRunTest, TheExecValueQuotesTheProgramAsOneArgument)
{
    const struct
    {
        const char* what;
        const char* program;
        const char* exec;
    } cases[] = {
        {"a plain path", "/opt/corvane/corvane", R"("/opt/corvane/corvane")"},
        {"spaces stay inside the quotes", "/opt/my client/corvane", R"("/opt/my client/corvane")"},
        {"a percent sign is no field code", "/opt/100%/corvane", R"("/opt/100%%/corvane")"},
        {"quote, backtick and dollar are escaped", "/opt/a\"b`c$d", R"("/opt/a\\"b\\`c\\$d")"},
        {"a backslash is escaped twice", "/opt/a\\b", R"("/opt/a\\\\b")"},
        {"a line break cannot end the key", "/opt/a\nb", R"("/opt/a\nb")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopEntryExec(QString::fromUtf8(c.program)).toStdString(), c.exec) << c.what;
}

// Each case: the stored flag, what the operator does, what is stored after.
TEST_F(AutoRunTest, TheDialogShowsTheStoredFlagAndStoresOnlyWhenConfirmed)
{
    const struct
    {
        const char* what;
        bool stored;
        bool check;
        std::function<void(CAutoRunDlg&)> act;
        int result;
        bool after;
    } cases[] = {
        {"confirm without changes stores it again", true, true,
         [](CAutoRunDlg& d) { d.GetConfirmBtn()->click(); }, QDialog::Accepted, true},
        {"unchecked and cancelled keeps it", true, false, [](CAutoRunDlg& d) { d.GetCancelBtn()->click(); },
         QDialog::Rejected, true},
        {"unchecked and confirmed turns it off", true, false, [](CAutoRunDlg& d) { d.GetConfirmBtn()->click(); },
         QDialog::Accepted, false},
        {"Return confirms", false, true, [](CAutoRunDlg& d) { QTest::keyClick(&d, Qt::Key_Return); },
         QDialog::Accepted, true},
        {"the close button keeps it", false, true, [](CAutoRunDlg& d) { d.GetCloseBtn()->click(); },
         QDialog::Rejected, false},
    };
    for (const auto& c : cases) {
        CAutoRun autoRun;
        ASSERT_TRUE(c.stored ? autoRun.SetAutoRun() : autoRun.CancelAutoRun());
        bool shownChecked = !c.stored;
        QString title;
        int lineEdits = -1;
        CDialogScript::Push({"CAutoRun", 7, [&](CBaseDialog& shown) {
                                 auto& dialog = static_cast<CAutoRunDlg&>(shown);
                                 auto* box = dialog.findChild<QCheckBox*>("m_pCheckBoxAutoRun");
                                 shownChecked = box->isChecked();
                                 title = dialog.GetTitle();
                                 lineEdits = dialog.findChildren<QLineEdit*>().size();
                                 box->setChecked(c.check);
                                 c.act(dialog);
                             }});
        EXPECT_EQ(autoRun.ShowAutoRun(nullptr), c.result) << c.what;
        EXPECT_EQ(shownChecked, c.stored) << c.what;
        EXPECT_EQ(title, "AutoRun Configuration") << c.what;
        EXPECT_EQ(lineEdits, 0) << c.what << ": no operating-system login is asked";
        EXPECT_EQ(StoredFlag(), c.after) << c.what;
        EXPECT_EQ(QFile::exists(EntryPath()), c.after) << c.what;
    }
}

TEST_F(AutoRunTest, TheViewStateIsTheBoxAndOtherValuesChangeNothing)
{
    CAutoRunDlg dialog(nullptr);
    for (const auto state : {CAutoRunDlg::kAutoRunSet, CAutoRunDlg::kAutoRunNotSet, CAutoRunDlg::kAutoRunSet}) {
        dialog.SetViewAutoRunState(state);
        EXPECT_EQ(dialog.GetViewAutoRunState(), state);
    }
    dialog.SetViewAutoRunState(static_cast<CAutoRunDlg::AutoRunState>(2));
    EXPECT_EQ(dialog.GetViewAutoRunState(), CAutoRunDlg::kAutoRunSet);

    CDialogScript::Push({"CAutoRun", QDialog::Rejected, [](CBaseDialog& shown) { Screenshot("auto-run", &shown); }});
    EXPECT_EQ(CAutoRun().ShowAutoRun(nullptr), QDialog::Rejected);
}

}  // namespace auto_run_test
}  // namespace corvane::test
