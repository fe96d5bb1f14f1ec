// The snapshot browser over the local picture store: the range rule, what a
// search lists, and what the operations do to the records and the files.
#include "ui/MainWindow/ToolDialogs/SnapShotExplorer.h"

#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QPushButton>
#include <QTest>

#include "CorvaGUIToolkit/PageInfo.h"
#include "CorvaGUIToolkit/SnapShotDialog.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "logical/Common/LocalDBConn.h"
#include "support/Screenshot.h"
#include "tests/ui/MainWindow/ToolDialogs/ExplorerFixture.h"
#include "ui/MainWindow/ToolDialogs/SnapShotDisplayPicture.h"

namespace corvane::test {
namespace snapshot_explorer_test {

using CorvaGUIToolkit::CDialogScript;

class SnapShotExplorerTest : public ExplorerFixture
{
protected:
    CSnapShotExplorer& Browser()
    {
        if (!m_pBrowser) {
            m_pBrowser = std::make_unique<CSnapShotExplorer>(nullptr);
            m_pBrowser->show();
        }
        return *m_pBrowser;
    }


    CSnapShotDisplayPicture& Display() { return *static_cast<CSnapShotDisplayPicture*>(Browser().GetDisplayCtrl()); }

    std::unique_ptr<CSnapShotExplorer> m_pBrowser;
};

TEST_F(SnapShotExplorerTest, ASearchReachesOneMonthAtTheMost)
{
    AddPicture(1, "a.jpg", QDateTime(QDate(2024, 2, 10), QTime(12, 0)));
    const QDateTime start(QDate(2024, 1, 31), QTime(0, 0));
    const struct
    {
        const char* what;
        QDateTime start;
        QDateTime stop;
        QString notice;  // empty: the search runs
    } cases[] = {
        {"start and stop equal", start, start, ""},
        {"exactly one month", start, QDateTime(QDate(2024, 2, 29), QTime(0, 0)), ""},
        {"a second more", start, QDateTime(QDate(2024, 2, 29), QTime(0, 0, 1)),
         "Only support the snapshot query within one month period."},
        {"stop before start", start, start.addSecs(-1), "The start time should be earlier than  end time."},
    };
    for (const auto& c : cases) {
        CloseToolkitNotices();
        Dataloom::CInformationMgr().CloseAllNotices();
        CSnapShotExplorer browser(nullptr);
        browser.show();
        Choose(browser, 1);
        SetRange(browser, c.start, c.stop);
        Search(browser);
        EXPECT_EQ(ShownNotices(), c.notice.isEmpty() ? QStringList() : QStringList{c.notice}) << c.what;
        const bool found = c.stop >= QDateTime(QDate(2024, 2, 10), QTime(12, 0));
        EXPECT_EQ(browser.GetDisplayCtrl()->GetRecordCount(), c.notice.isEmpty() && found ? 1 : 0) << c.what;
    }
}

// A picture whose file is gone is not offered; a group shows its cameras'.
TEST_F(SnapShotExplorerTest, ASearchListsTheExistingPicturesOfTheCameraOrGroup)
{
    AddPicture(1, "one.jpg", Day());
    AddPicture(3, "three.jpg", Day().addSecs(60));
    AddPicture(2, "two.jpg", Day());
    AddPicture(1, "gone.jpg", Day().addSecs(120));
    QFile::remove(FolderPath("gone.jpg"));

    SearchCameraOne(Browser());
    EXPECT_EQ(Display().GetRecordCount(), 1);
    Choose(Browser(), 1, true);
    Search(Browser());
    ASSERT_EQ(Display().GetRecordCount(), 2) << "cameras 1 and 3 of group 1, the gone one left out";
    const QList<unsigned>& ids = Display().GetPicIDs();
    EXPECT_EQ(List(Browser()).GetPicLabel(ids[0])->toolTip(),
              "Name: one.jpg\nPath: " + FolderPath("one.jpg") + "\nSize(KB):4\nCreate Time: 2024-02-10 12:00:00");
    auto* pages = Browser().findChild<CorvaGUIToolkit::CPageInfo*>("pPageInfo");
    EXPECT_TRUE(pages->findChild<QLabel*>("m_pText")->isVisible());

    Choose(Browser(), 2, true);
    SetRange(Browser(), Day().addDays(1), Day().addDays(2));
    Search(Browser());
    EXPECT_EQ(Display().GetRecordCount(), 0);
    EXPECT_TRUE(List(Browser()).GetSelectedPics().isEmpty());
    EXPECT_FALSE(pages->findChild<QLabel*>("m_pText")->isVisible()) << "no result, no pages";
}

TEST_F(SnapShotExplorerTest, TheToolTipCountsAtLeastOneKilobyte)
{
    corvane::PictureFileStruct record;
    record.FileName = "n.jpg";
    record.FilePath = "/p/n.jpg";
    record.OccurTime = QDateTime(QDate(2024, 2, 1), QTime(8, 9, 10)).toSecsSinceEpoch();
    EXPECT_EQ(CSnapShotDisplayPicture::GetPicTooltip(record),
              "Name: n.jpg\nPath: /p/n.jpg\nSize(KB):1\nCreate Time: 2024-02-01 08:09:10");
}

// Removing takes the records out of the index and says so; the files stay,
// and the thumbnail after the last removed one is selected.
TEST_F(SnapShotExplorerTest, RemovingKeepsTheFilesAndSelectsTheNext)
{
    for (int i = 0; i < 4; ++i)
        AddPicture(1, QString("p%1.jpg").arg(i), Day().addSecs(i));
    SearchCameraOne(Browser());
    const QList<unsigned> ids = Display().GetPicIDs();
    ASSERT_EQ(ids.size(), 4);
    QString question;
    CDialogScript::Push({"CorvaGUIToolkit::CWarningDlg", 1, [&question](CorvaGUIToolkit::CBaseDialog& box) {
                             question = static_cast<CorvaGUIToolkit::CWarningDlg&>(box).GetText();
                         }});
    Select(Browser(), {0, 1});
    Press(Browser(), "m_pBtnRemove");
    EXPECT_EQ(question, "Are you sure you want to remove the selected files from the list? The files stay on the disk.");
    EXPECT_TRUE(QFile::exists(FolderPath("p0.jpg")));
    EXPECT_TRUE(QFile::exists(FolderPath("p1.jpg")));
    EXPECT_EQ(Display().GetPicIDs(), (QList<unsigned>{ids[2], ids[3]}));
    EXPECT_EQ(List(Browser()).GetSelectedPics(), QList<unsigned>{ids[2]});

    CDialogScript::Push(1, "CorvaGUIToolkit::CWarningDlg");
    Select(Browser(), {1});
    Press(Browser(), "m_pBtnRemove");
    EXPECT_EQ(List(Browser()).GetSelectedPics(), QList<unsigned>{ids[2]}) << "the last removed: the first left";

    Search(Browser());
    EXPECT_EQ(Display().GetRecordCount(), 1) << "the records are gone";
}

// A record the store keeps keeps its thumbnail; the others go.
TEST_F(SnapShotExplorerTest, ARecordTheStoreKeepsStaysListed)
{
    AddPicture(1, "kept.jpg", Day());
    const unsigned removable = AddPicture(1, "removed.jpg", Day().addSecs(1));
    ASSERT_TRUE(Foundry::CSingleton<CLocalDBConn>::Instance()->Execute(
        "CREATE TRIGGER KeepOne BEFORE DELETE ON PictureFile WHEN OLD.ID <> " + std::to_string(removable) +
        " BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    SearchCameraOne(Browser());
    const QList<unsigned> ids = Display().GetPicIDs();
    CDialogScript::Push(1, "CorvaGUIToolkit::CWarningDlg");
    Select(Browser(), {0, 1});
    EXPECT_FALSE(Display().RemovePicture());
    EXPECT_EQ(Display().GetPicIDs(), QList<unsigned>{ids[0]});
}

// The mail takes 5 MiB at the most: two pictures of a camera of their own each time.
TEST_F(SnapShotExplorerTest, MailTakesFiveMebibytesAtTheMost)
{
    const struct
    {
        const char* what;
        unsigned camera;
        qint64 bytes;
        bool goesAhead;
    } cases[] = {{"exactly 5,242,880 bytes", 1, 5242880, true}, {"one byte more", 2, 5242881, false}};
    for (const auto& c : cases) {
        CDialogScript::Clear();
        Dataloom::CInformationMgr().CloseAllNotices();
        AddPicture(c.camera, QString("a%1.jpg").arg(c.camera), Day(), c.bytes / 2);
        AddPicture(c.camera, QString("b%1.jpg").arg(c.camera), Day().addSecs(1), c.bytes - c.bytes / 2);
        Choose(Browser(), c.camera);
        SetFebruary(Browser());
        Search(Browser());
        ASSERT_EQ(Display().GetRecordCount(), 2) << c.what;
        Select(Browser(), {0, 1});
        // The mail configuration is empty: the question is declined.
        CDialogScript::Push(0, "CorvaGUIToolkit::CWarningDlg");
        Press(Browser(), "m_pBtnSendEmail");
        if (c.goesAhead) {
            EXPECT_EQ(ShownDialogs(), QStringList{"CorvaGUIToolkit::CWarningDlg:Email configuration"}) << c.what;
            EXPECT_TRUE(ShownNotices().isEmpty()) << c.what;
        } else {
            EXPECT_TRUE(ShownDialogs().isEmpty()) << c.what;
            EXPECT_EQ(ShownNotices(), QStringList{"The size of file(s) should be less than 5M."}) << c.what;
        }
    }
}

// Save-as, removal, mail and print ask the backup right on every selected
// camera; a refusal does nothing else (print still opens, without the picture).
TEST_F(SnapShotExplorerTest, EveryOperationAsksTheBackupRight)
{
    AddPicture(1, "p.jpg", Day());
    ASSERT_TRUE(Login("guard"));
    SearchCameraOne(Browser());
    ASSERT_EQ(Display().GetRecordCount(), 1);
    const struct
    {
        const char* what;
        std::function<void()> run;
        QStringList dialogs;
    } operations[] = {
        {"save as", [this] { Display().SaveAs(); }, {}},
        {"remove", [this] { Display().RemovePicture(); }, {}},
        {"mail", [this] { Display().SendEmailWithFile(); }, {}},
        {"print", [this] { Display().OnPrint(); }, {"CMutiPrintDialog"}},
    };
    for (const auto& operation : operations) {
        CDialogScript::Clear();
        CDialogScript::Push(0, "CMutiPrintDialog");
        Dataloom::CInformationMgr().CloseAllNotices();
        Select(Browser(), {0});
        operation.run();
        QStringList dialogs;
        for (const CDialogScript::Shown& shown : CDialogScript::Journal())
            dialogs << shown.ClassName;
        EXPECT_EQ(dialogs, operation.dialogs) << operation.what;
        EXPECT_EQ(ShownNotices(), QStringList{"You have no permission for this operation on Camera 1."})
            << operation.what;
    }
    Search(Browser());
    EXPECT_EQ(Display().GetRecordCount(), 1) << "nothing was removed";
}

// The client's controller gone (its end released it): mailing and printing
// the selected picture make none; the mail does nothing, the print shows
// no picture, as without the right.
TEST_F(SnapShotExplorerTest, WithoutTheClientControllerMailAndPrintMakeNone)
{
    AddPicture(1, "p.jpg", Day());
    SearchCameraOne(Browser());
    ASSERT_EQ(Display().GetRecordCount(), 1);
    Select(Browser(), {0});
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    CDialogScript::Clear();
    CDialogScript::Push(0, "CMutiPrintDialog");
    Press(Browser(), "m_pBtnSendEmail");
    Display().OnPrint();
    EXPECT_EQ(CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance(), nullptr);
    EXPECT_EQ(ShownDialogs(), QStringList{"CMutiPrintDialog:Print Capture"});
    EXPECT_TRUE(ShownNotices().isEmpty());
}

TEST_F(SnapShotExplorerTest, ADoubleClickShowsThePictureInOneViewer)
{
    AddPicture(1, "first.jpg", Day());
    AddPicture(1, "second.jpg", Day().addSecs(1));
    SearchCameraOne(Browser());
    const QList<unsigned> ids = Display().GetPicIDs();
    QTest::mouseDClick(List(Browser()).GetPicLabel(ids[0]), Qt::LeftButton);
    CorvaGUIToolkit::CSnapShotDialog* viewer = Display().GetViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->GetSnapFile(), FolderPath("first.jpg"));
    QTest::mouseDClick(List(Browser()).GetPicLabel(ids[1]), Qt::LeftButton);
    EXPECT_EQ(Display().GetViewer(), viewer) << "reused";
    EXPECT_EQ(viewer->GetSnapFile(), FolderPath("second.jpg"));
    const std::vector<OperationLogStruct> logs = OperationLogs();
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(), [](const OperationLogStruct& log) { return log.LogType == 900; }),
              2);

