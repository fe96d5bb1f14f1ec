#include "CorvaGUIToolkit/FileDialogs.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include "CorvaGUIToolkit/PathComboBox.h"

namespace corvane::test {
namespace file_dialogs_test {

namespace FileDialogs = CorvaGUIToolkit::FileDialogs;

// What the operator saw of a file dialog: the folder it opened in and the
// file it proposed.
struct Seen
{
    QString folder;
    QString proposed;
};

// Answers the next file dialog once it shows (Qt's own, headless): chooses
// the path, or cancels for an empty one.
void Answer(const QString& choice, Seen& seen)
{
    QTimer::singleShot(0, [choice, &seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen.folder = dialog->directory().absolutePath();
        seen.proposed = dialog->selectedFiles().value(0);
        if (choice.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(QFileInfo(choice).absolutePath());
        dialog->selectFile(choice);
        static_cast<QDialog*>(dialog)->accept();
    });
}

// The operator's home is a folder of the test's own; nothing is remembered
// from another test.
class FileDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        m_previousHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toUtf8());
        FileDialogs::Forget();
        for (const char* folder : {"exports", "pictures", "logs"})
            ASSERT_TRUE(QDir(m_home.path()).mkpath(folder));
        QFile(Home("exports/old.zip")).open(QIODevice::WriteOnly);
    }

    void TearDown() override
    {
        FileDialogs::Forget();
        qputenv("HOME", m_previousHome);
    }

    QString Home(const QString& name = QString()) const
    {
        return name.isEmpty() ? m_home.path() : m_home.filePath(name);
    }

    QTemporaryDir m_home;
    QByteArray m_previousHome;
};

// Each dialog of a run opens where the operator chose last, whatever kind
// of dialog that was; a cancelled one changes nothing.
TEST_F(FileDialogsTest, TheFirstDialogOpensAtHomeAndEachNextWhereTheLastChoiceWas)
{
    using Open = std::function<QString()>;
    const Open folder = [] { return FileDialogs::GetExistingDirectory(nullptr, "Export Pictures"); };
    const Open open = [] { return FileDialogs::GetOpenFileName(nullptr, "Import", "Config Files(*.zip)"); };
    const Open save = [] { return FileDialogs::GetSaveFileName(nullptr, "Export", "report.csv", "Files(*.csv)"); };
    const struct
    {
        const char* what;
        Open dialog;
        QString choice;  // empty: cancelled
        QString openedIn;
        QString remembered;
    } steps[] = {
        {"a folder, first of the run", folder, Home("pictures"), Home(), Home("pictures")},
        {"a file to read", open, Home("exports/old.zip"), Home("pictures"), Home("exports")},
        {"a file to write", save, Home("logs/report.csv"), Home("exports"), Home("logs")},
        {"a folder, cancelled", folder, QString(), Home("logs"), Home("logs")},
        {"a file to read after the cancel", open, QString(), Home("logs"), Home("logs")},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        Seen seen;
        Answer(step.choice, seen);

        const QString chosen = step.dialog();

        EXPECT_EQ(seen.folder, step.openedIn);
        EXPECT_EQ(chosen, step.choice);
        EXPECT_EQ(FileDialogs::StartFolder(), step.remembered);
    }
}

TEST_F(FileDialogsTest, ASaveDialogProposesItsNameInTheStartFolder)
{
    FileDialogs::RememberFolder(Home("exports"));
    Seen seen;
    Answer(QString(), seen);

    FileDialogs::GetSaveFileName(nullptr, "Export", "Daily Report_20240301.csv", "Files(*.csv)");

    EXPECT_EQ(seen.folder, Home("exports"));
    EXPECT_EQ(seen.proposed, Home("exports/Daily Report_20240301.csv"));
}

TEST_F(FileDialogsTest, AFolderThatWentAwaySendsTheNextDialogHome)
{
    FileDialogs::RememberFile(Home("pictures/shot.jpg"));
    ASSERT_EQ(FileDialogs::StartFolder(), Home("pictures"));
    ASSERT_TRUE(QDir(Home("pictures")).removeRecursively());

    EXPECT_EQ(FileDialogs::StartFolder(), Home());
}

// The path box of the backup dialogs: an empty or relative path browses from
// the client's start folder, one typed in full from its own folder, and
// what is chosen there is where the next dialog opens.
TEST_F(FileDialogsTest, APathBoxBrowsesFromTheStartFolderAndRemembersItsChoice)
{
    const struct
    {
        const char* typed;
        QString openedIn;
    } cases[] = {
        {"", Home()},
        {"backup.xml", Home("logs")},  // not the working folder
        {"", Home("logs")},
    };
    CorvaGUIToolkit::CPathComboBox box;
    box.SetFileMode(QFileDialog::AnyFile);
    box.SetFilter("XML(*.xml)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        box.setEditText(c.typed);
        Seen seen;
        Answer(Home("logs/backup.xml"), seen);

        box.GetBrowseAction()->trigger();

        EXPECT_EQ(seen.folder, c.openedIn);
        EXPECT_EQ(box.currentText(), QDir::toNativeSeparators(Home("logs/backup.xml")));
        EXPECT_EQ(FileDialogs::StartFolder(), Home("logs"));
    }
    box.setEditText(Home("exports/old.zip"));
    Seen seen;
    Answer(QString(), seen);
    box.GetBrowseAction()->trigger();
    EXPECT_EQ(seen.folder, Home("exports")) << "a path typed in full opens in its folder";
}

}  // namespace file_dialogs_test
}  // namespace corvane::test
