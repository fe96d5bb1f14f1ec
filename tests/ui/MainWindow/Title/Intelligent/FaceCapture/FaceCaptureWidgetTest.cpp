#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidget.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "Dataloom/InformationMgr.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "support/FileSizeLimit.h"
#include "support/ShownNotices.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportPageFixture.h"
#include "ui/MainWindow/Title/Intelligent/Chart/FaceCaptureBarChart.h"
#include "ui/MainWindow/Title/Intelligent/Chart/XYChartData.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearchManager.h"

namespace Corvane {
namespace face_capture_widget_test {

enum ReportIndex
{
    kDaily = 0,
    kWeekly = 1,
    kMonthly = 2,
    kAnnual = 3
};
enum StatisticsIndex
{
    kAge = 0,
    kGender = 1,
    kPeople = 2
};

using Records = std::vector<NVX_FACECAPTURE_STATISTICS>;

QStringList Repeated(const QString& text, int times)
{
    QStringList texts;
    for (int i = 0; i < times; ++i)
        texts << text;
    return texts;
}

// count records, each filled by fill(slot, record).
Records MakeRecords(int count, const std::function<void(int, NVX_FACECAPTURE_STATISTICS&)>& fill = {})
{
    Records records(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        records[std::size_t(k)] = NVX_FACECAPTURE_STATISTICS{};
        records[std::size_t(k)].dwSize = sizeof(NVX_FACECAPTURE_STATISTICS);
        if (fill)
            fill(k, records[std::size_t(k)]);
    }
    return records;
}

FaceCaptureResultStruct Result(unsigned int cameraID, Records records)
{
    FaceCaptureResultStruct result;
    result.iCameraID = std::int32_t(cameraID);
    result.vecStatistics = std::move(records);
    return result;
}

// The page over the resource site's groups, "Lobby Recorder" with Door,
// Desk and Yard, "Yard Recorder" with Gate, searching through the
// face-capture search manager.
class FaceCaptureWidgetTest : public corvane::test::CReportPageTest<CFaceCaptureWidget>
{
protected:
    std::unique_ptr<CFaceCaptureWidget> MakePage() override { return std::make_unique<CFaceCaptureWidget>(); }
    void ReleaseManager() override { CorvaGUIToolkit::CObjectSingleton<CFaceCaptureSearchManager>::ReleaseInstance(); }

    const Ravador::CXYChartData& BarChart() const { return Find<CFaceCaptureBarChart>("m_pPageBar")->ChartData(); }

    void Search(int statistics)
    {
        Choose("m_pComboStatisticsType", statistics);
        QTest::mouseClick(Find<QPushButton>("m_pBtnSearch"), Qt::LeftButton);
        Settle();
    }
    long Total(int column) const
    {
        long total = 0;
        for (const QString& text : Column(column))
            total += text.toLong();
        return total;
    }
    // The count of a pie legend entry such as "Male 12 ".
    long Legend(int entry) const
    {
        const QByteArray name = "m_pTextLabel" + QByteArray::number(entry);
        return Find<QLabel>(name.constData())->text().section(QLatin1Char(' '), -2, -2).toLong();
    }
};

TEST_F(FaceCaptureWidgetTest, OpensWithDailyAgeTodayAndADailyChartAxis)
{
    EXPECT_EQ(Find<QComboBox>("m_pComboReportType")->currentText(), QStringLiteral("Daily Report"));
    EXPECT_EQ(Find<QComboBox>("m_pComboCountType")->count(), 1);
    EXPECT_EQ(Find<QComboBox>("m_pComboStatisticsType")->currentText(), QStringLiteral("Age"));
    EXPECT_EQ(Find<QDateTimeEdit>("m_pDateTimeBeginOne")->date(), QDate::currentDate());
    EXPECT_EQ(Find<QDateTimeEdit>("m_pDateTimeBeginOne")->displayFormat(), QStringLiteral("yyyy-MM-dd"));
    EXPECT_FALSE(Find<QDateTimeEdit>("m_pDateTimeBeginTwo")->isVisible()) << "one period for count type 1";
    EXPECT_EQ(Find<QStackedWidget>("stackedWidget")->currentIndex(), 2);
    for (const char* button : {"m_pBtnBarChart", "m_pBtnLineChart", "m_pBtnPieChart"})
        EXPECT_FALSE(Find<QToolButton>(button)->isVisible()) << button;
    EXPECT_TRUE(Find<QToolButton>("m_pBtnExport")->isVisible());
    EXPECT_EQ(Headers(), (QStringList{"Time", "Data", "Data"}));
    ASSERT_EQ(BarChart().m_vecXItems.size(), 24u);
    EXPECT_EQ(BarChart().m_vecXItems.front(), "01:00");
    EXPECT_EQ(BarChart().m_strYAxisTitle, "Face Capture Statistics");
    // Only the count type's camera tree: groups with their cameras, two checkable.
    QAbstractItemModel* tree = Find<QTreeView>("pCameraTreeView")->model();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->headerData(0, Qt::Horizontal, CorvaGUIToolkit::CheckLimitRole).toInt(), 2);
}

TEST_F(FaceCaptureWidgetTest, SearchWithoutACameraOnlyTellsTheOperator)
{
    QTest::mouseClick(Find<QPushButton>("m_pBtnSearch"), Qt::LeftButton);
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{"There is not a camera to search."});
    EXPECT_EQ(Table()->TopLevelItemCount(), 0);
    EXPECT_EQ(Headers(), (QStringList{"Time", "Data", "Data"}));
}

