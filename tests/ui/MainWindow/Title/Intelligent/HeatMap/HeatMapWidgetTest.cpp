#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <memory>

#include "ChartDirector/QChartViewer.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "support/ChartTexts.h"
#include "support/ClientLook.h"
#include "support/LogCapture.h"
#include "support/ShownNotices.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportManagerSiteTest.h"
#include "ui/MainWindow/Title/Intelligent/Chart/HeatMapCurveChart.h"
#include "ui/MainWindow/Title/Intelligent/Chart/LineChartData.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidgetDialog.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"
#include "ui/Public/PublicWidget/ModelRows.h"

namespace heat_map_widget_test {

using Corvane::CHeatMapWidget;
using Corvane::HeatMapDataStruct;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr char kDoor[] = "Door_Lobby Recorder";
constexpr char kDesk[] = "Desk_Lobby Recorder";
constexpr char kHeatMapCapable[] = "<BasicCapability><isSupportHeatMap>true</isSupportHeatMap></BasicCapability>";

enum ReportType
{
    kDaily = 1,
    kWeekly = 2,
    kMonthly = 3,
    kAnnual = 4,
};

// A heat-map page over the resource site whose recorders make heat maps.
class HeatMapWidgetTest : public corvane::test::ReportManagerSiteTest
{
protected:
    void SetUp() override
    {
        ReportManagerSiteTest::SetUp();
        // The lobby recorder's cameras make heat maps.
        ASSERT_TRUE(Site().SetCapability(SiteLogIn("REC-1"), "BasicCapability", kHeatMapCapable));
        m_pPage = std::make_unique<CHeatMapWidget>(nullptr);
        m_pPage->resize(1000, 700);
        m_pPage->show();
    }
    void TearDown() override
    {
        OpenGate();
        m_pPage.reset();
        CorvaGUIToolkit::CObjectSingleton<Corvane::CHeatMapSearchManager>::ReleaseInstance();
        CorvaGUIToolkit::CObjectSingleton<Corvane::CHeatMapCameraModel>::ReleaseInstance();
        ReportManagerSiteTest::TearDown();
    }

