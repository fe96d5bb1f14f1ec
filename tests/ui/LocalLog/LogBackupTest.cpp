#include "ui/LocalLog/LogBackup.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/PathComboBox.h"
#include "support/ShownTip.h"

namespace corvane::test {
namespace log_backup_test {

using CorvaGUIToolkit::CDialogScript;
using CorvaGUIToolkit::CPathComboBox;

CPathComboBox* PathBox(CLogBackup& dialog)
{
    return dialog.findChild<CPathComboBox*>("pBackcBox");
}

// What the operator saw after working the dialog and pressing a button.
struct Outcome
{
    int result = -1;
    QStringList accepted;
    bool hiddenWhenSent = false;
    bool stayedOpen = false;
    QString tip;
};

// Runs the dialog modally as the page does; work is what the operator does in it.
Outcome RunDialog(CLogBackup& dialog, const std::function<void(CLogBackup&)>& work)
{
    Outcome outcome;
    QObject::connect(&dialog, &CLogBackup::SignalAccepted, [&](const QString& path) {
        outcome.accepted << path;
        outcome.hiddenWhenSent = !dialog.isVisible();
    });
    CDialogScript::Push({"CLogBackup", QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog&) {
                             work(dialog);
                             outcome.stayedOpen = dialog.isVisible();
                             const QLabel* tip = ShownTip();
                             outcome.tip = tip ? tip->text() : QString();
                         }});
    outcome.result = dialog.exec();
    return outcome;
}

void TypeAndConfirm(CLogBackup& dialog, const QString& text)
{
    QTest::keyClicks(PathBox(dialog)->lineEdit(), text);
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
}

class LogBackupTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        CDialogScript::Clear();
        QToolTip::hideText();
    }

    QWidget m_page;
};

TEST_F(LogBackupTest, TheDialogAsksForAnXmlOrCsvFile)
{
    CLogBackup dialog(&m_page);
    EXPECT_EQ(dialog.GetTitle(), "Backup Log");
    EXPECT_EQ(dialog.GetConfirmBtn()->text(), "Backup");
    EXPECT_EQ(dialog.size(), QSize(300, 180));
    EXPECT_EQ(dialog.findChild<QLabel*>("label_2")->text(), "File Path:");
    CPathComboBox* box = PathBox(dialog);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isEditable());
    EXPECT_EQ(box->GetTitle(), "Select Log Backup File");
    EXPECT_EQ(box->GetFileMode(), int(QFileDialog::AnyFile));
    EXPECT_EQ(box->GetFilter(), "XML(*.xml);;CSV(*.csv)");
}

TEST_F(LogBackupTest, ConfirmHandsOnThePathAsTyped)
{
    const QString typed = " D:/logs/backup.TXT ";
    CLogBackup dialog(&m_page);
    const Outcome outcome = RunDialog(dialog, [&](CLogBackup& d) { TypeAndConfirm(d, typed); });
    EXPECT_EQ(outcome.result, QDialog::Accepted);
    EXPECT_EQ(outcome.accepted, QStringList{typed}) << "neither trimmed nor checked";
    EXPECT_TRUE(outcome.hiddenWhenSent) << "the caller's backup starts after the dialog has gone";
    EXPECT_FALSE(outcome.stayedOpen);
}

TEST_F(LogBackupTest, AnEmptyPathKeepsTheDialogOpenWithATip)
{
    CLogBackup dialog(&m_page);
    const Outcome outcome = RunDialog(dialog, [&](CLogBackup& d) { TypeAndConfirm(d, ""); });
    EXPECT_TRUE(outcome.stayedOpen);
    EXPECT_EQ(outcome.tip, "File path cannot be empty.");
    EXPECT_TRUE(outcome.accepted.isEmpty());
    EXPECT_EQ(outcome.result, QDialog::Rejected);
}

TEST_F(LogBackupTest, CancelAndCloseSendNothing)
{
    for (const bool close : {false, true}) {
        CLogBackup dialog(&m_page);
        const Outcome outcome = RunDialog(dialog, [&](CLogBackup& d) {
            QTest::keyClicks(PathBox(d)->lineEdit(), "/tmp/backup.xml");
            QTest::mouseClick(close ? d.GetCloseBtn() : d.GetCancelBtn(), Qt::LeftButton);
        });
        EXPECT_NE(outcome.result, QDialog::Accepted) << close;
        EXPECT_TRUE(outcome.accepted.isEmpty()) << close;
        EXPECT_FALSE(outcome.stayedOpen) << close;
    }
}

TEST_F(LogBackupTest, ANameChosenInTheBrowserGetsTheSuffixOfTheChosenFilter)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct
    {
        const char* filter;
        const char* name;
        const char* path;
    } cases[] = {
        {"CSV(*.csv)", "backup", "backup.csv"},
        {"XML(*.xml)", "backup", "backup.xml"},
        {"CSV(*.csv)", "backup.XML", "backup.XML"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLogBackup dialog(&m_page);
        QString browserTitle;
        QStringList browserFilters;
        // The file browser is Qt's own, answered as the operator would once it shows.
        QTimer::singleShot(0, [&] {
            auto* browser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(browser, nullptr);
            browserTitle = browser->windowTitle();
            browserFilters = browser->nameFilters();
            browser->setDirectory(folder.path());
            browser->selectNameFilter(c.filter);
            browser->selectFile(c.name);
            static_cast<QDialog*>(browser)->accept();
        });
        const Outcome outcome = RunDialog(dialog, [&](CLogBackup& d) {
            PathBox(d)->GetBrowseAction()->trigger();
            QTest::mouseClick(d.GetConfirmBtn(), Qt::LeftButton);
        });
        EXPECT_EQ(browserTitle, "Select Log Backup File");
        EXPECT_EQ(browserFilters, (QStringList{"XML(*.xml)", "CSV(*.csv)"}));
        EXPECT_EQ(outcome.accepted, QStringList{QDir::toNativeSeparators(folder.filePath(c.path))});
    }
}

}  // namespace log_backup_test
}  // namespace corvane::test
