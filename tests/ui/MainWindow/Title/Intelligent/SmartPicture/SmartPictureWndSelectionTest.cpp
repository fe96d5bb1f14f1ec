// The result list once filled: the Export count and Select All, cells that
// follow the page's size without losing their IDs, ticks, selection or tips,
// the enlarged detail area and clip window, the clearing when the searched
// camera leaves the site, the reset, and the grey bands of a picture.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <set>

#include "CorvaGUIToolkit/PicLabelList.h"
#include "SmartPictureWndChoiceTestAccess.h"
#include "SmartPictureWndSiteFixture.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"

namespace corvane::test {
namespace smart_picture_wnd_selection_test {

using Access = Corvane::SmartPictureWndChoiceTestAccess;
using CorvaGUIToolkit::CPicLabelList;

class SmartPictureWndSelectionTest : public SmartPictureWndSiteFixture
{
protected:
    // A vehicle page showing the first 25 of 30 pictures of P1.
    void ShowVehicleResults()
    {
        Page(Corvane::SmartPictureVehicle);
        CheckCameras({{"Picture Recorder", "P1"}});
        SetSeconds(30);
        Search();
        ASSERT_TRUE(WaitFor([this] { return Cells().size() == 25; }));
    }

    CPicLabelList* List() { return Child<CPicLabelList>("m_pFrame_PictureResult"); }
    QPushButton* Button(const char* name) { return Child<QPushButton>(name); }

    // The frame and the clip window put their buttons on the widget that
    // holds them, so that they sit over their edges.
    static QPushButton* MaxButton(QWidget* owner)
    {
        return owner->parentWidget()->findChild<QPushButton*>(QStringLiteral("m_pBtnMax"), Qt::FindDirectChildrenOnly);
    }

