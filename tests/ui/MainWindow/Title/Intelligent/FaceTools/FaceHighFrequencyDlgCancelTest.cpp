// The operator leaving the frequent-person page's background work: a result
// search whose device has not answered, and an export whose package is not
// ready. Both run threads of their own; ThreadSanitizer runs these too.
#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyDlg.h"

#include <gtest/gtest.h>

#include <thread>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "CorvaGUIToolkit/Progress.h"
#include "SimulatedSite/FrequentPersonSite.h"
#include "support/HeldSiteCall.h"
#include "support/SanitizerSlowdown.h"
#include "support/ThreadGate.h"
#include "tests/ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyDlgFixture.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDDownloadThread.h"

namespace Corvane {
namespace face_high_frequency_cancel_test {

using CorvaGUIToolkit::CDialogScript;
using corvane::test::FaceHighFrequencyDlgFixture;

class FaceHighFrequencyDlgCancelTest : public FaceHighFrequencyDlgFixture
{
protected:
    static constexpr int kHeldAnswerBoundMs = 200 * corvane::test::kSanitizerSlowdown;

    void SetUp() override
    {
        FaceHighFrequencyDlgFixture::SetUp();
        corvane::test::CloseToolkitNotices();
    }
    void TearDown() override
    {
        OpenGate();
        Settle();
        Rewindcore::LibraryClock::SetWaitBound(Rewindcore::LibraryClock::kDefaultWaitBoundMs);
        corvane::test::CloseToolkitNotices();
        FaceHighFrequencyDlgFixture::TearDown();
    }

    void SearchADayOf(const std::vector<std::pair<std::string, std::string>>& cameras)
    {
        CheckCameras(cameras);
        SetSeconds(86400);
        Search();
    }
};

// The device holds the result run: Escape ends the wait, the page stays
// empty, and the late answer shows nothing; the next search works. The
// library's waits for the held answer give up after a short bound.
TEST_F(FaceHighFrequencyDlgCancelTest, CancellingAResultSearchLeavesThePageUsable)
{
    Page();
    HoldCalls("Rewindcore.SearchTaskHFPDResult.Answer");
    ASSERT_TRUE(Rewindcore::LibraryClock::SetWaitBound(kHeldAnswerBoundMs));
    CancelWhenHeld();
    SearchADayOf({{"Frequent Recorder", "F1"}});
    EXPECT_EQ(Gate().Held(), 1) << "the device had not answered";
    EXPECT_TRUE(Cells().empty());
    OpenGate();
    Settle();
    ASSERT_TRUE(Rewindcore::LibraryClock::SetWaitBound(Rewindcore::LibraryClock::kDefaultWaitBoundMs));
    EXPECT_TRUE(Cells().empty()) << "the late answer is dropped";

    Search();
    EXPECT_FALSE(Cells().empty());
}

// The package never gets ready (the library's clock stands): Cancel in the
// progress window stops the thread, which deletes its package task.
TEST_F(FaceHighFrequencyDlgCancelTest, CancellingAnExportStopsItAndDeletesItsPackageTask)
{
    CFaceHighFrequencyDlg& page = Page();
    SearchADayOf({{"Frequent Recorder", "F1"}});
    ASSERT_FALSE(Cells().empty());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    corvane::test::CThreadGate polling;
    polling.Open();
    page.DownloadThread().SetPollPause([&polling](int) {
        polling.Pass();
        std::this_thread::yield();
    });
    CDialogScript::Push({QStringLiteral("CorvaGUIToolkit::CProgress"), 0, [&polling](CorvaGUIToolkit::CBaseDialog& dialog) {
                             polling.WaitArrived(1);
                             dialog.findChild<QPushButton*>(QStringLiteral("ProgressCancelBtn"))->click();
                         }});
    ChooseFolderWhenAsked(folder.path());
    Site().ClearJournal();
    Child<QAbstractButton>("m_pPbtExportCurrent")->click();
    EXPECT_FALSE(page.DownloadThread().isRunning());
    Settle();
    EXPECT_EQ(page.DownloadThread().GetDownloadResult(), 2);
    EXPECT_EQ(corvane::test::ShownToolkitNotices(), QStringList{QStringLiteral("Cancelled.")});
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "no file";
    const auto created = Calls("CreatHFPDDataPackageTaskID");
    const auto deleted = Calls("DeleteHFPDTask");
    ASSERT_EQ(created.size(), 1u);
    ASSERT_EQ(deleted.size(), 1u);
}

// The device has built the package and still hands it out: the progress
// window stays up with its Cancel until the file is saved.
TEST_F(FaceHighFrequencyDlgCancelTest, TheExportProgressStaysUpUntilTheFileIsSaved)
{
    CFaceHighFrequencyDlg& page = Page();
    SearchADayOf({{"Frequent Recorder", "F1"}});
    ASSERT_FALSE(Cells().empty());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    page.DownloadThread().SetPollPause([](int ms) { Rewindcore::LibraryClock::Advance(ms); });
    bool shown = false;
    bool cancelShown = false;
    QString percent;
    corvane::test::CHeldSiteCall download(Site(), "Rewindcore.ExportSearchDataPackage.Answer", [&] {
        // What the thread told so far reaches the window first.
        QCoreApplication::sendPostedEvents();
        auto* progress = page.findChild<CorvaGUIToolkit::CProgress*>();
        shown = progress && progress->isVisible();
        cancelShown = progress && progress->findChild<QPushButton*>(QStringLiteral("ProgressCancelBtn"))->isVisible();
        percent = progress ? progress->findChild<QLabel*>(QStringLiteral("ProgressPercent"))->text() : QString();
    });
    download.Watch();
    ChooseFolderWhenAsked(folder.path());
    Child<QAbstractButton>("m_pPbtExportCurrent")->click();
    Settle();
    ASSERT_TRUE(download.Looked());
    EXPECT_TRUE(shown) << "the package is ready, the file is not";
    EXPECT_TRUE(cancelShown);
    EXPECT_EQ(percent, QStringLiteral("99%"));
    // The thread's end reaches the page after its last progress, which
    // may already have closed the window.
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return corvane::test::ShownToolkitNotices() == QStringList{QStringLiteral("Exported.")}; }, 5000))
        << corvane::test::ShownToolkitNotices().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(page.findChild<CorvaGUIToolkit::CProgress*>()->isVisible());
}

}  // namespace face_high_frequency_cancel_test
}  // namespace Corvane
