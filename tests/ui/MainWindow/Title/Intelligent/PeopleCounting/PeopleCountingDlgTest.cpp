#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingDlg.h"

#include <gtest/gtest.h>

#include <memory>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "SimulatedSite/Site.h"
#include "support/ClientLook.h"
#include "support/FileSizeLimit.h"
#include "support/ShownNotices.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportPageFixture.h"
#include "ui/MainWindow/Title/Intelligent/Chart/MultiBarChartData.h"
#include "ui/MainWindow/Title/Intelligent/Chart/PeopleCountingMultiBarChart.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearchManager.h"
#include "ui/Public/PublicWidget/CSVLogController.h"

namespace Corvane {
namespace people_counting_dlg_test {

// The count types a page offers outside the Chinese interface, by index.
enum CountIndex
{
    kTwoPeriods = 0,
    kOnePeriod = 1,
};
enum ReportIndex
{
    kDaily = 0,
    kWeekly = 1,
    kMonthly = 2,
    kAnnual = 3
};
enum StatisticsIndex
{
    kEnter = 0,
    kExit = 1,
    kBoth = 2
};

constexpr char kDoor[] = "Door_Lobby Recorder";

NVX_PDC_RESULT Record(int year, int month, int day, int hour, std::uint32_t entered, std::uint32_t exited = 0)
{
    NVX_PDC_RESULT record{};
    record.dwSize = sizeof record;
    record.struStartTime = {static_cast<std::uint16_t>(year),
                            static_cast<std::uint8_t>(month),
                            static_cast<std::uint8_t>(day),
                            static_cast<std::uint8_t>(hour),
                            0,
                            0,
                            0};
    record.dwEnterNum = entered;
    record.dwLeaveNum = exited;
    return record;
}

PeopleCountingResultStruct Result(unsigned int camera, const QDate& begin, std::vector<NVX_PDC_RESULT> records)
{
    PeopleCountingResultStruct result;
    result.nCameraID = camera;
    result.tBegin = QDateTime(begin, QTime(0, 0)).toSecsSinceEpoch();
    result.struData.vecRecords = std::move(records);
    return result;
}

std::vector<std::uint32_t> Entered(const PeopleCountingResultStruct& result)
{
    std::vector<std::uint32_t> entered;
    for (const NVX_PDC_RESULT& record : result.struData.vecRecords)
        entered.push_back(record.dwEnterNum);
    return entered;
}

QStringList Zeros(int count)
{
    QStringList zeros;
    for (int i = 0; i < count; ++i)
        zeros << QStringLiteral("0");
    return zeros;
}

class PeopleCountingDlgTest : public corvane::test::CReportPageTest<CPeopleCountingDlg>
{
protected:
    std::unique_ptr<CPeopleCountingDlg> MakePage() override { return std::make_unique<CPeopleCountingDlg>(false); }
    void ReleaseManager() override
    {
        CorvaGUIToolkit::CObjectSingleton<CPeopleCountingSearchManager>::ReleaseInstance();
    }