    std::set<unsigned int> Checked() const
    {
        const QList<unsigned int> ids =
            m_page->findChild<CPicLabelList*>(QStringLiteral("m_pFrame_PictureResult"))->GetCheckedPics(nullptr);
        return std::set<unsigned int>(ids.begin(), ids.end());
    }
};

TEST_F(SmartPictureWndSelectionTest, ExportCountsTheTicksAndSelectAllToggles)
{
    ShowVehicleResults();
    CPicLabelList* list = List();
    QPushButton* exportButton = Button("m_pBtn_Export");
    EXPECT_FALSE(exportButton->isEnabled()) << "set by the page fill";
    EXPECT_EQ(exportButton->text(), QStringLiteral("Export"));

    list->SetCheckBoxVisible(true);
    const QList<unsigned int> ids = Access(*m_page).ResultIds();
    for (int i : {1, 4, 7})
        list->SetPicChecked(ids.at(i), true);
    EXPECT_TRUE(exportButton->isEnabled());
    EXPECT_EQ(exportButton->text(), QStringLiteral("Export(3)"));

    // Some unchecked: all get checked.
    QPushButton* selectAll = Button("m_pBtn_SelectAll");
    selectAll->click();
    EXPECT_EQ(list->GetCheckedPicCount(), 25);
    EXPECT_EQ(selectAll->text(), QStringLiteral("Deselect All"));
    EXPECT_EQ(exportButton->text(), QStringLiteral("Export(25)"));
    selectAll->click();
    EXPECT_EQ(list->GetCheckedPicCount(), 0);
    EXPECT_EQ(selectAll->text(), QStringLiteral("Select All"));
    EXPECT_FALSE(exportButton->isEnabled());
    EXPECT_EQ(exportButton->text(), QStringLiteral("Export"));
}

TEST_F(SmartPictureWndSelectionTest, ResizingKeepsIdsTicksSelectionTipsAndRecords)
{
    ShowVehicleResults();
    Access access(*m_page);
    CPicLabelList* list = List();
    const QList<unsigned int> ids = access.ResultIds();
    access.SetSelectMode(true);
    list->SetCheckBoxVisible(true);
    list->SetPicChecked(ids.at(2), true);
    list->SetPicChecked(ids.at(9), true);
    access.SetSelected(static_cast<int>(ids.at(5)));
    QStringList tips;
    for (int i = 0; i < ids.size(); ++i)
        tips << QStringLiteral("tip %1").arg(i);
    list->SetLabelTips(tips);
    const std::vector<std::int64_t> numbers = ShownSlots();
    const QSize before = Cells().front()->size();

    m_page->resize(1600, 1000);
    m_page->show();
    ASSERT_TRUE(WaitFor([this, before] { return Cells().size() == 25 && Cells().front()->size() != before; }));

    EXPECT_EQ(access.ResultIds(), ids);
    EXPECT_EQ(Checked(), (std::set<unsigned int>{ids.at(2), ids.at(9)}));
    EXPECT_EQ(list->GetSelectedPics(), QList<unsigned int>{ids.at(5)});
    EXPECT_EQ(list->GetPicLabel(ids.at(3))->toolTip(), QStringLiteral("tip 3"));
    EXPECT_EQ(access.RecordCount(), 25);
    EXPECT_EQ(ShownSlots(), numbers);

    // Out of select mode the boxes go and the ticks with them.
    access.SetSelectMode(false);
    m_page->resize(1300, 800);
    EXPECT_TRUE(Checked().empty());
    EXPECT_EQ(list->GetSelectedPics(), QList<unsigned int>{ids.at(5)});
}

TEST_F(SmartPictureWndSelectionTest, MaximiseButtonsEnlargeAndRestore)
{
    Page(Corvane::SmartPictureFace);
    m_page->show();
    auto* frame = Child<Corvane::CBigPictureFrame>("m_pFrameBigPicture");
    auto* clip = Child<CSmartPicturePlayWnd>("m_pFrame_BigPicture");
    QWidget* results = Child("widget_2");
    QWidget* details = Child("widget_3");
    ASSERT_NE(MaxButton(frame), nullptr);
    ASSERT_NE(MaxButton(clip), nullptr);

    MaxButton(frame)->click();
    EXPECT_TRUE(results->isHidden());
    EXPECT_TRUE(clip->isHidden());
    EXPECT_EQ(MaxButton(frame)->toolTip(), QStringLiteral("Restore"));
    EXPECT_TRUE(MaxButton(frame)->styleSheet().contains(QLatin1String("recovery")));
    MaxButton(frame)->click();
    EXPECT_FALSE(results->isHidden());
    EXPECT_FALSE(clip->isHidden());
    EXPECT_EQ(MaxButton(frame)->toolTip(), QStringLiteral("Enlarge"));

    MaxButton(clip)->click();
    EXPECT_TRUE(results->isHidden());
    EXPECT_TRUE(details->isHidden());
    EXPECT_FALSE(clip->isHidden());
    EXPECT_EQ(MaxButton(clip)->toolTip(), QStringLiteral("Restore"));
    MaxButton(clip)->click();
    EXPECT_FALSE(results->isHidden());
    EXPECT_FALSE(details->isHidden());
    EXPECT_EQ(MaxButton(clip)->toolTip(), QStringLiteral("Enlarge"));
}

TEST_F(SmartPictureWndSelectionTest, AnEnlargedComparisonPairFillsTheRightPart)
{
    Page(Corvane::SmartPictureFace);
    m_page->show();
    Access access(*m_page);
    QPixmap capture(320, 240);
    capture.fill(QColor(200, 60, 60));
    QPixmap library(160, 200);
    library.fill(QColor(60, 60, 200));
    auto* frame = Child<Corvane::CBigPictureFrame>("m_pFrameBigPicture");
    QWidget* right = Child("widget_4");
    ASSERT_NE(MaxButton(frame), nullptr);

    access.SetFaceSearchType(2);
    access.SetDetailPictures(capture, library);
    MaxButton(frame)->click();
    const QSize half(right->width() / 2, right->height() - Child("label_10")->height());
    int pairs = 0;
    for (const QLabel* label : frame->findChildren<QLabel*>()) {
        const QPixmap shown = label->pixmap(Qt::ReturnByValue);
        if (!shown.isNull()) {
            EXPECT_EQ(shown.size(), half);
            ++pairs;
        }
    }
    EXPECT_EQ(pairs, 2);
    // The detail area takes the whole right part once laid out again.
    Settle();
    EXPECT_GT(Child("widget_3")->width(), right->width() * 9 / 10);
    MaxButton(frame)->click();
    EXPECT_TRUE(access.HasSecondPicture()) << "a comparison pair keeps its second picture";

    // Any other search drops the second picture at the first maximise.
    access.SetFaceSearchType(0);
    MaxButton(frame)->click();
    EXPECT_FALSE(access.HasSecondPicture());
    MaxButton(frame)->click();
}

TEST_F(SmartPictureWndSelectionTest, RemovingTheSearchedCameraClearsTheResults)
{
    ShowVehicleResults();
    Access access(*m_page);

    // Another camera going changes nothing.
    ASSERT_TRUE(Tree().DeleteCamera(CameraID("P2_Picture Recorder")));
    Deliver();
    EXPECT_EQ(Cells().size(), 25u);
    ASSERT_NE(access.CurrentCamera(), nullptr);

    ASSERT_TRUE(Tree().DeleteCamera(CameraID("P1_Picture Recorder")));
    Deliver();
    EXPECT_TRUE(Cells().empty());
    EXPECT_EQ(access.CurrentCamera(), nullptr);
    EXPECT_TRUE(access.SearchCameras().empty());
    EXPECT_FALSE(Button("m_pBtn_PicExport")->isEnabled());
    // The pager no longer leads to the removed camera's pages.
    NextPage();
    EXPECT_TRUE(Cells().empty());
    // Nor does a resize bring the cells back.
    m_page->resize(1400, 900);
    EXPECT_TRUE(Cells().empty());
}

TEST_F(SmartPictureWndSelectionTest, AGroupGoingWithTheSearchedCamerasClearsTheResults)
{
    Page(Corvane::SmartPictureHuman);
    SetCapability(kPictureGUID, "IntelliCap", {"isSupportHumanMultiChannel"});
    Child<QAbstractButton>("m_pCheckBoxByPicture")->setChecked(false);
    CheckCameras({{"Picture Recorder", "P1"}, {"Picture Recorder", "P2"}});
    SetSeconds(60);
    Search();
    ASSERT_TRUE(WaitFor([this] { return !Cells().empty(); }));
    Access access(*m_page);
    ASSERT_EQ(access.SearchCameras().size(), 2u);

    ASSERT_TRUE(Tree().DeleteGroup(GroupID("Picture Recorder")));
    Deliver();
    EXPECT_TRUE(Cells().empty());
    EXPECT_EQ(access.CurrentCamera(), nullptr);
    EXPECT_TRUE(access.SearchCameras().empty());
}

// The neighbour page a removed camera's search is still fetching is dropped
// when it comes: it neither fills the cache nor shows anything.
TEST_F(SmartPictureWndSelectionTest, ANeighbourFetchUnderWayWhenTheCameraGoesIsDropped)
{
    Page(Corvane::SmartPictureHuman);
    SetCapability(kPictureGUID, "IntelliCap", {"isSupportHumanMultiChannel"});
    Child<QAbstractButton>("m_pCheckBoxByPicture")->setChecked(false);
    CheckCameras({{"Picture Recorder", "P1"}, {"Picture Recorder", "P2"}});
    SetSeconds(200);
    Search();
    ASSERT_TRUE(WaitFor([this] { return Cells().size() == 25; }));
    Access access(*m_page);
    HoldCalls("Rewindcore.SearchHumanImages.Answer");
    NextPage();
    ASSERT_TRUE(WaitFor([this] { return Gate().Held() >= 1; })) << "the thread fetches page 3";
    ASSERT_TRUE(m_page->GetSearchThread().isRunning());
    ASSERT_EQ(access.NextHumanCount(), 0u);

    ASSERT_TRUE(Tree().DeleteGroup(GroupID("Picture Recorder")));
    Deliver();
    EXPECT_TRUE(Cells().empty());
    OpenGate();
    ASSERT_TRUE(WaitFor([this] { return !m_page->GetSearchThread().isRunning(); }));
    Settle();
    EXPECT_EQ(access.NextHumanCount(), 0u);
    EXPECT_TRUE(Cells().empty());
}

TEST_F(SmartPictureWndSelectionTest, ResetEmptiesTheResultsForGood)
{
    ShowVehicleResults();
    Child<QLineEdit>("m_pLineEdit_Plate")->setText(QStringLiteral("AB123"));
    Child<QLineEdit>("m_pLineEdit_PicSimilarity")->setText(QStringLiteral("75"));
    m_page->ReInitControls();
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(Child<QLineEdit>("m_pLineEdit_Plate")->text().isEmpty());
    EXPECT_EQ(Child<QLineEdit>("m_pLineEdit_PicSimilarity")->text(), QStringLiteral("40"));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(Child<QDateTimeEdit>("m_pStartTime")->dateTime(), QDateTime(today, QTime(0, 0, 0)));
    EXPECT_EQ(Child<QDateTimeEdit>("m_pEndTime")->dateTime(), QDateTime(today, QTime(23, 59, 59)));
    m_page->resize(1400, 900);
    m_page->show();
    EXPECT_TRUE(Cells().empty()) << "a resize after the reset brings nothing back";
}

TEST(SmartPictureWndBackgroundTest, GreyBandsFrameThePictureRowsUnchanged)
{
    QImage picture(100, 50, QImage::Format_ARGB32);
    picture.fill(QColor(10, 200, 30));
    picture.setPixel(99, 49, qRgb(1, 2, 3));
    // Another format is taken as its colours, not as its bytes.
    for (const QImage& source : {picture, picture.convertToFormat(QImage::Format_RGB888)}) {
        const QImage framed = Corvane::CSmartPictureWnd::GetImageWithBackground(source, 10, 20);
        ASSERT_EQ(framed.size(), QSize(100, 80));
        EXPECT_EQ(framed.format(), QImage::Format_RGB32);
        for (int y : {0, 9, 60, 79})
            EXPECT_EQ(framed.pixel(50, y), qRgb(57, 57, 57)) << y;
        EXPECT_EQ(framed.pixel(0, 10), qRgb(10, 200, 30));
        EXPECT_EQ(framed.pixel(99, 59), qRgb(1, 2, 3));
    }
    EXPECT_EQ(Corvane::CSmartPictureWnd::GetImageWithBackground(picture, -5, 0).size(), QSize(100, 50));
}

}  // namespace smart_picture_wnd_selection_test
}  // namespace corvane::test
