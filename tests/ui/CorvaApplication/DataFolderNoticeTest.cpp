#include "ui/CorvaApplication/DataFolderNotice.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "libFoundry/DataFolderWrites.h"
#include "support/DataDirTest.h"

namespace corvane::test {
namespace data_folder_notice_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CDataFolderNotice;
using Foundry::CDataFolderWrites;
using Writer = CDataFolderWrites::Writer;

const QString kBox = QStringLiteral("CorvaGUIToolkit::CWarningDlg");

class DataFolderNoticeTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        CDialogScript::Clear();
        GoOn();
    }

    void TearDown() override
    {
        GoOn();
        CDialogScript::Clear();
        DataDirTest::TearDown();
    }

    static void GoOn()
    {
        CDataFolderWrites::Tell(Writer::LogFile, true);
        CDataFolderWrites::Tell(Writer::LocalDatabase, true);
        CDataFolderWrites::Tell(Writer::SystemDatabase, true);
    }

    // Answers the boxes to come with OK and keeps their titles and texts.
    void AnswerBoxes(int count)
    {
        for (int i = 0; i < count; ++i) {
            CDialogScript::Push({kBox, 1, [this](CorvaGUIToolkit::CBaseDialog& dialog) {
                                     auto* box = qobject_cast<CorvaGUIToolkit::CWarningDlg*>(&dialog);
                                     ASSERT_NE(box, nullptr);
                                     m_shown.push_back(box->GetTitle() + QStringLiteral(": ") + box->GetText());
                                 }});
        }
    }

    QString Folder() const { return QDir::toNativeSeparators(QDir::cleanPath(DataDir())); }

    std::vector<QString> m_shown;
};

// A full disk stops both writers; the operator hears it once, on the GUI
// thread, and once more when the last of them writes again.
TEST_F(DataFolderNoticeTest, WritesThatStopAreToldOnceAndAgainWhenTheyGoOn)
{
    CDataFolderNotice notice(QStringLiteral("Corvane"));
    notice.Listen();
    AnswerBoxes(2);
    std::thread writers([] {
        CDataFolderWrites::Tell(Writer::LogFile, false, "No space left on device");
        CDataFolderWrites::Tell(Writer::LocalDatabase, false, "database or disk is full");
    });
    writers.join();
    EXPECT_TRUE(m_shown.empty()) << "not on the writers' thread";
    QCoreApplication::processEvents();
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0], "Corvane: " + CDataFolderNotice::WritesStoppedText(Folder(), "No space left on device"));
    EXPECT_TRUE(m_shown[0].startsWith("Corvane: The data folder\n" + Folder() +
                                      "\ncannot be written (No space left on device).\n\n"))
        << m_shown[0].toStdString();

    CDataFolderWrites::Tell(Writer::LogFile, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_shown.size(), 1u) << "the local logs are still kept back";
    CDataFolderWrites::Tell(Writer::LocalDatabase, true);
    QCoreApplication::processEvents();
    ASSERT_EQ(m_shown.size(), 2u);
    EXPECT_EQ(m_shown[1], "Corvane: The data folder\n" + Folder() +
                              "\ncan be written again: the client records this session there once more.");
}

// Settings, accounts and logins that stop going in are told as the log's
// writes are, with the System database's reason.
TEST_F(DataFolderNoticeTest, TheSystemDatabaseTakingNoWritesIsToldAsTheLogsAre)
{
    CDataFolderNotice notice(QStringLiteral("Corvane"));
    notice.Listen();
    AnswerBoxes(2);
    CDataFolderWrites::Tell(Writer::SystemDatabase, false, "attempt to write a readonly database");
    QCoreApplication::processEvents();
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0],
              "Corvane: " + CDataFolderNotice::WritesStoppedText(Folder(), "attempt to write a readonly database"));
    EXPECT_TRUE(m_shown[0].contains(
        "also the log, the logins and every change of the settings, the accounts, the event linkage or the devices' "
        "own settings"))
        << m_shown[0].toStdString();
    CDataFolderWrites::Tell(Writer::SystemDatabase, true);
    QCoreApplication::processEvents();
    ASSERT_EQ(m_shown.size(), 2u);
    EXPECT_EQ(m_shown[1], "Corvane: " + CDataFolderNotice::WritesGoOnText(Folder()));
}

// Lines lost before the client listens (while it reads its files) are told as
// soon as it does; a notice that no longer listens tells nothing.
TEST_F(DataFolderNoticeTest, WritesStoppedBeforeListeningAreToldAndNothingAfterItStops)
{
    CDataFolderWrites::Tell(Writer::LogFile, false, "No space left on device");
    CDataFolderNotice notice(QStringLiteral("Corvane"));
    AnswerBoxes(2);
    notice.Listen();
    QCoreApplication::processEvents();
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_TRUE(m_shown[0].contains("cannot be written (No space left on device)")) << m_shown[0].toStdString();

    notice.StopListening();
    CDataFolderWrites::Tell(Writer::LogFile, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(CDialogScript::Journal().size(), 1u);
}

}  // namespace data_folder_notice_test
}  // namespace corvane::test