    const Ravador::CMultiBarChartData& Bars() const
    {
        return static_cast<const Ravador::CMultiBarChartData&>(
            Find<CPeopleCountingMultiBarChart>("m_pPageBarChart")->ChartData());
    }
    // A legend title as it reads: the lines it is wrapped into, joined.
    QString Title(const char* label) const { return Find<QLabel>(label)->text().replace('\n', ' '); }
    bool Shown(const char* label) const { return Find<QLabel>(label)->isVisible(); }
    void Search()
    {
        QTest::mouseClick(Find<QPushButton>("m_pBtnSearch"), Qt::LeftButton);
        Settle();
    }
};

TEST_F(PeopleCountingDlgTest, OpensOnTheBarChartWithTheOneCameraModesAndTwoDates)
{
    const QComboBox* modes = Find<QComboBox>("m_pComboCountType");
    ASSERT_EQ(modes->count(), 2);
    EXPECT_EQ(modes->itemText(0), QStringLiteral("SingleChannelMutiTime"));
    EXPECT_EQ(modes->itemText(1), QStringLiteral("SingleChannelSingleTime"));
    EXPECT_TRUE(Find<QDateTimeEdit>("m_pDateTimeBeginTwo")->isVisible()) << "two periods at start";
    EXPECT_EQ(Find<QDateTimeEdit>("m_pDateTimeBeginOne")->date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(Find<QDateTimeEdit>("m_pDateTimeBeginTwo")->date(), QDate::currentDate());
    EXPECT_EQ(Find<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    EXPECT_EQ(Headers(), (QStringList{"Time", "Data", "Data"}));
    ASSERT_EQ(Bars().m_vecXItems.size(), 24u);
    EXPECT_EQ(Bars().m_vecXItems.front(), "00:00-01:00");

    Choose("m_pComboCountType", kOnePeriod);
    EXPECT_FALSE(Find<QDateTimeEdit>("m_pDateTimeBeginTwo")->isVisible());
    QTest::mouseClick(Find<QToolButton>("m_pBtnLineChart"), Qt::LeftButton);
    EXPECT_EQ(Find<QStackedWidget>("stackedWidget")->currentIndex(), 1);
}

// Records whose start time names no slot of the period are left out rather
// than written past the slots.
TEST_F(PeopleCountingDlgTest, RecordsGoToTheSlotTheirStartNamesAndNoneBeyond)
{
    struct Case
    {
        const char* what;
        int report;
        QDate date;
        std::vector<NVX_PDC_RESULT> records;
        std::vector<std::uint32_t> entered;
    };
    std::vector<std::uint32_t> day(24, 0);
    day[0] = 5;
    day[23] = 7;
    std::vector<std::uint32_t> april(30, 0);
    april[29] = 4;
    const Case cases[] = {
        {"hours 0 and 23, and an hour 30",
         kDaily,
         {2026, 3, 9},
         {Record(2026, 3, 9, 0, 5), Record(2026, 3, 9, 23, 7), Record(2026, 3, 9, 30, 9)},
         day},
        {"a Wednesday; a date that is none",
         kWeekly,
         {2024, 5, 15},
         {Record(2024, 5, 15, 0, 3), Record(2024, 2, 31, 0, 8)},
         {0, 0, 3, 0, 0, 0, 0}},
        {"day 30 of April, a day 0 and a day 31",
         kMonthly,
         {2026, 4, 1},
         {Record(2026, 4, 30, 0, 4), Record(2026, 4, 0, 0, 1), Record(2026, 4, 31, 0, 2)},
         april},
        {"December; months 0 and 13",
         kAnnual,
         {2026, 1, 1},
         {Record(2026, 12, 1, 0, 6), Record(2026, 0, 1, 0, 1), Record(2026, 13, 1, 0, 2)},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Choose("m_pComboReportType", c.report);
        PeopleCountingResultStruct result = Result(1, c.date, c.records);
        m_page->ProcessShowData(result);
        EXPECT_EQ(c.entered, Entered(result));
    }
}

// Two monthly periods of months of different length each keep their own days.
TEST_F(PeopleCountingDlgTest, MonthlyPeriodsEachHaveTheirOwnMonthsDays)
{
    Choose("m_pComboReportType", kMonthly);
    SetDate({2023, 3, 1});
    SetDate({2023, 2, 1}, "m_pDateTimeBeginTwo");
    long begin = 0;
    long end = 0;
    int type = 0;
    // The second period is the one stored last, as after a search.
    m_page->GetSearchTime(begin, end, type, QDate(2023, 2, 1));
    PeopleCountingResultStruct march = Result(1, {2023, 3, 1}, {Record(2023, 3, 30, 0, 9)});
    PeopleCountingResultStruct february = Result(1, {2023, 2, 1}, {Record(2023, 2, 28, 0, 2)});
    m_page->ProcessShowData(march);
    m_page->ProcessShowData(february);
    ASSERT_EQ(Entered(march).size(), 31u);
    EXPECT_EQ(Entered(march)[29], 9u) << "the 30th of March is kept";
    ASSERT_EQ(Entered(february).size(), 28u);
    EXPECT_EQ(Entered(february)[27], 2u);

    CheckCamera("Lobby Recorder", "Door");
    m_page->ShowBarCurveChart({march, february}, OneCameraTwoPeriods);
    EXPECT_EQ(Column(0).size(), 31) << "as many rows as the longer month";
    EXPECT_EQ(Column(1)[29], QStringLiteral("9"));
    EXPECT_EQ(Column(2)[27], QStringLiteral("2"));
    EXPECT_EQ(Column(2)[30], QStringLiteral("0")) << "the shorter period padded";
    EXPECT_EQ(Bars().m_vecXItems.size(), 31u) << "the March axis";
}

TEST_F(PeopleCountingDlgTest, BothMeasuresOfOneCameraAreTwoSeriesWithTheirTitlesAndLegend)
{
    Choose("m_pComboCountType", kOnePeriod);
    Choose("m_pComboStatisticsType", kBoth);
    SetDate({2026, 3, 9});
    CheckCamera("Lobby Recorder", "Door");
    PeopleCountingResultStruct result =
        Result(CameraID(kDoor), {2026, 3, 9}, {Record(2026, 3, 9, 8, 40, 10), Record(2026, 3, 9, 9, 1000000, 0)});
    m_page->ProcessShowData(result);
    m_page->ShowBarCurveChart({result}, OneCameraOnePeriod);

    EXPECT_EQ(Headers(), (QStringList{"Time", "Door_Lobby Recorder Time2026-03-09 People Entered",
                                      "Door_Lobby Recorder Time2026-03-09 People Exited"}));
    EXPECT_EQ(Title("m_pLabelTitleOne"), Headers()[1]);
    EXPECT_EQ(Title("m_pLabelTitleTwo"), Headers()[2]);
    EXPECT_TRUE(Shown("m_pLabelTitleTwo"));
    EXPECT_FALSE(Shown("m_pLabelTitleThree"));
    ASSERT_EQ(Column(0).size(), 24);
    EXPECT_EQ(Column(0)[8], QStringLiteral("08:00-09:00"));
    EXPECT_EQ(Column(1)[8], QStringLiteral("40"));
    EXPECT_EQ(Column(2)[8], QStringLiteral("10"));
    EXPECT_EQ(Column(1)[9], QStringLiteral("1e+06"));
    EXPECT_EQ(Column(1)[0], QStringLiteral("0")) << "the table keeps the zeros";
    ASSERT_EQ(Bars().m_vecBarItems.size(), 2u);
    EXPECT_DOUBLE_EQ(Bars().m_vecBarItems[0].m_vecValues[0], 0.1) << "the bars show a sliver";
}

// Before a search no colour of the legend stands without a title; after it
// each shown colour has its series' title beside it, whole, wrapped to its
// column, and in the window's page area the page needs no scroll bar at the
// first-start size, also after a larger one.
TEST_F(PeopleCountingDlgTest, EachColourOfTheLegendStandsBesideItsSeriesTitle)
{
    const corvane::test::ClientLook look;
    QScrollArea area;
    area.setWidgetResizable(true);
    area.setWidget(m_page.get());
    const auto release = qScopeGuard([&area] { area.takeWidget(); });
    area.resize(1024, 660);
    area.show();
    Settle();
    const char* const colours[] = {"m_pLabelColorOne", "m_pLabelColorTwo", "m_pLabelColorThree", "m_pLabelColorFour"};
    const char* const titles[] = {"m_pLabelTitleOne", "m_pLabelTitleTwo", "m_pLabelTitleThree", "m_pLabelTitleFour"};
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(Shown(colours[k])) << colours[k] << " before any search";

    Choose("m_pComboStatisticsType", kBoth);
    SetDate({2026, 3, 9});
    CheckCamera("Lobby Recorder", "Door");
    const PeopleCountingResultStruct result = Result(CameraID(kDoor), {2026, 3, 9}, {Record(2026, 3, 9, 8, 40, 10)});
    m_page->ShowBarCurveChart({result}, OneCameraTwoPeriods);
    area.resize(1440, 792);
    Settle();
    area.resize(1024, 660);
    Settle();
    ASSERT_EQ(Headers().size(), 5) << "two periods, both measures";
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(titles[k]);
        EXPECT_TRUE(Shown(colours[k]));
        EXPECT_TRUE(Shown(titles[k]));
        const auto* title = Find<QLabel>(titles[k]);
        EXPECT_EQ(Title(titles[k]), Headers()[k + 1]);
        for (const QString& line : title->text().split('\n'))
            EXPECT_LE(title->fontMetrics().horizontalAdvance(line), title->contentsRect().width())
                << line.toStdString();
        EXPECT_GE(title->height(), title->sizeHint().height()) << "every line shows";
    }
    EXPECT_EQ(area.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(area.horizontalScrollBar()->maximum(), 0);
}

// Groups add up their cameras' results slot by slot; a camera, group or
// period without a result still has its series, of zeros.
TEST_F(PeopleCountingDlgTest, GroupsAddUpTheirCamerasAndMissingResultsAreZeros)
{
    Choose("m_pComboStatisticsType", kBoth);
    SetDate({2026, 3, 9});
    SetDate({2026, 3, 10}, "m_pDateTimeBeginTwo");
    // The door's box leaves its group partly checked: the group is the one searched.
    CheckCamera("Lobby Recorder", "Door");
    const std::int32_t lobby = static_cast<std::int32_t>(GroupID("Lobby Recorder"));
    const auto grouped = [lobby](PeopleCountingResultStruct result) {
        result.iGroupID = lobby;
        return result;
    };
    PeopleCountingResultStruct door = grouped(Result(CameraID(kDoor), {2026, 3, 9}, {Record(2026, 3, 9, 9, 3, 1)}));
    PeopleCountingResultStruct desk =
        grouped(Result(CameraID("Desk_Lobby Recorder"), {2026, 3, 9}, {Record(2026, 3, 9, 9, 5, 2)}));
    m_page->ProcessShowData(door);
    m_page->ProcessShowData(desk);

    m_page->ShowBarCurveChart({door, desk}, MultiGroupOnePeriod);
    EXPECT_EQ(Headers(), (QStringList{"Time", "Lobby Recorder Time2026-03-09 People Entered&Exited"}));
    EXPECT_EQ(Column(1)[9], QStringLiteral("11")) << "both cameras, both ways";

    m_page->ShowBarCurveChart({door, desk}, OneGroupTwoPeriods);
    ASSERT_EQ(Headers().size(), 3);
    EXPECT_EQ(Column(1)[9], QStringLiteral("11"));
    EXPECT_EQ(Column(2), Zeros(24)) << "no result for the second day";

    m_page->ShowBarCurveChart({desk}, MultiCameraOnePeriod);
    EXPECT_EQ(Column(1), Zeros(24)) << "the door has no result of its own";
    ASSERT_EQ(Bars().m_vecBarItems.size(), 1u);
    EXPECT_EQ(Find<CPeopleCountingMultiBarChart>("m_pPageBarChart")->YAxisScale().size(), 11u)
        << "nothing above 0: a scale of 0 to 100";
}

TEST_F(PeopleCountingDlgTest, TheSameDateTwiceIsRefusedAndNothingIsSearched)
{
    SetDate({2026, 3, 9});
    SetDate({2026, 3, 11}, "m_pDateTimeBeginTwo");
    Choose("m_pComboReportType", kWeekly);
    CheckCamera("Lobby Recorder", "Door");
    Site().ClearJournal();
    Search();
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{"Times should not be same in mutile time search."});
    EXPECT_TRUE(Site().GetCalls("NVX_StartRemoteConfig").empty());
}

// "Counting" asks for the smart analysis kind, "PeopleCounting" for the
// professional one; the camera lists only the professional one.
TEST_F(PeopleCountingDlgTest, TheSmartFlagDecidesWhichCamerasCount)
{
    ASSERT_TRUE(Site().SetCapability(SiteLogIn("REC-1"), "VcaAbility:1",
                                     "<VcaAbility><isSupportPeopleCounting>true</isSupportPeopleCounting>"
                                     "<AnalysisKinds>professionalIntelligence</AnalysisKinds></VcaAbility>"));
    for (const bool smart : {false, true}) {
        SCOPED_TRACE(smart ? "Counting" : "PeopleCounting");
        m_page = std::make_unique<CPeopleCountingDlg>(smart);
        m_page->show();
        Choose("m_pComboCountType", kOnePeriod);
        SetDate({2026, 3, 9});
        CheckCamera("Lobby Recorder", "Door");
        Search();
        ASSERT_EQ(Column(1).size(), 24);
        long total = 0;
        for (const QString& value : Column(1))
            total += value.toLong();
        EXPECT_EQ(total > 0, !smart);
    }
}

TEST_F(PeopleCountingDlgTest, ExportWritesTheTableWithItsHeaderNamesWholeAndSaysWhenItFails)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QTest::mouseClick(Find<QToolButton>("m_pBtnExport"), Qt::LeftButton);
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{"There is no data to be exported."});
    Dataloom::CInformationMgr().CloseAllNotices();

    Choose("m_pComboCountType", kOnePeriod);
    Choose("m_pComboReportType", kWeekly);
    SetDate({2024, 5, 15});
    long begin = 0;
    long end = 0;
    int type = 0;
    m_page->GetSearchTime(begin, end, type, QDate(2024, 5, 15));
    m_page->ShowTableList({{1, 2, 3, 4, 5, 6, 7}}, {"Gate, North Time2024-05-15 People Entered"}, OneCameraOnePeriod);

    EXPECT_EQ(AnswerSaveDialog(QString()), QStringLiteral("Export PeopleCounting Data"));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "cancelled: nothing written";
    EXPECT_EQ(m_page->SetExcelFileName(), QStringLiteral("Weekly Report_20240513_20240519"));

    const QString path = folder.filePath(QStringLiteral("week.csv"));
    AnswerSaveDialog(path);
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{"Backup successful."});
    QVector<QStringList> rows;
    ASSERT_TRUE(CCSVLogController(nullptr).ParsarImportFile(rows, path));
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[0], (QStringList{"Time", "Gate, North Time2024-05-15 People Entered"})) << "one header field";
    EXPECT_EQ(rows[1], (QStringList{"Monday", "1"}));
    EXPECT_EQ(rows[7], (QStringList{"Sunday", "7"}));

    Dataloom::CInformationMgr().CloseAllNotices();
    {
        corvane::test::FileSizeLimit full(16);
        AnswerSaveDialog(folder.filePath(QStringLiteral("full.csv")));
    }
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{"Export failed."}) << "a failed write is no backup";
}

}  // namespace people_counting_dlg_test
}  // namespace Corvane
