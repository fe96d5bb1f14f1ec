#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineDetectionDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "SimulatedSite/Site.h"
#include "support/ClientLook.h"
#include "support/CutTexts.h"
#include "support/FileSizeLimit.h"
#include "support/HeldSiteCall.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportCameraTreeFixture.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportPageFixture.h"
#include "ui/MainWindow/Title/Intelligent/Chart/LineChartData.h"
#include "ui/MainWindow/Title/Intelligent/Chart/WaitInLineChartWidget.h"
#include "ui/MainWindow/Title/Intelligent/Chart/WaitInLineDetectionLineChart.h"

namespace Corvane {
namespace wait_in_line_dlg_test {

using corvane::test::ShownNotices;

constexpr char kCapable[] =
    "<WaitInLineDataSearchCap><isSupportCountingSearch>true</isSupportCountingSearch>"
    "<isSupportTimeSearch>true</isSupportTimeSearch></WaitInLineDataSearchCap>";
constexpr char kCountingOnly[] =
    "<WaitInLineDataSearchCap><isSupportCountingSearch>true</isSupportCountingSearch></WaitInLineDataSearchCap>";
constexpr char kStatistics[] = "<QueueStatistics><Region><id>1</id><peak>10</peak></Region>"
                               "<Region><id>2</id><peak>12</peak></Region>"
                               "<Region><id>3</id><peak>14</peak></Region></QueueStatistics>";

// The page over the report site's "Lobby Recorder": Door keeps queue
// statistics of both kinds, Desk offers queuing-up time only.
class WaitInLineDetectionDlgTest : public corvane::test::CReportPageTest<CWaitInLineDetectionDlg>
{
protected:
    void SetUp() override
    {
        corvane::test::CReportPageTest<CWaitInLineDetectionDlg>::SetUp();
        m_login = SiteLogIn("REC-1");
        ASSERT_GE(m_login, 0);
        ASSERT_TRUE(Site().SetCapability(m_login, "WaitInLineDataSearchCap:1", kCapable));
        ASSERT_TRUE(Site().SetCapability(m_login, "QueueStatistics:1", kStatistics));
        ASSERT_TRUE(Site().SetCapability(m_login, "WaitInLineDataSearchCap:2", kCountingOnly));
        ASSERT_TRUE(Site().SetCapability(m_login, "QueueStatistics:2", kStatistics));
    }

    std::unique_ptr<CWaitInLineDetectionDlg> MakePage() override
    {
        return std::make_unique<CWaitInLineDetectionDlg>(nullptr);
    }
    void ReleaseManager() override {}

    // Checks the regions (1 to 3) of the camera, as clicks on their boxes would.
    void CheckRegions(const std::string& camera, std::initializer_list<int> regions)
    {
        for (int region : regions) {
            const QModelIndex index = RegionIndex(camera, region);
            ASSERT_TRUE(index.isValid()) << camera;
            Find<QTreeView>("pCameraTreeView")->model()->setData(index, int(Qt::Checked), Qt::CheckStateRole);
        }
    }
    QModelIndex RegionIndex(const std::string& camera, int region) const
    {
        QAbstractItemModel* model = Find<QTreeView>("pCameraTreeView")->model();
        const unsigned int id = CameraID(camera + "_Lobby Recorder");
        for (int g = 0; g < model->rowCount(); ++g) {
            const QModelIndex group = model->index(g, 0);
            for (int row = 0; row < model->rowCount(group); ++row) {
                const QModelIndex index = model->index(row, 0, group);
                if (index.data(CorvaGUIToolkit::CameraIDRole).toUInt() == id)
                    return model->index(region - 1, 0, index);
            }
        }
        return {};
    }
    void Search() { QTest::mouseClick(Find<QPushButton>("m_pBtnSearch"), Qt::LeftButton); }
    void ClickTab(const char* name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }
    void ChooseMultiLevel() { QTest::mouseClick(Find<QRadioButton>("radioBtnRank"), Qt::LeftButton); }
    void SetLevel(const char* input, const QString& text) { Find<QLineEdit>(input)->setText(text); }

