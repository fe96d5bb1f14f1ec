#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "Dataloom/InformationMgr.h"
#include "SiteFrames/PictureServer.h"
#include "logical/RunningLoops.h"
#include "support/ClientLook.h"
#include "support/CutTexts.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "support/ThreadGate.h"
#include "tests/ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSiteTest.h"
#include "ui/Public/PublicWidget/PageController.h"

namespace Corvane {
namespace face_check_in_dlg_test {

using corvane::test::ShownNotices;

class FaceCheckInDlgTest : public FaceCheckInSiteTest
{
protected:
    void SetUp() override
    {
        FaceCheckInSiteTest::SetUp();
        Dataloom::CInformationMgr().CloseAllNotices();
        m_page = std::make_unique<CFaceCheckInDlg>();
        m_page->resize(1280, 860);
        m_page->show();
    }
    void TearDown() override
    {
        m_page.reset();
        Dataloom::CInformationMgr().CloseAllNotices();
        FaceCheckInSiteTest::TearDown();
    }

    template <class T>
    T* Find(const char* name) const
    {
        T* child = m_page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void CheckCamera(const std::string& name)
    {
        if (!TickCheckInCamera(*m_page, CameraID(name)))
            ADD_FAILURE() << "no camera " << name;
    }
    void CheckLibrary(int row) { Find<CorvaGUIToolkit::CTableWidget>("m_pTreeViewFaceLib")->SetCheckState(row, 0, true); }
    void Search()
    {
        QTest::mouseClick(Find<QPushButton>("m_pSearchBtn"), Qt::LeftButton);
        Settle();
    }
    QString PictureText(int n) const
    {
        const auto* list = Find<CorvaGUIToolkit::CPicLabelList>("m_pPicResultFrame");
        const QList<CorvaGUIToolkit::CPicLabel*> labels = list->findChildren<CorvaGUIToolkit::CPicLabel*>();
        return n < labels.size() ? labels[n]->GetText() : QString();
    }
    bool HasPicture(int n) const
    {
        const auto* list = Find<CorvaGUIToolkit::CPicLabelList>("m_pPicResultFrame");
        const QList<CorvaGUIToolkit::CPicLabel*> labels = list->findChildren<CorvaGUIToolkit::CPicLabel*>();
        return n < labels.size() && !labels[n]->findChild<QLabel*>()->pixmap(Qt::ReturnByValue).isNull();
    }
    int Pictures() const
    {
        return Find<CorvaGUIToolkit::CPicLabelList>("m_pPicResultFrame")->findChildren<CorvaGUIToolkit::CPicLabel*>().size();
    }

    std::unique_ptr<CFaceCheckInDlg> m_page;
};

// In the client's look at the first-start window size every caption, date,
// time and button of the page shows whole, and the page fits the window.
TEST_F(FaceCheckInDlgTest, EveryTextShowsWholeAtTheFirstStartSize)
{
    const corvane::test::ClientLook look;
    CFaceCheckInDlg page;
    page.resize(1024, 660);
    page.show();
    Settle();
    EXPECT_EQ(corvane::test::CutTexts(page), "");
    EXPECT_LE(page.minimumSizeHint().width(), 1024);
    const auto* exportAll = page.findChild<QPushButton*>("m_pPbtExportAll");
    ASSERT_NE(exportAll, nullptr);
    EXPECT_EQ(exportAll->height(), 30);
    EXPECT_LE(exportAll->geometry().right(), page.width()) << "\"Export All\" inside the page";
}

TEST_F(FaceCheckInDlgTest, APageShowsTheRecognisedPersonsWithTheirLibraryNameAndCount)
{
    CheckCamera("G1_Gate Recorder");
    ASSERT_EQ(Find<CorvaGUIToolkit::CTableWidget>("m_pTreeViewFaceLib")->TopLevelItemCount(), 2);
    CheckLibrary(0);
    Search();
    EXPECT_TRUE(ShownNotices().isEmpty()) << ShownNotices().join("; ").toStdString();
    EXPECT_EQ(m_page->SearchParameters().iResultLimit, 1000);
    EXPECT_EQ(m_page->SearchParameters().strFDIDs, "1");
    EXPECT_EQ(Pictures(), 18);
    EXPECT_EQ(PictureText(0), QStringLiteral("Face Library: Staff\nName: Person 1\nFace Recognition Check-in Counts: 1"));
    EXPECT_EQ(Find<CPageController>("m_pPageController")->GetPageCount(), 2) << "20 records, 18 a page";
    EXPECT_TRUE(Find<QPushButton>("m_pPbtExportAll")->isEnabled());
    corvane::test::Screenshot("face-check-in-page", m_page.get());

    emit Find<CPageController>("m_pPageController")->SignalPageChanged(2u);
    Settle();
    EXPECT_EQ(m_page->SearchParameters().iSearchPosition, 18);
    EXPECT_EQ(Pictures(), 2);
}

TEST_F(FaceCheckInDlgTest, ConditionsThatCannotBeSearchedAreSaid)
{
    const struct
    {
        std::function<void()> setUp;
        const char* notice;
    } cases[] = {
        {[] {}, "Select a camera."},
        {[this] { CheckCamera("G1_Gate Recorder"); }, "Select a face picture library."},
        {[this] {
             CheckCamera("G1_Gate Recorder");
             CheckLibrary(0);
             Find<QDateTimeEdit>("m_pTimeEnd")->setTime(QTime(0, 0, 0));
         },
         "The start time can't be later than or equal to end time."},
        {[this] {
             CheckCamera("G1_Gate Recorder");
             CheckLibrary(0);
             Find<QDateTimeEdit>("m_pDateStart")->setDate(QDate(2026, 11, 1));
             Find<QDateTimeEdit>("m_pDateEnd")->setDate(QDate(2026, 12, 1));
         },
         "Time interval cannot be longer than 30 days."},
        {[this] {
             CheckCamera("G1_Gate Recorder");
             CheckCamera("Door_Lobby Recorder");
         },
         "Select a device."},
    };
    for (const auto& c : cases) {
        Dataloom::CInformationMgr().CloseAllNotices();
        m_page = std::make_unique<CFaceCheckInDlg>();
        m_page->show();
        c.setUp();
        Search();
        EXPECT_TRUE(ShownNotices().contains(QString::fromUtf8(c.notice))) << c.notice;
        EXPECT_EQ(Pictures(), 0) << c.notice;
    }
}

TEST_F(FaceCheckInDlgTest, ThirtyDaysAreAcceptedAndAnEmptyLimitAsksForAll)
{
    CheckCamera("G1_Gate Recorder");
    CheckLibrary(0);
    Find<QDateTimeEdit>("m_pDateStart")->setDate(QDate(2026, 11, 2));
    Find<QDateTimeEdit>("m_pDateEnd")->setDate(QDate(2026, 12, 1));
    Find<QLineEdit>("m_pSearchNumlineEdit")->setText(QString());
    Search();
    EXPECT_TRUE(ShownNotices().isEmpty()) << ShownNotices().join("; ").toStdString();
    EXPECT_EQ(m_page->SearchParameters().iResultLimit, -1);
    EXPECT_EQ(m_page->SearchParameters().strStartTime, "2026-11-02T00:00:00");
    EXPECT_EQ(m_page->SearchParameters().strEndTime, "2026-12-01T23:59:59");
}

TEST_F(FaceCheckInDlgTest, NoMatchSaysSoAndExportStaysOff)
{
    CheckCamera("G1_Gate Recorder");
    CheckLibrary(1);
    Search();
    EXPECT_EQ(ShownNotices(), QStringList{"No file found."});
    EXPECT_FALSE(Find<QPushButton>("m_pPbtExportAll")->isEnabled());
}

// The page is up with its persons at once; their pictures come off the GUI
// thread, one after another, and fill the cells as they are decoded.
TEST_F(FaceCheckInDlgTest, ThePicturesFollowThePageFromAWorker)
{
    corvane::test::CThreadGate gate;
    simsite::SetPictureHook([&gate](const std::string&) { gate.Pass(); });
    const auto release = qScopeGuard([&gate] {
        gate.Open();
        Settle();
        simsite::SetPictureHook(nullptr);
    });
    CheckCamera("G2_Gate Recorder");
    CheckLibrary(1);
    QTest::mouseClick(Find<QPushButton>("m_pSearchBtn"), Qt::LeftButton);
    for (int i = 0; i < 3; ++i) {
        corvane::test::CRunningLoops::Flush();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    gate.WaitArrived(1);
    ASSERT_EQ(Pictures(), 1) << "the page is up while the device holds the picture";
    EXPECT_EQ(PictureText(0), QStringLiteral("Face Library: Visitors\nName: Guest\nFace Recognition Check-in Counts: 1"));
    EXPECT_FALSE(HasPicture(0));
    EXPECT_TRUE(Find<QPushButton>("m_pPbtExportAll")->isEnabled());
    corvane::test::Screenshot("face-check-in-picture-coming", m_page.get());

    gate.Open();
    Settle();
    EXPECT_TRUE(HasPicture(0));
    corvane::test::Screenshot("face-check-in-picture-come", m_page.get());
    m_page->resize(1000, 700);
    EXPECT_TRUE(HasPicture(0)) << "the picture is kept for the next layout";
}

// A device that answers more persons than the page asked for shows a page of 18.
TEST_F(FaceCheckInDlgTest, APageShowsNoMoreThanItAskedFor)
{
    ASSERT_TRUE(Site().SetCapability(m_login, "FaceCheckIn", CheckInDocument(0, 40)));
    CheckCamera("G1_Gate Recorder");
    CheckLibrary(0);
    corvane::test::LogCapture log;
    Search();
    EXPECT_EQ(Pictures(), 18);
    EXPECT_EQ(PictureText(17), QStringLiteral("Face Library: Staff\nName: Person 18\nFace Recognition Check-in Counts: 18"));
    EXPECT_TRUE(log.Contains("answered 20 rows for a window of 18")) << log.Text();
}

}  // namespace face_check_in_dlg_test
}  // namespace Corvane