TEST_F(FaceCaptureWidgetTest, TimeRangeCoversTheWholeReportPeriod)
{
    const struct
    {
        const char* name;
        int report;
        QDate date;
        QDateTime begin;
        QDateTime end;
    } cases[] = {
        {"day", kDaily, {2026, 3, 9}, {{2026, 3, 9}, {0, 0}}, {{2026, 3, 9}, {23, 59, 59}}},
        {"week of a Sunday", kWeekly, {2026, 3, 15}, {{2026, 3, 9}, {0, 0}}, {{2026, 3, 15}, {23, 59, 59}}},
        {"week of a Monday", kWeekly, {2026, 3, 9}, {{2026, 3, 9}, {0, 0}}, {{2026, 3, 15}, {23, 59, 59}}},
        {"February of a leap year", kMonthly, {2024, 2, 10}, {{2024, 2, 1}, {0, 0}}, {{2024, 2, 29}, {23, 59, 59}}},
        {"year", kAnnual, {2026, 7, 4}, {{2026, 1, 1}, {0, 0}}, {{2026, 12, 31}, {23, 59, 59}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Choose("m_pComboReportType", c.report);
        long begin = 0;
        long end = 0;
        int reportType = 0;
        ASSERT_TRUE(m_page->GetSearchTime(begin, end, reportType, c.date));
        EXPECT_EQ(reportType, c.report + 1);
        EXPECT_EQ(begin, c.begin.toSecsSinceEpoch());
        EXPECT_EQ(end, c.end.toSecsSinceEpoch());
    }
}

TEST_F(FaceCaptureWidgetTest, ReportTypeChangesOnlyWhatTheEditorsShow)
{
    SetDate({2026, 3, 9});
    const struct
    {
        int report;
        const char* format;
    } cases[] = {{kMonthly, "yyyy-MM"}, {kAnnual, "yyyy"}, {kWeekly, "yyyy-MM-dd"}, {kDaily, "yyyy-MM-dd"}};
    for (const auto& c : cases) {
        Choose("m_pComboReportType", c.report);
        for (const char* editor : {"m_pDateTimeBeginOne", "m_pDateTimeBeginTwo"}) {
            EXPECT_EQ(Find<QDateTimeEdit>(editor)->displayFormat(), QString::fromLatin1(c.format)) << editor;
        }
        EXPECT_EQ(Find<QDateTimeEdit>("m_pDateTimeBeginOne")->date(), QDate(2026, 3, 9));
    }
}

TEST_F(FaceCaptureWidgetTest, PeopleOfACameraWithoutRecordsShowTwentyFourZeroHours)
{
    SetDate({2026, 3, 9});
    Choose("m_pComboStatisticsType", kPeople);
    CheckCamera("Lobby Recorder", "Desk");
    m_page->ShowBarCurveChart({Result(CameraID("Desk_Lobby Recorder"), {})}, MutiChannelSingleTime);

    EXPECT_EQ(Headers(), (QStringList{"Time(hour)", "Desk_Lobby Recorder Time2026-03-09 Number of People"}));
    ASSERT_EQ(Table()->TopLevelItemCount(), 24);
    EXPECT_EQ(Column(0).front(), QStringLiteral("00:00-01:00"));
    EXPECT_EQ(Column(0).back(), QStringLiteral("23:00-24:00"));
    EXPECT_EQ(Column(1), Repeated(QStringLiteral("0"), 24));
    EXPECT_EQ(Find<QLabel>("m_pLabelTitleOne")->text(), Headers()[1]);
    EXPECT_TRUE(Find<QLabel>("m_pLabelTitleTwo")->isHidden());
    EXPECT_EQ(BarChart().m_vecXItems.size(), 24u);
    EXPECT_EQ(BarChart().m_strXAxisTitle, "hour");
    EXPECT_EQ(BarChart().m_strYAxisTitle, "Number of People");
}

// Two cameras give two series, in the tree's order, each matched by camera.
TEST_F(FaceCaptureWidgetTest, PeopleOfTwoCamerasFillOneColumnEach)
{
    SetDate({2026, 3, 9});
    Choose("m_pComboStatisticsType", kPeople);
    CheckCamera("Lobby Recorder", "Yard");
    CheckCamera("Lobby Recorder", "Door");
    const auto people = [](int base) {
        return MakeRecords(24, [base](int k, NVX_FACECAPTURE_STATISTICS& r) { r.dwPeopleNum = base + k; });
    };
    m_page->ShowBarCurveChart(
        {Result(CameraID("Yard_Lobby Recorder"), people(100)), Result(CameraID("Door_Lobby Recorder"), people(0)),
         Result(CameraID("Door_Lobby Recorder"), people(500))},
        MutiChannelSingleTime);

    EXPECT_EQ(Headers(), (QStringList{"Time(hour)", "Door_Lobby Recorder Time2026-03-09 Number of People",
                                      "Yard_Lobby Recorder Time2026-03-09 Number of People"}));
    ASSERT_EQ(Table()->TopLevelItemCount(), 24);
    EXPECT_EQ(Table()->GetText(5, 1), QStringLiteral("5")) << "the first result of a camera counts";
    EXPECT_EQ(Table()->GetText(5, 2), QStringLiteral("105"));
    EXPECT_FALSE(Find<QLabel>("m_pLabelTitleTwo")->isHidden());
    EXPECT_EQ(Find<QLabel>("m_pLabelTitleTwo")->text(), Headers()[2]);
}

// The per-group and two-period types sum or pick results by group or by begin
// time; a group or a period without a result counts zero.
TEST_F(FaceCaptureWidgetTest, GroupsAndPeriodsAddUpTheirResults)
{
    Choose("m_pComboStatisticsType", kPeople);
    SetDate({2026, 3, 9});
    Find<QDateTimeEdit>("m_pDateTimeBeginTwo")->setDate({2026, 3, 10});
    CheckCamera("Lobby Recorder", "Door");  // its group reads partly checked
    const int lobby = int(GroupID("Lobby Recorder"));
    const long first = QDateTime({2026, 3, 9}, {0, 0}).toSecsSinceEpoch();
    const long second = QDateTime({2026, 3, 10}, {0, 0}).toSecsSinceEpoch();
    const auto people = [](unsigned int count) {
        return MakeRecords(24, [count](int, NVX_FACECAPTURE_STATISTICS& r) { r.dwPeopleNum = count; });
    };
    const auto result = [&](int group, long begin, unsigned int count) {
        FaceCaptureResultStruct r = Result(1, people(count));
        r.iGroupID = group;
        r.tBegin = begin;
        return r;
    };
    const QVector<FaceCaptureResultStruct> results{result(lobby, first, 2), result(lobby, first, 3),
                                                   result(lobby + 1000, second, 7)};
    const struct
    {
        const char* name;
        FaceCaptureModelType type;
        QStringList headers;
        QStringList hourOne;
    } cases[] = {
        {"groups", MutiGroupSingleTime, {"Time(hour)", "Lobby Recorder Time2026-03-09 Number of People"}, {"5"}},
        {"one camera, two days",
         SingleChannelMutiTime,
         {"Time(hour)", "Door_Lobby Recorder Time2026-03-09 Number of People",
          "Door_Lobby Recorder Time2026-03-10 Number of People"},
         {"2", "7"}},
        {"one group, two days",
         SingleGroupMutiTime,
         {"Time(hour)", "Lobby Recorder Time2026-03-09 Number of People",
          "Lobby Recorder Time2026-03-10 Number of People"},
         {"5", "7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_page->ShowBarCurveChart(results, c.type);
        EXPECT_EQ(Headers(), c.headers);
        ASSERT_EQ(Table()->TopLevelItemCount(), 24);
        QStringList hourOne;
        for (int column = 1; column < c.headers.size(); ++column)
            hourOne << Table()->GetText(0, column);
        EXPECT_EQ(hourOne, c.hourOne);
    }

    // A period without any result shows zeros.
    m_page->ShowBarCurveChart({result(lobby, first, 4)}, SingleChannelMutiTime);
    EXPECT_EQ(Column(2), Repeated(QStringLiteral("0"), 24));
}

// Whatever the device answers, no row or label goes past the period's slots.
TEST_F(FaceCaptureWidgetTest, MonthlyReportLabelsTheDaysAndIgnoresRecordsBeyondTheMonth)
{
    SetDate({2026, 3, 9});
    Choose("m_pComboReportType", kMonthly);
    Choose("m_pComboStatisticsType", kPeople);
    CheckCamera("Lobby Recorder", "Door");
    const Records forty = MakeRecords(40, [](int k, NVX_FACECAPTURE_STATISTICS& r) { r.dwPeopleNum = k; });
    // The search has computed the month's range before the results come.
    long begin = 0;
    long end = 0;
    int reportType = 0;
    ASSERT_TRUE(m_page->GetSearchTime(begin, end, reportType, QDate(2026, 3, 9)));
    m_page->ShowBarCurveChart({Result(CameraID("Door_Lobby Recorder"), forty)}, MutiChannelSingleTime);

    ASSERT_EQ(Table()->TopLevelItemCount(), 31);
    EXPECT_EQ(Headers().front(), QStringLiteral("Time(day)"));
    EXPECT_EQ(Column(0).front(), QStringLiteral("1"));
    EXPECT_EQ(Column(0).back(), QStringLiteral("31"));
    EXPECT_EQ(Column(1).back(), QStringLiteral("30"));
    ASSERT_EQ(BarChart().m_vecXItems.size(), 31u);
    EXPECT_EQ(BarChart().m_vecXItems.front(), "01");
    EXPECT_EQ(BarChart().m_vecXItems.back(), "31");
    EXPECT_EQ(BarChart().m_strXAxisTitle, "day");
}

TEST_F(FaceCaptureWidgetTest, WeeklyAndAnnualReportsNameTheirRows)
{
    Choose("m_pComboStatisticsType", kPeople);
    CheckCamera("Yard Recorder", "Gate");
    const unsigned int gate = CameraID("Gate_Yard Recorder");

    Choose("m_pComboReportType", kWeekly);
    m_page->ShowBarCurveChart({Result(gate, MakeRecords(7))}, MutiChannelSingleTime);
    EXPECT_EQ(Headers().front(), QStringLiteral("Time"));
    EXPECT_EQ(Column(0), (QStringList{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}));
    EXPECT_EQ(BarChart().m_strXAxisTitle, "");

    Choose("m_pComboReportType", kAnnual);
    m_page->ShowBarCurveChart({Result(gate, MakeRecords(12))}, MutiChannelSingleTime);
    EXPECT_EQ(Headers().front(), QStringLiteral("Time(month)"));
    ASSERT_EQ(Table()->TopLevelItemCount(), 12);
    EXPECT_EQ(Column(0).front(), QStringLiteral("January"));
    EXPECT_EQ(Column(0).back(), QStringLiteral("December"));
    EXPECT_EQ(BarChart().m_strXAxisTitle, "month");
}

TEST_F(FaceCaptureWidgetTest, GenderShowsTwoLegendEntriesWithTheTotals)
{
    Choose("m_pComboStatisticsType", kGender);
    CheckCamera("Lobby Recorder", "Door");
    const Records records = MakeRecords(24, [](int k, NVX_FACECAPTURE_STATISTICS& r) {
        r.dwMale = k < 2 ? 2 + k : 0;    // 2 + 3
        r.dwFemale = k < 2 ? 4 + k : 0;  // 4 + 5
    });
    m_page->ShowBarCurveChart({Result(CameraID("Door_Lobby Recorder"), records)}, MutiChannelSingleTime);

    EXPECT_EQ(Find<QLabel>("m_pTextLabel1")->text(), QStringLiteral("Male 5 "));
    EXPECT_EQ(Find<QLabel>("m_pTextLabel2")->text(), QStringLiteral("Female 9 "));
    // The swatch takes the slice's colour.
    QLabel* swatch = Find<QLabel>("m_pColorLabel1");
    swatch->ensurePolished();
    EXPECT_EQ(swatch->palette().color(swatch->backgroundRole()), QColor("#febfa9"));
    for (int entry = 1; entry <= 8; ++entry) {
        const QByteArray name = "m_pLabel" + QByteArray::number(entry);
        EXPECT_EQ(Find<QWidget>(name.constData())->isVisibleTo(m_page.get()), entry <= 2) << name.constData();
    }
    EXPECT_EQ(Headers(), (QStringList{"Time(hour)", "Male", "Female"}));
    EXPECT_EQ(Table()->GetText(1, 1), QStringLiteral("3"));
    EXPECT_EQ(Table()->GetText(1, 2), QStringLiteral("5"));
}

TEST_F(FaceCaptureWidgetTest, AgeWithoutResultsShowsEightEmptyGroups)
{
    CheckCamera("Lobby Recorder", "Door");
    m_page->ShowBarCurveChart({}, MutiChannelSingleTime);

    const QStringList expected{"Child 0 ", "Teenage 0 ",     "Adolescent 0 ", "Youth 0 ",
                               "Prime 0 ", "Middle-aged 0 ", "Midage 0 ",     "Elderly 0 "};
    for (int entry = 1; entry <= 8; ++entry) {
        const QByteArray text = "m_pTextLabel" + QByteArray::number(entry);
        const QByteArray row = "m_pLabel" + QByteArray::number(entry);
        EXPECT_EQ(Find<QLabel>(text.constData())->text(), expected[entry - 1]);
        EXPECT_TRUE(Find<QWidget>(row.constData())->isVisibleTo(m_page.get())) << row.constData();
    }
    EXPECT_EQ(Headers(), (QStringList{"Time(hour)", "Child", "Teenage", "Adolescent", "Youth", "Prime", "Middle-aged",
                                      "Midage", "Elderly"}));
    EXPECT_EQ(Column(8), Repeated(QStringLiteral("0"), 24));
}

// A search readies the result area by statistics type; a number-of-people
// result opens in the chart kind last chosen.
TEST_F(FaceCaptureWidgetTest, SearchShowsTheChartsForPeopleAndThePieForClasses)
{
    auto* stack = Find<QStackedWidget>("stackedWidget");
    auto* bar = Find<QToolButton>("m_pBtnBarChart");
    auto* line = Find<QToolButton>("m_pBtnLineChart");
    CheckCamera("Lobby Recorder", "Door");
    Choose("m_pComboStatisticsType", kPeople);
    QTest::mouseClick(Find<QPushButton>("m_pBtnSearch"), Qt::LeftButton);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(line->isVisible());
    EXPECT_FALSE(Find<QToolButton>("m_pBtnPieChart")->isVisible());
    EXPECT_TRUE(Find<QWidget>("m_pFrameTitle")->isVisible());
    EXPECT_EQ(stack->currentIndex(), 0) << "bar chart first";
    EXPECT_EQ(Table()->TopLevelItemCount(), 24);

    QTest::mouseClick(line, Qt::LeftButton);
    EXPECT_EQ(stack->currentIndex(), 1);
    EXPECT_TRUE(line->styleSheet().contains(QStringLiteral("BtnSel.png")));
    EXPECT_TRUE(bar->styleSheet().contains(QStringLiteral("BtnNormal.png")));
    QTest::mouseClick(Find<QPushButton>("m_pBtnSearch"), Qt::LeftButton);
    EXPECT_EQ(stack->currentIndex(), 1) << "the kind last chosen survives a search";
    QTest::mouseClick(bar, Qt::LeftButton);
    EXPECT_EQ(stack->currentIndex(), 0);

    Choose("m_pComboStatisticsType", kGender);
    QTest::mouseClick(Find<QPushButton>("m_pBtnSearch"), Qt::LeftButton);
    EXPECT_EQ(stack->currentIndex(), 2);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(line->isVisible());
    EXPECT_FALSE(Find<QWidget>("m_pFrameTitle")->isVisible());
    EXPECT_TRUE(Find<QWidget>("m_pLabel2")->isVisible());
    EXPECT_FALSE(Find<QWidget>("m_pLabel3")->isVisible());
}

TEST_F(FaceCaptureWidgetTest, ExportBeforeAnySearchHasNothingToWrite)
{
    QTest::mouseClick(Find<QToolButton>("m_pBtnExport"), Qt::LeftButton);
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{"There is no data to be exported."});
}

TEST_F(FaceCaptureWidgetTest, ExportSuggestsThePeriodAndWritesTheTable)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SetDate({2026, 3, 11});
    Choose("m_pComboReportType", kWeekly);
    Choose("m_pComboStatisticsType", kPeople);
    CheckCamera("Lobby Recorder", "Door");
    const Records week = MakeRecords(7, [](int k, NVX_FACECAPTURE_STATISTICS& r) { r.dwPeopleNum = 10 * k; });
    m_page->ShowBarCurveChart({Result(CameraID("Door_Lobby Recorder"), week)}, MutiChannelSingleTime);

    // Cancelled: no file, no notice.
    EXPECT_EQ(AnswerSaveDialog(QString()), QStringLiteral("Weekly Report_20260309_20260315"));
    EXPECT_TRUE(corvane::test::ShownNotices().isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    const QString path = folder.filePath(QStringLiteral("week.csv"));
    AnswerSaveDialog(path);
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{"Backup successful."});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("Time,Door_Lobby Recorder Time2026-03-11 Number of People"));
    EXPECT_EQ(lines[1], QStringLiteral("Monday,0"));
    EXPECT_EQ(lines[7], QStringLiteral("Sunday,60"));
}

// A write that fails is not reported as a backup.
TEST_F(FaceCaptureWidgetTest, ExportThatCannotBeWrittenSaysSo)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Choose("m_pComboStatisticsType", kPeople);
    CheckCamera("Lobby Recorder", "Door");
    m_page->ShowBarCurveChart({Result(CameraID("Door_Lobby Recorder"), MakeRecords(24))}, MutiChannelSingleTime);
    {
        corvane::test::FileSizeLimit full(16);
        AnswerSaveDialog(folder.filePath(QStringLiteral("day.csv")));
    }
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{"Export failed."});
}