    QFile::remove(FolderPath("first.jpg"));
    QTest::mouseDClick(List(Browser()).GetPicLabel(ids[0]), Qt::LeftButton);
    EXPECT_EQ(ShownNotices(), QStringList{"Snapshot File does not exist."});
}

// A click with Control alone adds to the selection; any other click selects
// the clicked picture only.
TEST_F(SnapShotExplorerTest, ControlClicksAddToTheSelection)
{
    for (int i = 0; i < 3; ++i)
        AddPicture(1, QString("p%1.jpg").arg(i), Day().addSecs(i));
    SearchCameraOne(Browser());
    const QList<unsigned> ids = Display().GetPicIDs();
    const struct
    {
        const char* what;
        Qt::KeyboardModifiers modifiers;
        QList<unsigned> selected;
    } cases[] = {
        {"a plain click", Qt::NoModifier, {ids[2]}},
        {"Control", Qt::ControlModifier, {ids[0], ids[2]}},
        {"Control and Shift", Qt::ControlModifier | Qt::ShiftModifier, {ids[2]}},
    };
    for (const auto& c : cases) {
        Select(Browser(), {0});
        QTest::mouseClick(List(Browser()).GetPicLabel(ids[2]), Qt::LeftButton, c.modifiers);
        EXPECT_EQ(List(Browser()).GetSelectedPics(), c.selected) << c.what;
    }
}

TEST_F(SnapShotExplorerTest, TheFormShowsNoPrintButton)
{
    EXPECT_EQ(Browser().GetTitle(), "Browse Snapshot Files");
    EXPECT_FALSE(Browser().findChild<QPushButton*>("m_pPrintBtn")->isVisible());
    EXPECT_EQ(Browser().findChild<QLabel*>("m_plabelName")->text(), "Local Snapshot Files");
    EXPECT_EQ(Browser().findChild<QDateTimeEdit*>("m_pEditStopDateTime")->dateTime(),
              QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    for (const char* name : {"m_pBtnRemove", "m_pBtnSendEmail", "m_pBtnSave", "m_pSearchBtn"})
        EXPECT_FALSE(Browser().findChild<QPushButton*>(name)->icon().isNull()) << name;
}

// A group's pictures of a day, two chosen, and one opened in the viewer.
TEST_F(SnapShotExplorerTest, TheBrowserAsTheOperatorSeesIt)
{
    for (int i = 0; i < 14; ++i)
        AddPicture(i % 2 ? 3 : 1, QString("cam%1_20240210_12%2.jpg").arg(i % 2 ? 3 : 1).arg(i, 2, 10, QChar('0')),
                   Day().addSecs(60 * i), 0, 18 + i);
    Browser().resize(1180, 720);
    Choose(Browser(), 1, true);
    SetFebruary(Browser());
    Search(Browser());
    ASSERT_EQ(Display().GetRecordCount(), 14);
    Select(Browser(), {1, 2});
    EXPECT_EQ(List(Browser()).GetSelectedPics().size(), 2);
    Screenshot(QStringLiteral("snapshot-browser"), &Browser());
    QTest::mouseDClick(List(Browser()).GetPicLabel(Display().GetPicIDs()[2]), Qt::LeftButton);
    ASSERT_NE(Display().GetViewer(), nullptr);
    Screenshot(QStringLiteral("snapshot-view"), Display().GetViewer());
}

}  // namespace snapshot_explorer_test
}  // namespace corvane::test