    template <class T>
    T* Find(const char* name) const
    {
        T* child = m_pPage->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void Choose(int type, const QDate& date) const
    {
        auto* combo = Find<QComboBox>("m_pComboReportType");
        combo->setCurrentIndex(combo->findData(type));
        Find<QDateTimeEdit>("m_pDateTimeBegin")->setDate(date);
    }
    void Check(const char* camera) const
    {
        QAbstractItemModel* model = Find<QTreeView>("pCameraTreeView")->model();
        const QModelIndex found = corvane::test::Child(*model, "Lobby Recorder", camera);
        ASSERT_TRUE(model->setData(found, Qt::Checked, Qt::CheckStateRole)) << camera;
    }
    void Search() const { QTest::mouseClick(Find<QPushButton>("pSearchBtn"), Qt::LeftButton); }
    const Ravador::CLineChartData& Chart() const
    {
        return static_cast<const Ravador::CLineChartData&>(
            m_pPage->findChild<Corvane::CHeatMapCurveChart*>()->ChartData());
    }
    static HeatMapDataStruct Data(std::initializer_list<std::pair<const int, double>> values)
    {
        HeatMapDataStruct data;
        data.mapTimeValues = QMap<int, double>(values);
        return data;
    }
    // The CSV file the export writes when the operator names path.
    void ExportTo(const QString& path) const
    {
        QTimer::singleShot(0, [path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(Find<QToolButton>("m_pBtnExport"), Qt::LeftButton);
    }
    static QStringList Lines(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromLocal8Bit(file.readAll()).split(QRegExp("\r?\n"), Qt::SkipEmptyParts);
    }

    std::unique_ptr<CHeatMapWidget> m_pPage;
};

TEST_F(HeatMapWidgetTest, ANewPageShowsTheDailyChartOfToday)
{
    EXPECT_EQ(Find<QStackedWidget>("m_pStackedWidget")->currentIndex(), 1);
    EXPECT_TRUE(Find<QToolButton>("m_pBtnTime")->styleSheet().contains("BtnSel.png"));
    EXPECT_TRUE(Find<QToolButton>("m_pBtnSpace")->isVisible());
    EXPECT_EQ(Find<QLabel>("m_pLabelHeatMapPic")->text(), "Please select one camera to search");
    auto* combo = Find<QComboBox>("m_pComboReportType");
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->currentData().toInt(), kDaily);
    EXPECT_EQ(combo->itemText(3), "Annual Report");
    EXPECT_EQ(Find<QDateTimeEdit>("m_pDateTimeBegin")->date(), QDate::currentDate());
    EXPECT_EQ(Chart().m_strXAxisTitle, "hour");
    EXPECT_EQ(Chart().m_strYAxisTitle, "Heat value");
    EXPECT_EQ(Chart().m_vecXItems.size(), 24u);
    EXPECT_TRUE(Chart().m_vecLines.empty());

    QTest::mouseClick(Find<QToolButton>("m_pBtnSpace"), Qt::LeftButton);
    EXPECT_EQ(Find<QStackedWidget>("m_pStackedWidget")->currentIndex(), 0);
    EXPECT_TRUE(Find<QToolButton>("m_pBtnSpace")->styleSheet().contains("BtnSel.png"));
    QTest::mouseClick(Find<QToolButton>("m_pBtnTime"), Qt::LeftButton);
    EXPECT_EQ(Find<QStackedWidget>("m_pStackedWidget")->currentIndex(), 1);
}

TEST_F(HeatMapWidgetTest, TheReportPeriodAndFileNameFollowTheTypeAndDate)
{
    struct Case
    {
        const char* what;
        int type;
        QDate date;
        QDate first;
        QDate last;
        const char* fileName;
    };
    const Case cases[] = {
        {"a day", kDaily, {2023, 2, 5}, {2023, 2, 5}, {2023, 2, 5}, "Daily Report_20230205"},
        {"week of a Sunday", kWeekly, {2023, 2, 5}, {2023, 1, 30}, {2023, 2, 5}, "Weekly Report_20230130_20230205"},
        {"week of a Monday", kWeekly, {2023, 2, 6}, {2023, 2, 6}, {2023, 2, 12}, "Weekly Report_20230206_20230212"},
        {"week of a Wednesday", kWeekly, {2023, 2, 8}, {2023, 2, 6}, {2023, 2, 12}, "Weekly Report_20230206_20230212"},
        {"leap February", kMonthly, {2024, 2, 14}, {2024, 2, 1}, {2024, 2, 29}, "Monthly Report_20240201_20240229"},
        {"a year", kAnnual, {2023, 7, 4}, {2023, 1, 1}, {2023, 12, 31}, "Annual Report_20230101_20231231"},
    };
    for (const Case& c : cases) {
        Choose(c.type, c.date);
        long begin = 0;
        long end = 0;
        int type = 0;
        m_pPage->GetSearchTime(begin, end, type);
        EXPECT_EQ(type, c.type) << c.what;
        EXPECT_EQ(begin, QDateTime(c.first, QTime(0, 0, 0)).toSecsSinceEpoch()) << c.what;
        EXPECT_EQ(end, QDateTime(c.last, QTime(23, 59, 59)).toSecsSinceEpoch()) << c.what;
        EXPECT_EQ(m_pPage->SetExcelFileName(), c.fileName) << c.what;
    }
}

TEST_F(HeatMapWidgetTest, TimeSlotsLandOnTheKeysOfTheReportType)
{
    Choose(kWeekly, {2023, 2, 5});
    HeatMapDataStruct week = Data({{30, 1}, {31, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}});
    m_pPage->ProcessMapData(week);
    EXPECT_THAT(week.mapTimeValues.keys(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(week.mapTimeValues.values(), ElementsAre(1, 2, 3, 4, 5, 6, 7));

    // The week starts on 30 January; day 29 of the month after is no day.
    corvane::test::LogCapture log;
    HeatMapDataStruct noDay = Data({{29, 50}});
    m_pPage->ProcessMapData(noDay);
    EXPECT_EQ(noDay.mapTimeValues.size(), 7) << "left out, with a log line";
    EXPECT_TRUE(log.Contains("names no day"));

    Choose(kMonthly, {2024, 2, 10});
    long begin = 0;
    long end = 0;
    int type = 0;
    m_pPage->GetSearchTime(begin, end, type);
    HeatMapDataStruct month = Data({{3, 30}, {40, 9}});
    m_pPage->ProcessMapData(month);
    EXPECT_EQ(month.mapTimeValues.size(), 29) << "1 to 29: the day 40 the device named is no day of the month";
    EXPECT_EQ(month.mapTimeValues.value(3), 30);
    EXPECT_FALSE(month.mapTimeValues.contains(40));
    EXPECT_TRUE(log.Contains("slot 40 lies outside the 1 to 29 of the period; left out")) << log.Text();

    Choose(kDaily, {2024, 2, 10});
    HeatMapDataStruct day;
    m_pPage->ProcessMapData(day);
    EXPECT_EQ(day.mapTimeValues.firstKey(), 0);
    EXPECT_EQ(day.mapTimeValues.lastKey(), 23);
    EXPECT_EQ(day.mapTimeValues.size(), 24);
}

// The chart and the export pair the n-th slot with the n-th label: a slot the
// device names outside the period must not move the values after it.
TEST_F(HeatMapWidgetTest, SlotsOutsideThePeriodAreLeftOutAndMoveNoValue)
{
    struct Case
    {
        int type;
        std::initializer_list<std::pair<const int, double>> delivered;
        int first;
        int last;
    };
    const Case cases[] = {
        {kDaily, {{-1, 7}, {0, 1}, {23, 2}, {24, 8}, {200, 9}}, 0, 23},
        {kMonthly, {{0, 7}, {1, 1}, {29, 2}, {30, 8}}, 1, 29},
        {kAnnual, {{0, 7}, {1, 1}, {12, 2}, {87, 9}}, 1, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Choose(c.type, {2024, 2, 10});
        long begin = 0;
        long end = 0;
        int type = 0;
        m_pPage->GetSearchTime(begin, end, type);
        HeatMapDataStruct data = Data(c.delivered);
        m_pPage->ProcessMapData(data);
        EXPECT_EQ(data.mapTimeValues.firstKey(), c.first);
        EXPECT_EQ(data.mapTimeValues.lastKey(), c.last);
        EXPECT_EQ(data.mapTimeValues.size(), c.last - c.first + 1);
        EXPECT_EQ(data.mapTimeValues.first(), 1) << "the first slot keeps its own value";
        EXPECT_EQ(data.mapTimeValues.last(), 2) << "and so does the last";
        m_pPage->ShowLineChart({{1, data}});
        ASSERT_EQ(Chart().m_vecLines.size(), 1u);
        const std::vector<double>& points = Chart().m_vecLines[0].m_vecValues;
        EXPECT_EQ(points.size(), std::size_t(c.last - c.first + 1)) << "one point a slot of the period";
        EXPECT_EQ(Chart().m_vecXItems.size(), points.size()) << "each under its label";
        EXPECT_EQ(points.front(), 1);
    }
}

TEST_F(HeatMapWidgetTest, TheUnitAndDurationTextFollowTheSeconds)
{
    const std::pair<double, int> units[] = {{0, 0},     {299, 0},   {299.9, 0},  {300, 1},
                                            {17999, 1}, {18000, 2}, {431999, 2}, {432000, 3}};
    for (const auto& [seconds, unit] : units) {
        const QMap<unsigned int, HeatMapDataStruct> results{{1, Data({{0, 10}})}, {2, Data({{5, seconds}})}};
        EXPECT_EQ(m_pPage->GetUnitByMaxValue(results), unit) << seconds;
    }
    EXPECT_EQ(m_pPage->GetUnitByMaxValue({}), 0);

    const std::pair<unsigned int, const char*> texts[] = {
        {0, "0second(s)"},
        {59, "59second(s)"},
        {3661, "1hour(s)1minute(s)1second(s)"},
        {86400, "1Day(s)0second(s)"},
        {86400 + 3661, "1Day(s)1hour(s)1minute(s)1second(s)"},
    };
    for (const auto& [seconds, text] : texts)
        EXPECT_EQ(m_pPage->ShowStringByDataSize(seconds), text) << seconds;
}

TEST_F(HeatMapWidgetTest, TheChartGetsOneSummedCurveInTheChosenUnit)
{
    m_pPage->ShowLineChart({{1, Data({{9, 100}})}, {2, Data({{9, 200}})}});
    ASSERT_EQ(Chart().m_vecLines.size(), 1u) << "never one curve per camera";
    EXPECT_EQ(Chart().m_vecLines[0].m_vecValues, std::vector<double>{300}) << "the cameras' values of a slot add up";
    EXPECT_EQ(Chart().m_strYAxisTitle, "Heat value(Second(s))");

    Choose(kAnnual, {2023, 7, 4});
    m_pPage->ShowLineChart({{1, Data({{1, 20000}})}});
    EXPECT_EQ(Chart().m_strYAxisTitle, "Heat value(Hour(s))");
    EXPECT_EQ(Chart().m_strXAxisTitle, "month");
    EXPECT_EQ(Chart().m_vecXItems.size(), 12u);

    m_pPage->ShowLineChart({});
    EXPECT_TRUE(Chart().m_vecLines.empty()) << "no data, no curve";
}

// In the client's look, at the first-start window size and at 1440 x 900,
// no text of the day's chart is cut: its hour labels show whole, at least
// every other hour up to "24:00".
TEST_F(HeatMapWidgetTest, TheDaysHourLabelsShowWholeAtEveryOfferedWindowSize)
{
    const corvane::test::ClientLook look;
    QStringList hours;
    for (int hour = 1; hour <= 24; ++hour)
        hours << QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
    for (const QSize& page : {QSize(1024, 660), QSize(1440, 792)}) {
        SCOPED_TRACE(page.width());
        m_pPage->resize(page);
        m_pPage->ShowLineChart({{1, Data({{9, 100}})}});
        Settle();
        const auto* viewer = m_pPage->findChild<QChartViewer*>();
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(corvane::test::CutChartTexts(*viewer), "");
        const QStringList shown = corvane::test::ShownChartLabels(*viewer, hours);
        const int step = corvane::test::LabelStep(hours, shown);
        EXPECT_TRUE(step == 1 || step == 2) << shown.join(' ').toStdString();
    }
}

TEST_F(HeatMapWidgetTest, TheHeatPictureAndLegendShowForOneCameraAndABadPictureLeavesItEmpty)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "JPG"));
    HeatMapDataStruct data;
    data.vecPicture.assign(jpeg.begin(), jpeg.end());
    data.iPictureLen = jpeg.size() + 4096;  // the device's length never reaches past the bytes
    data.iMaxHeatValue = 3661;
    data.iMinHeatValue = 59;

    auto* picture = Find<QLabel>("m_pLabelHeatMapPic");
    m_pPage->ShowSpaceHeatMap({{7, data}});
    EXPECT_FALSE(picture->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_LE(picture->pixmap(Qt::ReturnByValue).width(), 64);
    EXPECT_EQ(Find<QLabel>("m_pLabelHigh")->text(), "High(1hour(s)1minute(s)1second(s))");
    EXPECT_EQ(Find<QLabel>("m_pLabelLow")->text(), "Low(59second(s))");

    corvane::test::LogCapture log;
    data.vecPicture.assign(100, 0xAB);
    data.iPictureLen = 100;
    data.iMaxHeatValue = 60;
    m_pPage->ShowSpaceHeatMap({{7, data}});
    EXPECT_TRUE(picture->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(log.Contains("cannot be decoded"));
    EXPECT_EQ(Find<QLabel>("m_pLabelHigh")->text(), "High(1minute(s)0second(s))");

    m_pPage->ShowSpaceHeatMap({{7, data}, {8, data}});
    EXPECT_EQ(picture->text(), "Please select one camera to search");
}

TEST_F(HeatMapWidgetTest, ASearchOfCheckedCamerasFillsTheChartAndTheCsvExport)
{
    Search();
    EXPECT_THAT(corvane::test::ShownNotices(), ElementsAre("There is not a camera to search."));
    EXPECT_EQ(Site().GetCalls("NVX_StartRemoteConfig").size(), 0u);

    Choose(kDaily, {2026, 3, 9});
    Check(kDoor);
    Search();
    EXPECT_TRUE(Find<QToolButton>("m_pBtnSpace")->isVisibleTo(m_pPage.get()));
    ASSERT_EQ(Chart().m_vecLines.size(), 1u);
    QMap<unsigned int, HeatMapDataStruct> results;
    CorvaGUIToolkit::CObjectSingleton<Corvane::CHeatMapSearchManager>::Instance()->GetHeatMapData(results);
    ASSERT_EQ(results.keys(), QList<unsigned int>{CameraID(kDoor)});
    m_pPage->ProcessMapData(results.first());
    const int unit = m_pPage->GetUnitByMaxValue(results);
    const char* const unitWords[] = {"Second(s)", "Minute(s)", "Hour(s)", "Day(s)"};
    EXPECT_EQ(Chart().m_strYAxisTitle, std::string("Heat value(") + unitWords[unit] + ")");

    QTemporaryDir dir;
    const QString path = dir.filePath("heat.csv");
    ExportTo(path);
    const QStringList lines = Lines(path);
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0], QString("Time(hour),Data(%1)").arg(unitWords[unit]));
    const double divisors[] = {1, 60, 3600, 86400};
    EXPECT_EQ(lines[1], "00:00," + QString::number(results.first().mapTimeValues.value(23) / divisors[unit], 'g', 6))
        << "the hour that ends at midnight comes first";
    EXPECT_EQ(lines[2], "01:00," + QString::number(results.first().mapTimeValues.value(0) / divisors[unit], 'g', 6));

    Check(kDesk);
    Search();
    EXPECT_TRUE(corvane::test::ShownNotices().contains("Only choose one camera can show heat map picture."));
    EXPECT_FALSE(Find<QToolButton>("m_pBtnSpace")->isVisibleTo(m_pPage.get()));
    EXPECT_EQ(Find<QStackedWidget>("m_pStackedWidget")->currentIndex(), 1);
    const QString both = dir.filePath("both.csv");
    ExportTo(both);
    EXPECT_EQ(Lines(both).size(), 49) << "one header, then 24 rows per camera";
}

TEST_F(HeatMapWidgetTest, AnExportWithoutResultsOrToAnUnwritableFileTellsTheOperator)
{
    QTest::mouseClick(Find<QToolButton>("m_pBtnExport"), Qt::LeftButton);
    EXPECT_THAT(corvane::test::ShownNotices(), ElementsAre("There is no data to be exported."));

    Check(kDoor);
    Search();
    QTemporaryDir dir;
    ExportTo(dir.filePath("missing/heat.csv"));
    EXPECT_TRUE(corvane::test::ShownNotices().contains("File has opened, please close it first and try again."));
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/heat.csv")));
}

TEST_F(HeatMapWidgetTest, TheDialogHostsThePageAndCloses)
{
    Corvane::CHeatMapWidgetDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.GetTitle(), "HeatMap");
    EXPECT_EQ(dialog.size(), QSize(1020, 750));
    EXPECT_NE(dialog.findChild<CHeatMapWidget*>(), nullptr);
    EXPECT_FALSE(dialog.GetConfirmBtn()->isVisible());
    QTest::mouseClick(dialog.GetCancelBtn(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace heat_map_widget_test