    const CWaitInLineChartWidget& SingleChart() const
    {
        return *Find<CWaitInLineChartWidget>("widgetSingleChart");
    }
    static const Ravador::CLineChartData& Lines(const CWaitInLineChartWidget& chart)
    {
        return static_cast<const Ravador::CLineChartData&>(chart.Chart()->ChartData());
    }
    QList<CWaitInLineChartWidget*> ScrollCharts() const
    {
        return Find<QWidget>("scrollChartContents")->findChildren<CWaitInLineChartWidget*>();
    }

    // Export, the save dialog answered with path (a file there is replaced,
    // as the operator confirms); gives the file name the dialog proposed.
    QString ExportAs(const QString& path)
    {
        Dataloom::CInformationMgr().CloseAllNotices();
        QString proposed;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            QTimer::singleShot(0, [] {
                if (auto* replace = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    replace->button(QMessageBox::Yes)->click();
            });
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(Find<QToolButton>("m_pBtnExport"), Qt::LeftButton);
        return proposed;
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int m_login = -1;
};

TEST_F(WaitInLineDetectionDlgTest, OpensOnQueuingUpTimeByRegionWithItsLevelDefaults)
{
    EXPECT_TRUE(Find<QPushButton>("m_pBtnCountingType")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>("radioBtnRegion")->isChecked());
    EXPECT_EQ(Find<QLabel>("labelRankName")->text(), QStringLiteral("Waiting Time    (s)"));
    EXPECT_EQ(Find<QLineEdit>("lineEditLessThan")->text(), QStringLiteral("300"));
    EXPECT_EQ(Find<QLineEdit>("lineEditMoreThan")->text(), QStringLiteral("600"));
    EXPECT_FALSE(Find<QCheckBox>("checkNormal")->isVisible());
    EXPECT_TRUE(Find<QRadioButton>("radioBtnNormal")->isVisible());
    EXPECT_EQ(Find<QCheckBox>("checkExp")->text(), QStringLiteral("Level 3"));

    ChooseMultiLevel();
    ClickTab("m_pBtnTimeType");
    EXPECT_EQ(Find<QLabel>("labelRankName")->text(), QStringLiteral("Queue Length    (persons)"));
    EXPECT_EQ(Find<QLineEdit>("lineEditLeft")->text(), QStringLiteral("5"));
    EXPECT_EQ(Find<QLineEdit>("lineEditRight")->text(), QStringLiteral("10"));
    EXPECT_TRUE(Find<QCheckBox>("checkNormal")->isVisible()) << "the comparison is kept";

    Choose("m_pComboReportType", 2);
    EXPECT_EQ(Find<QDateTimeEdit>("m_pDateTimeBeginOne")->displayFormat(), QStringLiteral("yyyy-MM"));
}

// In the client's look at the first-start window size the two tabs stand
// side by side, neither covering the other, each holding its text whole.
TEST_F(WaitInLineDetectionDlgTest, TheTabsHoldTheirTextsWholeSideBySide)
{
    const corvane::test::ClientLook look;
    CWaitInLineDetectionDlg page(nullptr);
    page.resize(1024, 660);
    page.show();
    Settle();
    const auto* time = page.findChild<QPushButton*>("m_pBtnCountingType");
    const auto* status = page.findChild<QPushButton*>("m_pBtnTimeType");
    ASSERT_TRUE(time && status);
    EXPECT_EQ(time->text(), "Queuing-Up Time");
    EXPECT_EQ(status->text(), "Queue Status");
    EXPECT_FALSE(time->geometry().intersects(status->geometry()));
    EXPECT_LE(status->geometry().right(), status->parentWidget()->width()) << "inside its column";
    EXPECT_EQ(corvane::test::CutTexts(*status->parentWidget()), "");
}

TEST_F(WaitInLineDetectionDlgTest, ARegionalSearchDrawsACurvePerRegionWithItsTitle)
{
    CheckRegions("Door", {1, 3});
    CheckRegions("Desk", {2});
    Search();
    EXPECT_TRUE(ShownNotices().isEmpty()) << ShownNotices().join("; ").toStdString();
    EXPECT_EQ(Find<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    const Ravador::CLineChartData& lines = Lines(SingleChart());
    ASSERT_EQ(lines.m_vecLines.size(), 3u);
    EXPECT_EQ(lines.m_vecLines[0].m_vecValues.size(), 24u) << "one value an hour";
    EXPECT_EQ(lines.m_vecXItems.front(), "00:00-01:00");
    const Ui_WaitInLineChartWidget& form = SingleChart().Form();
    EXPECT_EQ(form.titles[0]->text(), QStringLiteral("Door_Lobby Recorder_Region 1"));
    EXPECT_EQ(form.titles[2]->text(), QStringLiteral("Desk_Lobby Recorder_Region 2"));
    EXPECT_FALSE(form.titles[3]->isVisible());
    m_page->resize(1280, 800);
    corvane::test::Screenshot("queue-length-regional", m_page.get());
}

TEST_F(WaitInLineDetectionDlgTest, AMultiLevelSearchDrawsAChartPerRegionAndHidesTheRest)
{
    ChooseMultiLevel();
    Find<QCheckBox>("checkNormal")->setChecked(false);
    CheckRegions("Door", {1, 2, 3});
    Search();
    EXPECT_EQ(Find<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    ASSERT_EQ(ScrollCharts().size(), 3);
    EXPECT_EQ(Lines(*ScrollCharts()[0]).m_vecLines.size(), 2u) << "the two levels checked";
    EXPECT_EQ(ScrollCharts()[1]->Form().titles[1]->text(), QStringLiteral("Door_Lobby Recorder_Region 2_Level 3"));
    m_page->resize(1280, 800);
    corvane::test::Screenshot("queue-length-multi-level", m_page.get());

    Find<QTreeView>("pCameraTreeView")->model()->setData(
        Find<QTreeView>("pCameraTreeView")->model()->index(0, 0), int(Qt::Unchecked), Qt::CheckStateRole);
    CheckRegions("Door", {2});
    Search();
    int shown = 0;
    for (const CWaitInLineChartWidget* chart : ScrollCharts())
        shown += chart->isVisibleTo(m_page.get());
    EXPECT_EQ(shown, 1) << "charts past the result are hidden, not deleted";
    EXPECT_EQ(ScrollCharts().size(), 3);
}

TEST_F(WaitInLineDetectionDlgTest, ConditionsThatCannotBeSearchedAreSaid)
{
    const struct
    {
        std::function<void()> setUp;
        const char* notice;
        const char* what;
    } cases[] = {
        {[] {}, "Select a region.", "nothing checked"},
        {[this] {
             CheckRegions("Desk", {1});
             ClickTab("m_pBtnTimeType");
         },
         "Desk_Lobby Recorder:Device doesn't support this function.", "queue status on a camera without it"},
        {[this] {
             CheckRegions("Yard", {1});
         },
         "Yard_Lobby Recorder:Device doesn't support this function.", "a camera without queue statistics"},
        {[this] {
             ChooseMultiLevel();
             for (const char* box : {"checkNormal", "checkAlarm", "checkExp"})
                 Find<QCheckBox>(box)->setChecked(false);
             CheckRegions("Door", {1});
         },
         "Select a level.", "multi-level without a level"},
    };
    for (const auto& c : cases) {
        Dataloom::CInformationMgr().CloseAllNotices();
        m_page = MakePage();
        m_page->show();
        c.setUp();
        Search();
        EXPECT_EQ(ShownNotices(), QStringList{QString::fromUtf8(c.notice)}) << c.what;
    }
}

TEST_F(WaitInLineDetectionDlgTest, LevelRangesAreReadAsTheOperatorGaveThem)
{
    const struct
    {
        const char* from;
        const char* to;
        bool searched;
        const char* what;
    } cases[] = {
        {"300", "300", false, "an empty range"},
        {"300", "600", true, "a range"},
        {"", "600", false, "no number"},
    };
    for (const auto& c : cases) {
        m_page = MakePage();
        m_page->show();
        CheckRegions("Door", {1});
        QTest::mouseClick(Find<QRadioButton>("radioBtnAlarm"), Qt::LeftButton);
        SetLevel("lineEditLeft", QString::fromLatin1(c.from));
        SetLevel("lineEditRight", QString::fromLatin1(c.to));
        Search();
        EXPECT_EQ(Lines(SingleChart()).m_vecLines.size(), c.searched ? 1u : 0u) << c.what;
    }
}

TEST_F(WaitInLineDetectionDlgTest, TheShownResultIsExportedAndAnEmptyOneIsNot)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("queue.xls");
    AnswerSaveDialog(path);
    EXPECT_EQ(ShownNotices(), QStringList{"There is no data to be exported."});
    EXPECT_FALSE(QFile::exists(path));

    Dataloom::CInformationMgr().CloseAllNotices();
    CheckRegions("Door", {1, 2});
    Search();
    AnswerSaveDialog(path);
    EXPECT_EQ(ShownNotices(), QStringList{"Export succeeded."});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray workbook = file.readAll();
    EXPECT_TRUE(workbook.contains("ss:Name=\"Queuing-Up Time Analysis\""));
    EXPECT_TRUE(workbook.contains("Door_Lobby Recorder_Region 2"));
    EXPECT_TRUE(workbook.contains("23:00-24:00"));
}

// The file and its sheet are named after the result on show, not after the
// tab the operator has switched to since.
TEST_F(WaitInLineDetectionDlgTest, TheExportIsNamedAfterTheShownResult)
{
    CheckRegions("Door", {1});
    Search();
    ClickTab("m_pBtnTimeType");
    QTemporaryDir folder;
    const QString path = folder.filePath("queue.xls");
    EXPECT_EQ(ExportAs(path), QStringLiteral("Queuing-Up Time Analysis_Door_Lobby Recorder_Region 1"));
    EXPECT_EQ(ShownNotices(), QStringList{"Export succeeded."});
    const QByteArray workbook = Read(path);
    EXPECT_TRUE(workbook.contains("ss:Name=\"Queuing-Up Time Analysis\""));
    EXPECT_FALSE(workbook.contains("Queue Status Analysis"));
}

// A search the operator cancels changes nothing on show: neither the charts
// nor the titles the export takes.
TEST_F(WaitInLineDetectionDlgTest, ACancelledSearchLeavesTheShownResultAsItWas)
{
    CheckRegions("Door", {1});
    Search();
    CheckRegions("Desk", {2});
    corvane::test::CHeldSiteCall held(Site(), "Featrix_QueueStatistics", [] {
        // The wait dialog's close button.
        if (auto* wait = qobject_cast<CorvaGUIToolkit::CChaseDialog*>(QApplication::activeModalWidget()))
            wait->reject();
    });
    held.Watch();
    Search();
    ASSERT_TRUE(held.Looked());
    EXPECT_TRUE(ShownNotices().isEmpty()) << ShownNotices().join("; ").toStdString();
    EXPECT_EQ(Lines(SingleChart()).m_vecLines.size(), 1u);
    EXPECT_EQ(SingleChart().Form().titles[0]->text(), QStringLiteral("Door_Lobby Recorder_Region 1"));
    QTemporaryDir folder;
    EXPECT_EQ(ExportAs(folder.filePath("queue.xls")),
              QStringLiteral("Queuing-Up Time Analysis_Door_Lobby Recorder_Region 1"));
    EXPECT_FALSE(Read(folder.filePath("queue.xls")).contains("Desk"));
}

// A region whose device refuses the search is told by its code and is neither
// drawn nor exported; the regions that answered keep their own titles.
TEST_F(WaitInLineDetectionDlgTest, ARefusedRegionIsNeitherDrawnNorExported)
{
    ASSERT_TRUE(Site().SetCapability(m_login, "QueueStatistics:1",
                                     "<QueueStatistics><Region><id>1</id><peak>10</peak><error>29</error></Region>"
                                     "</QueueStatistics>"));
    CheckRegions("Door", {1});
    CheckRegions("Desk", {2});
    Search();
    EXPECT_EQ(ShownNotices(), QStringList{"Error code is:29"});
    ASSERT_EQ(Lines(SingleChart()).m_vecLines.size(), 1u);
    const Ui_WaitInLineChartWidget& form = SingleChart().Form();
    EXPECT_EQ(form.titles[0]->text(), QStringLiteral("Desk_Lobby Recorder_Region 2"));
    EXPECT_FALSE(form.titles[1]->isVisible());
    QTemporaryDir folder;
    const QString path = folder.filePath("queue.xls");
    EXPECT_EQ(ExportAs(path), QStringLiteral("Queuing-Up Time Analysis_Desk_Lobby Recorder_Region 2"));
    const QByteArray workbook = Read(path);
    EXPECT_TRUE(workbook.contains("Desk_Lobby Recorder_Region 2"));
    EXPECT_FALSE(workbook.contains("Door"));
}

// An export that cannot be written leaves the file the operator chose to
// replace as it was.
TEST_F(WaitInLineDetectionDlgTest, AFailedExportLeavesTheFileItWasToReplace)
{
    CheckRegions("Door", {1});
    Search();
    QTemporaryDir folder;
    const QString path = folder.filePath("queue.xls");
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier export");
    earlier.close();
    {
        corvane::test::FileSizeLimit full(64);
        ExportAs(path);
    }
    EXPECT_EQ(ShownNotices(), QStringList{"Export failed."});
    EXPECT_EQ(Read(path), QByteArray("earlier export"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"queue.xls"}) << "no part file";
}

// Cameras with some regions checked show as partly checked; their regions
// still count toward the six the page allows.
TEST_F(WaitInLineDetectionDlgTest, ARegionBeyondTheSixAllowedIsNotChecked)
{
    QTreeView& tree = *Find<QTreeView>("pCameraTreeView");
    tree.expandAll();
    CheckRegions("Door", {1, 2});
    CheckRegions("Desk", {1, 2});
    CheckRegions("Yard", {1});
    const QModelIndex yard = RegionIndex("Yard", 1).parent();
    ASSERT_EQ(yard.data(Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
    corvane::test::ClickCheckBox(tree, RegionIndex("Yard", 2));
    EXPECT_EQ(RegionIndex("Yard", 2).data(Qt::CheckStateRole).toInt(), int(Qt::Checked)) << "the sixth";
    corvane::test::ClickCheckBox(tree, RegionIndex("Yard", 3));
    EXPECT_EQ(RegionIndex("Yard", 3).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked)) << "a seventh";
    corvane::test::ClickCheckBox(tree, RegionIndex("Door", 1));
    EXPECT_EQ(RegionIndex("Door", 1).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked)) << "unchecking is allowed";
    const QRect text = tree.visualRect(RegionIndex("Yard", 3));
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(text.right() - 2, text.center().y()));
    EXPECT_EQ(RegionIndex("Yard", 3).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked)) << "a click on the text";
}

TEST(WaitInLineSearchTime, ThePeriodStartsOnItsFirstDay)
{
    const QDate sunday(2026, 12, 20);
    EXPECT_EQ(CWaitInLineDetectionDlg::GetSearchTime(IntelligentType::Daily, sunday), sunday);
    EXPECT_EQ(CWaitInLineDetectionDlg::GetSearchTime(IntelligentType::Weekly, sunday), QDate(2026, 12, 14));
    EXPECT_EQ(CWaitInLineDetectionDlg::GetSearchTime(IntelligentType::Monthly, sunday), QDate(2026, 12, 1));
    EXPECT_FALSE(CWaitInLineDetectionDlg::GetSearchTime(IntelligentType::Yearly, sunday).isValid());
}

}  // namespace wait_in_line_dlg_test
}  // namespace Corvane