TEST_F(FaceCaptureWidgetTest, SuggestedExportNameFollowsTheReportType)
{
    SetDate({2026, 3, 11});
    const struct
    {
        int report;
        const char* name;
    } cases[] = {
        {kDaily, "Daily Report_20260311"},
        {kWeekly, "Weekly Report_20260309_20260315"},
        {kMonthly, "Monthly Report_20260301_20260331"},
        {kAnnual, "Annual Report_20260101_20261231"},
    };
    for (const auto& c : cases) {
        Choose("m_pComboReportType", c.report);
        EXPECT_EQ(m_page->SetExcelFileName(), QString::fromLatin1(c.name));
    }
}

// People, gender and age of the same day, as the site answers them, describe the same faces.
TEST_F(FaceCaptureWidgetTest, EveryStatisticOfASearchedDayCountsTheSameFaces)
{
    SetDate({2026, 3, 9});
    CheckCamera("Lobby Recorder", "Door");
    Search(kPeople);
    ASSERT_EQ(Table()->TopLevelItemCount(), 24);
    EXPECT_EQ(Table()->ColumnCount(), 2);
    const long people = Total(1);
    EXPECT_GT(people, 0) << "the site counts faces every hour";

    Search(kGender);
    EXPECT_EQ(Total(1) + Total(2), people);
    EXPECT_EQ(Legend(1), Total(1));
    EXPECT_EQ(Legend(2), Total(2));

    Search(kAge);
    long ages = 0;
    for (int entry = 1; entry <= 8; ++entry) {
        EXPECT_EQ(Legend(entry), Total(entry)) << entry;
        ages += Legend(entry);
    }
    EXPECT_EQ(ages, people);
}

// Two cameras are searched together and shown as a series each.
TEST_F(FaceCaptureWidgetTest, TwoSearchedCamerasKeepTheirOwnCounts)
{
    SetDate({2026, 3, 9});
    CheckCamera("Lobby Recorder", "Door");
    Search(kPeople);
    const long door = Total(1);
    CheckCamera("Lobby Recorder", "Desk");
    Search(kPeople);
    ASSERT_EQ(Table()->ColumnCount(), 3);
    EXPECT_EQ(Total(1), door);
    EXPECT_GT(Total(2), 0);
}

}  // namespace face_capture_widget_test
}  // namespace Corvane
