// The clip browser: clips are listed whether their files are there or not,
// shown by the picture beside them, and played in one player window.
#include "ui/MainWindow/ToolDialogs/VedioExplorer.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "CorvaGUIToolkit/PicLabelWidget.h"
#include "support/Screenshot.h"
#include "tests/ui/MainWindow/ToolDialogs/ExplorerFixture.h"
#include "ui/MainWindow/ToolDialogs/BasePlayWnd.h"
#include "ui/MainWindow/ToolDialogs/VedioDisplay.h"

namespace corvane::test {
namespace vedio_explorer_test {

using CorvaGUIToolkit::CDialogScript;

class VedioExplorerTest : public ExplorerFixture
{
protected:
    void SetUp() override
    {
        ExplorerFixture::SetUp();
        m_pBrowser = std::make_unique<CVedioExplorer>(nullptr);
        m_pBrowser->show();
    }

    void TearDown() override
    {
        m_pBrowser.reset();
        ExplorerFixture::TearDown();
    }


    CVedioDisplay& Display() { return *static_cast<CVedioDisplay*>(Browser().GetDisplayCtrl()); }

    std::unique_ptr<CVedioExplorer> m_pBrowser;
    // Made once the cameras are there.
    CVedioExplorer& Browser() { return *m_pBrowser; }
};

TEST_F(VedioExplorerTest, TheToolTipGivesMegabytesWithTwoDecimals)
{
    const struct
    {
        const char* what;
        unsigned kilobytes;
        const char* size;
    } cases[] = {{"empty", 0, "0.01"}, {"one and a half", 1536, "1.50"}, {"tiny", 5, "0.01"}};
    for (const auto& c : cases) {
        corvane::VideoFileStruct record;
        record.FileName = "c.mp4";
        record.FilePath = "/v/c.mp4";
        record.FileSize = c.kilobytes;
        record.OccurTime = QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6)).toSecsSinceEpoch();
        EXPECT_EQ(CVedioDisplay::GetPicTooltip(record),
                  QString("Name: c.mp4\nPath: /v/c.mp4\nSize(MB):%1\nCreate Time: 2024-02-03 04:05:06").arg(c.size))
            << c.what;
    }
}

TEST_F(VedioExplorerTest, AClipWhoseFileIsGoneIsStillListed)
{
    AddClip(1, "here", Day());
    AddClip(1, "gone", Day().addSecs(1));
    QFile::remove(FolderPath("gone.mp4"));
    QFile::remove(FolderPath("gone.jpg"));
    SearchCameraOne(Browser());
    EXPECT_EQ(Browser().GetTitle(), "Browse Clip Files");
    EXPECT_EQ(Browser().findChild<QLabel*>("m_plabelName")->text(), "Local Clip Files");
    EXPECT_FALSE(Browser().findChild<QPushButton*>("m_pPrintBtn")->isVisible());
    ASSERT_EQ(Display().GetRecordCount(), 2);
    auto* gone = qobject_cast<CorvaGUIToolkit::CPicLabel*>(List(Browser()).GetPicLabel(Display().GetPicIDs()[1]));
    ASSERT_NE(gone, nullptr);
    EXPECT_TRUE(gone->GetPicLabelWidget()->pixmap(Qt::ReturnByValue).isNull()) << "no thumbnail to show";
}

TEST_F(VedioExplorerTest, ADoubleClickPlaysTheClipInOnePlayer)
{
    AddClip(1, "first", Day());
    const unsigned second = AddClip(1, "second", Day().addSecs(1));
    SearchCameraOne(Browser());
    const QList<unsigned> ids = Display().GetPicIDs();
    ASSERT_EQ(ids.size(), 2);
    QTest::mouseDClick(List(Browser()).GetPicLabel(ids[0]), Qt::LeftButton);
    CBasePlayWnd* player = Display().GetPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isVisible());
    EXPECT_EQ(player->GetPlayFileName(), FolderPath("first.mp4").toStdString());
    EXPECT_EQ(player->m_iCameraID, 1) << "the clip's camera, for the player's log entries";
    EXPECT_FALSE(player->CanOpenFile());
    QTest::mouseDClick(List(Browser()).GetPicLabel(ids[1]), Qt::LeftButton);
    EXPECT_EQ(Display().GetPlayer(), player) << "reused";
    EXPECT_EQ(player->GetPlayFileName(), FolderPath("second.mp4").toStdString());

    Files()->RemoveVideoFile(second);
    QTest::mouseDClick(List(Browser()).GetPicLabel(ids[1]), Qt::LeftButton);
    EXPECT_EQ(ShownNotices(), QStringList{FolderPath("second.mp4") + " is not exist."});
    delete player;
}

TEST_F(VedioExplorerTest, RemovingKeepsTheClipAndItsPicture)
{
    AddClip(1, "clip", Day());
    SearchCameraOne(Browser());
    CDialogScript::Push(1, "CorvaGUIToolkit::CWarningDlg");
    Select(Browser(), {0});
    Press(Browser(), "m_pBtnRemove");
    EXPECT_TRUE(Display().GetPicIDs().isEmpty());
    EXPECT_TRUE(QFile::exists(FolderPath("clip.mp4")));
    EXPECT_TRUE(QFile::exists(FolderPath("clip.jpg")));
    Search(Browser());
    EXPECT_EQ(Display().GetRecordCount(), 0);
}

// The mail button needs the "Send Email" right before the display is asked.
TEST_F(VedioExplorerTest, MailWithoutTheRightDoesNothing)
{
    AddClip(1, "clip", Day());
    SearchCameraOne(Browser());
    Select(Browser(), {0});
    ASSERT_TRUE(Login("guard"));
    Press(Browser(), "m_pBtnSendEmail");
    EXPECT_TRUE(CDialogScript::Journal().empty());
    EXPECT_EQ(ShownNotices(), QStringList{"You have no permission for this operation."});
    EXPECT_EQ(List(Browser()).GetSelectedPics().size(), 1) << "the display was not asked";
}

// A camera's clips of a day, one chosen.
TEST_F(VedioExplorerTest, TheBrowserAsTheOperatorSeesIt)
{
    for (int i = 0; i < 8; ++i)
        AddClip(1, QString("cam1_20240210_1%1").arg(i), Day().addSecs(600 * i), 1024 * (i + 1));
    Browser().resize(1180, 720);
    SearchCameraOne(Browser());
    ASSERT_EQ(Display().GetRecordCount(), 8);
    Select(Browser(), {3});
    Screenshot(QStringLiteral("clip-browser"), &Browser());
    EXPECT_EQ(List(Browser()).GetSelectedPics().size(), 1);
}

}  // namespace vedio_explorer_test
}  // namespace corvane::test
