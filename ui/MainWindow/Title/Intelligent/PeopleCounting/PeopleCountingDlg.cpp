// The people-counting report page. Device records are put into slotCount only
// where their start time names a slot of the period, so a record with an hour,
// day or month out of range never reaches past the slotCount.

#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingDlg.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QPointer>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaGUIToolkit/TextFit.h"
#include "libFoundry/Log.h"
#include "ui/CorvaApplication/ClientPropertyMgr.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentType.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCountingCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/ReportExport.h"
#include "ui/MainWindow/Title/Intelligent/ReportPageControls.h"
#include "ui/MainWindow/Title/Intelligent/ReportPeriod.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"
#include "ui_PeopleCounting.h"

namespace Corvane {

namespace people_counting_page {

constexpr char kLogTag[] = "PeopleCountingDlg";
// The whole series title of a legend label, whose text is the title wrapped.
constexpr char kLegendTitleProperty[] = "strText";
// The legend's height in the form.
constexpr int kLegendHeight = 50;

using Series = QVector<double>;
using SeriesList = QVector<Series>;

enum StatisticsType
{
    Enter = 0,
    Exit = 1,
    EnterAndExit = 2,
};

const char* const kWeekdays[] = {
    QT_TRANSLATE_NOOP("Corvane::CPeopleCountingDlg", "Monday"),
    QT_TRANSLATE_NOOP("Corvane::CPeopleCountingDlg", "Tuesday"),
    QT_TRANSLATE_NOOP("Corvane::CPeopleCountingDlg", "Wednesday"),
    QT_TRANSLATE_NOOP("Corvane::CPeopleCountingDlg", "Thursday"),
    QT_TRANSLATE_NOOP("Corvane::CPeopleCountingDlg", "Friday"),
    QT_TRANSLATE_NOOP("Corvane::CPeopleCountingDlg", "Saturday"),
    QT_TRANSLATE_NOOP("Corvane::CPeopleCountingDlg", "Sunday"),
};

const char* const kMonths[] = {
    QT_TRANSLATE_NOOP("Corvane::CPeopleCountingDlg", "January"),
    QT_TRANSLATE_NOOP("Corvane::CPeopleCountingDlg", "February"),
    QT_TRANSLATE_NOOP("Corvane::CPeopleCountingDlg", "March"),
    QT_TRANSLATE_NOOP("Corvane::CPeopleCountingDlg", "April"),
    QT_TRANSLATE_NOOP("Corvane::CPeopleCountingDlg", "May"),
    QT_TRANSLATE_NOOP("Corvane::CPeopleCountingDlg", "June"),
    QT_TRANSLATE_NOOP("Corvane::CPeopleCountingDlg", "July"),
    QT_TRANSLATE_NOOP("Corvane::CPeopleCountingDlg", "August"),
    QT_TRANSLATE_NOOP("Corvane::CPeopleCountingDlg", "September"),
    QT_TRANSLATE_NOOP("Corvane::CPeopleCountingDlg", "October"),
    QT_TRANSLATE_NOOP("Corvane::CPeopleCountingDlg", "November"),
    QT_TRANSLATE_NOOP("Corvane::CPeopleCountingDlg", "December"),
};

QString Translated(const char* text)
{
    return QCoreApplication::translate("Corvane::CPeopleCountingDlg", text);
}

// The slot of a record's start time in a period of the report type with
// slotCount slotCount; -1 when the record names none.
int SlotOf(const NVX_PDC_RESULT& record, int reportType, int slotCount)
{
    const tagNVX_TIME_EX& start = record.struStartTime;
    int slot = -1;
    switch (reportType) {
        case IntelligentType::Daily:
            slot = start.byHour;
            break;
        case IntelligentType::Weekly:
            slot = QDate(start.wYear, start.byMonth, start.byDay).dayOfWeek() - 1;
            break;
        case IntelligentType::Monthly:
            slot = start.byDay - 1;
            break;
        case IntelligentType::Yearly:
            slot = start.byMonth - 1;
            break;
        default:
            break;
    }
    return slot >= 0 && slot < slotCount ? slot : -1;
}

// The value series of one result's slot records: one, or entered and exited
// apart when split.
SeriesList ResultSeries(const std::vector<NVX_PDC_RESULT>& records, int statisticsType, bool split)
{
    SeriesList series(split ? 2 : 1);
    for (const NVX_PDC_RESULT& record : records) {
        if (split) {
            series[0] << double(record.dwEnterNum);
            series[1] << double(record.dwLeaveNum);
        } else if (statisticsType == Enter) {
            series[0] << double(record.dwEnterNum);
        } else if (statisticsType == Exit) {
            series[0] << double(record.dwLeaveNum);
        } else {
            series[0] << double(record.dwEnterNum) + double(record.dwLeaveNum);
        }
    }
    return series;
}

Series PaddedTo(Series series, int slotCount)
{
    if (series.size() < slotCount)
        series.resize(slotCount);
    return series;
}

using Matches = std::function<bool(const PeopleCountingResultStruct&)>;

Matches ByCamera(unsigned int camera)
{
    return [camera](const PeopleCountingResultStruct& result) { return result.nCameraID == camera; };
}

Matches ByGroup(unsigned int group)
{
    return [group](const PeopleCountingResultStruct& result) {
        return result.iGroupID == static_cast<std::int32_t>(group);
    };
}

Matches ByBegin(long begin)
{
    return [begin](const PeopleCountingResultStruct& result) { return result.tBegin == begin; };
}

// The series of the first result that matches; empty series when none does.
SeriesList FirstResultSeries(const QVector<PeopleCountingResultStruct>& results, const Matches& matches,
                             int statisticsType, bool split)
{
    const auto found = std::find_if(results.begin(), results.end(), matches);
    return found == results.end() ? SeriesList(split ? 2 : 1)
                                  : ResultSeries(found->struData.vecRecords, statisticsType, split);
}

// Every result that matches, added slot by slot; a longer one lengthens the sum.
Series SummedSeries(const QVector<PeopleCountingResultStruct>& results, const Matches& matches, int statisticsType)
{
    Series sum;
    for (const PeopleCountingResultStruct& result : results) {
        if (!matches(result))
            continue;
        const Series values = ResultSeries(result.struData.vecRecords, statisticsType, false)[0];
        if (sum.size() < values.size())
            sum.resize(values.size());
        for (int k = 0; k < values.size(); ++k)
            sum[k] += values[k];
    }
    return sum;
}

double Largest(const SeriesList& series)
{
    double largest = 0;
    for (const Series& one : series)
        for (double value : one)
            largest = std::max(largest, value);
    return largest;
}

}  // namespace people_counting_page

using namespace people_counting_page;

CPeopleCountingDlg::CPeopleCountingDlg(bool bSmartCapability, QWidget* parent)
    : QFrame(parent), m_pUi(new Ui_PeopleCountingUi), m_bSmartCapability(bSmartCapability)
{
    m_pUi->setupUi(this);
    // Held for the application's life, never by a page.
    CorvaGUIToolkit::CObjectSingleton<CPeopleCountingSearchManager>::Instance();
    connect(m_pUi->m_pBtnSearch, &QAbstractButton::clicked, this, &CPeopleCountingDlg::OnBtnSearch);
    connect(m_pUi->m_pBtnBarChart, &QAbstractButton::clicked, this, &CPeopleCountingDlg::OnPeopleCountShowTypeChanged);
    connect(m_pUi->m_pBtnLineChart, &QAbstractButton::clicked, this, &CPeopleCountingDlg::OnPeopleCountShowTypeChanged);
    connect(m_pUi->m_pBtnExport, &QAbstractButton::clicked, this, &CPeopleCountingDlg::OnBtnExport);
    InitUiParam();
}

CPeopleCountingDlg::~CPeopleCountingDlg()
{
    delete m_pUi;
}

void CPeopleCountingDlg::InitUiParam()
{
    m_pUi->pLocationViewWidget->SetView(m_pUi->pCameraTreeView);

    m_pUi->m_pComboReportType->clear();
    ReportPageControls::AddReportTypes(*this, *m_pUi->m_pComboReportType);
    connect(m_pUi->m_pComboReportType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPeopleCountingDlg::OnReportTimeTypeChanged);

    const QDate today = QDate::currentDate();
    m_pUi->m_pDateTimeBeginOne->setDateTime(QDateTime(today.addDays(-1), QTime(0, 0, 0)));
    m_pUi->m_pDateTimeBeginTwo->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    for (QDateTimeEdit* editor : {m_pUi->m_pDateTimeBeginOne, m_pUi->m_pDateTimeBeginTwo}) {
        editor->setLocale(QLocale::system());
        editor->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }

    m_pUi->m_pComboCountType->clear();
    if (CClientPropertyMgr::Instance()->GetCurrentLanguage() == tagTranslationLanguage::Chinese) {
        m_pUi->m_pComboCountType->addItem(tr("MutiChannelSingleTime"), int(MultiCameraOnePeriod));
        m_pUi->m_pComboCountType->addItem(tr("MutiGroupSingleTime"), int(MultiGroupOnePeriod));
        m_pUi->m_pComboCountType->addItem(tr("SingleChannelMutiTime"), int(OneCameraTwoPeriods));
        m_pUi->m_pComboCountType->addItem(tr("SingleChannelSingleTime"), int(OneCameraOnePeriod));
        m_pUi->m_pComboCountType->addItem(tr("SingleGroupMutiTime"), int(OneGroupTwoPeriods));
    } else {
        m_pUi->m_pComboCountType->addItem(tr("SingleChannelMutiTime"), int(OneCameraTwoPeriods));
        m_pUi->m_pComboCountType->addItem(tr("SingleChannelSingleTime"), int(OneCameraOnePeriod));
    }
    connect(m_pUi->m_pComboCountType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPeopleCountingDlg::OnCountTypeChanged);
    m_pUi->m_pComboCountType->setCurrentIndex(0);
    OnCountTypeChanged(0);

    m_pUi->m_pComboStatisticsType->clear();
    m_pUi->m_pComboStatisticsType->addItem(tr("Enter"), int(Enter));
    m_pUi->m_pComboStatisticsType->addItem(tr("Exit"), int(Exit));
    m_pUi->m_pComboStatisticsType->addItem(tr("Enter&Exit"), int(EnterAndExit));
    m_pUi->m_pComboStatisticsType->setCurrentIndex(0);

    m_pUi->m_pTableViewData->SetHeaderLabels({tr("Time"), tr("Data"), tr("Data")});
    m_pUi->m_pTableViewData->setColumnWidth(0, 140);
    for (int column = 1; column <= 4; ++column)
        m_pUi->m_pTableViewData->setColumnWidth(column, 220);

    ShowChartPage(true);
    for (Ravador::CXYChartBase* chart : Charts()) {
        chart->SetXItems(m_pUi->m_pPageBarChart->GetXAxisList(IntelligentType::Daily, QDate(), false));
        chart->SetChartAttribute(Ravador::CChartData::Attribute4, true);
        chart->SetXAxisTitle(tr("hour"));
        chart->SetYAxisTitle(tr("People Entered"));
        chart->SetYAxisScale(0, 100);
    }
    // No series is named before the first search: no colour stands without its title.
    ShowLegendEntries(0);
    for (QLabel* title : LegendTitles())
        title->installEventFilter(this);
}

// The bar chart first, as the page configures them.
QVector<Ravador::CXYChartBase*> CPeopleCountingDlg::Charts() const
{
    return {m_pUi->m_pPageBarChart, m_pUi->m_pPageLineChart};
}

void CPeopleCountingDlg::ShowChartPage(bool bBar)
{
    m_pUi->stackedWidget->setCurrentIndex(bBar ? 0 : 1);
    ReportPageControls::SelectChartButton(*m_pUi->m_pBtnBarChart, *m_pUi->m_pBtnLineChart, bBar);
}

void CPeopleCountingDlg::OnPeopleCountShowTypeChanged()
{
    ShowChartPage(sender() == m_pUi->m_pBtnBarChart);
}

void CPeopleCountingDlg::OnCountTypeChanged(int iIndex)
{
    if (iIndex < 0)
        return;
    const auto type = PeopleCountingModelType(m_pUi->m_pComboCountType->itemData(iIndex).toInt());
    // The view moves to the new model before the old one goes.
    CPeopleCountingCameraModel* previous = m_pCameraModel;
    m_pCameraModel = new CPeopleCountingCameraModel(ResourceTreeParam::GroupManager(), this, type);
    ReportPageControls::ShowCountType(*m_pUi->pCameraTreeView, m_pCameraModel,
                                      type == MultiGroupOnePeriod || type == OneGroupTwoPeriods,
                                      type == OneCameraTwoPeriods || type == OneGroupTwoPeriods,
                                      *m_pUi->m_pLabelBeginTimeTwo, *m_pUi->m_pDateTimeBeginTwo);
    delete previous;
}

void CPeopleCountingDlg::OnReportTimeTypeChanged(int iIndex)
{
    if (iIndex < 0)
        return;
    ReportPageControls::ShowDateFormat(m_pUi->m_pComboReportType->itemData(iIndex).toInt(),
                                       {m_pUi->m_pDateTimeBeginOne, m_pUi->m_pDateTimeBeginTwo});
}

int CPeopleCountingDlg::CurrentReportType() const
{
    return m_pUi->m_pComboReportType->currentData().toInt();
}

int CPeopleCountingDlg::CurrentStatisticsType() const
{
    return m_pUi->m_pComboStatisticsType->currentData().toInt();
}

PeopleCountingModelType CPeopleCountingDlg::CurrentMode() const
{
    return PeopleCountingModelType(m_pUi->m_pComboCountType->currentData().toInt());
}

void CPeopleCountingDlg::ShowNotice(const QString& text)
{
    ReportPageControls::ShowNotice(*this, text);
}

bool CPeopleCountingDlg::GetSearchTime(long& begin, long& end, int& reportType, const QDate& date)
{
    reportType = CurrentReportType();
    ReportPeriod::Bounds(reportType, date, m_dtSearchBegin, m_dtSearchEnd);
    begin = ReportPeriod::Seconds(m_dtSearchBegin);
    end = ReportPeriod::Seconds(m_dtSearchEnd);
    return true;
}

bool CPeopleCountingDlg::ReadPeriods(int periods, QVector<long>& begins, QVector<long>& ends, int& reportType,
                                     QStringList& texts)
{
    const QDateTimeEdit* editors[] = {m_pUi->m_pDateTimeBeginOne, m_pUi->m_pDateTimeBeginTwo};
    for (int i = 0; i < periods; ++i) {
        long begin = 0;
        long end = 0;
        GetSearchTime(begin, end, reportType, editors[i]->date());
        begins << begin;
        ends << end;
        texts << editors[i]->text();
    }
    if (periods == 2 && begins[0] == begins[1] && ends[0] == ends[1]) {
        ShowNotice(tr("Times should not be same in mutile time search."));
        return false;
    }
    return true;
}

bool CPeopleCountingDlg::CheckedCameras(QVector<corvane::CameraStruct>& cameras, int most)
{
    return ReportPageControls::CheckedCameras(*this, *m_pCameraModel, cameras, most);
}

bool CPeopleCountingDlg::CheckedGroups(QVector<unsigned int>& groupIDs, QList<QString>& names, int most)
{
    return ReportPageControls::CheckedGroups(*this, *m_pCameraModel, groupIDs, names, most);
}

QString CPeopleCountingDlg::Measure(int statisticsType) const
{
    switch (statisticsType) {
        case Enter:
            return tr("People Entered");
        case Exit:
            return tr("People Exited");
        default:
            return tr("People Entered&Exited");
    }
}

void CPeopleCountingDlg::AppendTitles(QList<QString>& titles, const QStringList& names, const QStringList& texts,
                                      bool bOneCamera) const
{
    const int statistics = CurrentStatisticsType();
    for (const QString& name : names) {
        for (const QString& text : texts) {
            if (bOneCamera && statistics == EnterAndExit)
                titles << ReportPageControls::SeriesTitle(*this, name, text, Measure(Enter))
                       << ReportPageControls::SeriesTitle(*this, name, text, Measure(Exit));
            else
                titles << ReportPageControls::SeriesTitle(*this, name, text, Measure(statistics));
        }
    }
}

bool CPeopleCountingDlg::GetSearchParam(QVector<corvane::CameraStruct>& cameras, long& begin, long& end,
                                        int& reportType, QList<QString>& titles)
{
    QVector<long> begins;
    QVector<long> ends;
    QStringList texts;
    cameras.clear();
    if (!m_pCameraModel || !ReadPeriods(1, begins, ends, reportType, texts) || !CheckedCameras(cameras, 2))
        return false;
    begin = begins[0];
    end = ends[0];
    for (const QString& name : ReportPageControls::CameraNames(cameras))
        AppendTitles(titles, {name}, texts, false);
    return true;
}

bool CPeopleCountingDlg::GetSearchParam(QVector<unsigned int>& groupIDs, long& begin, long& end, int& reportType,
                                        QList<QString>& titles)
{
    QVector<long> begins;
    QVector<long> ends;
    QStringList texts;
    QList<QString> names;
    groupIDs.clear();
    if (!m_pCameraModel || !ReadPeriods(1, begins, ends, reportType, texts) || !CheckedGroups(groupIDs, names, 2))
        return false;
    begin = begins[0];
    end = ends[0];
    AppendTitles(titles, names, texts, false);
    return true;
}

bool CPeopleCountingDlg::GetSearchParam(corvane::CameraStruct& camera, QVector<long>& begins, QVector<long>& ends,
                                        int& reportType, QList<QString>& titles)
{
    QStringList texts;
    QVector<corvane::CameraStruct> cameras;
    if (!m_pCameraModel || !ReadPeriods(2, begins, ends, reportType, texts) || !CheckedCameras(cameras, 1))
        return false;
    camera = cameras[0];
    AppendTitles(titles, ReportPageControls::CameraNames(cameras), texts, true);
    return true;
}

bool CPeopleCountingDlg::GetSearchParam(unsigned int& groupID, QVector<long>& begins, QVector<long>& ends,
                                        int& reportType, QList<QString>& titles)
{
    QStringList texts;
    QVector<unsigned int> groupIDs;
    QList<QString> names;
    if (!m_pCameraModel || !ReadPeriods(2, begins, ends, reportType, texts) || !CheckedGroups(groupIDs, names, 1))
        return false;
    groupID = groupIDs[0];
    AppendTitles(titles, {names[0]}, texts, false);
    return true;
}

bool CPeopleCountingDlg::GetSearchParam(corvane::CameraStruct& camera, long& begin, long& end, int& reportType,
                                        QList<QString>& titles)
{
    QVector<long> begins;
    QVector<long> ends;
    QStringList texts;
    QVector<corvane::CameraStruct> cameras;
    if (!m_pCameraModel || !ReadPeriods(1, begins, ends, reportType, texts) || !CheckedCameras(cameras, 1))
        return false;
    camera = cameras[0];
    begin = begins[0];
    end = ends[0];
    AppendTitles(titles, ReportPageControls::CameraNames(cameras), texts, true);
    return true;
}

void CPeopleCountingDlg::OnBtnSearch()
{
    if (!m_pCameraModel)
        return;
    CPeopleCountingSearchManager* manager = CorvaGUIToolkit::CObjectSingleton<CPeopleCountingSearchManager>::Instance();
    manager->SetParentWidget(this);
    const PeopleCountingModelType mode = CurrentMode();
    QList<QString> titles;
    int reportType = 0;
    long begin = 0;
    long end = 0;
    QVector<long> begins;
    QVector<long> ends;
    corvane::CameraStruct camera;
    // The wait runs the event loop: the page may be closed before it returns.
    const QPointer<CPeopleCountingDlg> alive(this);
    if (mode == MultiCameraOnePeriod) {
        QVector<corvane::CameraStruct> cameras;
        if (!GetSearchParam(cameras, begin, end, reportType, titles))
            return;
        manager->SearchPeopleCountingData(cameras, begin, end, reportType, m_bSmartCapability);
    } else if (mode == MultiGroupOnePeriod) {
        QVector<unsigned int> groupIDs;
        if (!GetSearchParam(groupIDs, begin, end, reportType, titles))
            return;
        manager->SearchPeopleCountingData(groupIDs, begin, end, reportType, m_bSmartCapability);
    } else if (mode == OneCameraTwoPeriods) {
        if (!GetSearchParam(camera, begins, ends, reportType, titles))
            return;
        manager->SearchPeopleCountingData(camera, begins, ends, reportType, m_bSmartCapability);
    } else if (mode == OneGroupTwoPeriods) {
        unsigned int groupID = 0;
        if (!GetSearchParam(groupID, begins, ends, reportType, titles))
            return;
        manager->SearchPeopleCountingData(groupID, begins, ends, reportType, m_bSmartCapability);
    } else if (mode == OneCameraOnePeriod) {
        if (!GetSearchParam(camera, begin, end, reportType, titles))
            return;
        manager->SearchPeopleCountingData(camera, {begin}, {end}, reportType, m_bSmartCapability);
    } else {
        return;
    }
    if (!alive)
        return;
    QVector<PeopleCountingResultStruct> results;
    manager->GetPeopleCountingData(results);
    for (PeopleCountingResultStruct& result : results)
        ProcessShowData(result);
    ShowBarCurveChart(results, mode);
}

// A monthly result has the days of its own period's month, so two periods of
// months of different length each keep their days.
void CPeopleCountingDlg::ProcessShowData(PeopleCountingResultStruct& result)
{
    const int reportType = CurrentReportType();
    int slotCount = 0;
    switch (reportType) {
        case IntelligentType::Daily:
            slotCount = 24;
            break;
        case IntelligentType::Weekly:
            slotCount = 7;
            break;
        case IntelligentType::Monthly: {
            const QDateTime begin = QDateTime::fromSecsSinceEpoch(result.tBegin);
            slotCount = (result.tBegin >= 0 && begin.isValid() ? begin : m_dtSearchBegin).date().daysInMonth();
            break;
        }
        case IntelligentType::Yearly:
            slotCount = 12;
            break;
        default:
            break;
    }
    std::vector<NVX_PDC_RESULT> bySlot(static_cast<std::size_t>(std::max(slotCount, 0)), NVX_PDC_RESULT{});
    for (const NVX_PDC_RESULT& record : result.struData.vecRecords) {
        const int slot = SlotOf(record, reportType, slotCount);
        if (slot < 0) {
            FOUNDRY_LOG_WARN(kLogTag, "camera %u: a record of %04d-%02d-%02d %02d:00 names no slot; left out",
                             result.nCameraID, record.struStartTime.wYear, record.struStartTime.byMonth,
                             record.struStartTime.byDay, record.struStartTime.byHour);
            continue;
        }
        bySlot[static_cast<std::size_t>(slot)] = record;
    }
    result.struData.vecRecords = std::move(bySlot);
}

QDate CPeopleCountingDlg::ReferenceMonth(PeopleCountingModelType type) const
{
    if (type != OneCameraTwoPeriods && type != OneGroupTwoPeriods)
        return m_dtSearchBegin.date();
    const QDate first = m_pUi->m_pDateTimeBeginOne->date();
    const QDate second = m_pUi->m_pDateTimeBeginTwo->date();
    return first.daysInMonth() > second.daysInMonth() ? first : second;
}

void CPeopleCountingDlg::SetChartAxes(int reportType, const QDate& monthDate)
{
    for (Ravador::CXYChartBase* chart : {static_cast<Ravador::CXYChartBase*>(m_pUi->m_pPageLineChart),
                                         static_cast<Ravador::CXYChartBase*>(m_pUi->m_pPageBarChart)}) {
        switch (reportType) {
            case IntelligentType::Daily:
                chart->SetXAxisTitle(tr("hour"));
                chart->SetXItems(m_pUi->m_pPageBarChart->GetXAxisList(IntelligentType::Daily, QDate(), false));
                chart->SetChartAttribute(Ravador::CChartData::Attribute4, true);
                break;
            case IntelligentType::Weekly:
                chart->SetXAxisTitle(QString());
                chart->SetXItems(m_pUi->m_pPageBarChart->GetXAxisList(IntelligentType::Weekly, QDate(), false));
                break;
            case IntelligentType::Monthly:
                chart->SetXAxisTitle(tr("day"));
                chart->SetXItems(m_pUi->m_pPageBarChart->GetXAxisList(IntelligentType::Monthly, monthDate, false));
                break;
            case IntelligentType::Yearly:
                chart->SetXAxisTitle(tr("month"));
                chart->SetXItems(m_pUi->m_pPageBarChart->GetXAxisList(IntelligentType::Yearly, QDate(), false));
                break;
            default:
                break;
        }
        chart->SetYAxisTitle(Measure(CurrentStatisticsType()));
    }
}

void CPeopleCountingDlg::ShowBarCurveChart(const QVector<PeopleCountingResultStruct>& results,
                                           const PeopleCountingModelType& type)
{
    m_pUi->m_pPageLineChart->ClearData();
    m_pUi->m_pPageBarChart->ClearData();
    const int reportType = CurrentReportType();
    const QDate monthDate = ReferenceMonth(type);
    SetChartAxes(reportType, monthDate);
    const int slotCount = reportType == IntelligentType::Daily    ? 24
                          : reportType == IntelligentType::Weekly ? 7
                          : reportType == IntelligentType::Yearly ? 12
                                                                  : monthDate.daysInMonth();
    SeriesList series;
    QList<QString> titles;
    if (!BuildSeries(results, type, slotCount, series, titles))
        return;
    ShowChartTitle(titles);
    m_pUi->m_pPageLineChart->SetCurveData(series);
    m_pUi->m_pPageBarChart->SetCurveData(series, Largest(series));
    ShowTableList(series, titles, type);
}

bool CPeopleCountingDlg::BuildSeries(const QVector<PeopleCountingResultStruct>& results, PeopleCountingModelType type,
                                     int slotCount, SeriesList& series, QList<QString>& titles)
{
    const int statistics = CurrentStatisticsType();
    int reportType = 0;
    long begin = 0;
    long end = 0;
    QVector<long> begins;
    QVector<long> ends;
    if (type == MultiCameraOnePeriod) {
        QVector<corvane::CameraStruct> cameras;
        if (!GetSearchParam(cameras, begin, end, reportType, titles))
            return false;
        for (const corvane::CameraStruct& camera : cameras) {
            const Series values = FirstResultSeries(results, ByCamera(camera.CameraID), statistics, false)[0];
            series << (values.isEmpty() ? Series(slotCount, 0.0) : values);
        }
    } else if (type == MultiGroupOnePeriod) {
        QVector<unsigned int> groupIDs;
        if (!GetSearchParam(groupIDs, begin, end, reportType, titles))
            return false;
        for (const unsigned int group : groupIDs) {
            const Series sum = SummedSeries(results, ByGroup(group), statistics);
            series << (sum.isEmpty() ? Series(slotCount, 0.0) : sum);
        }
    } else if (type == OneGroupTwoPeriods) {
        unsigned int groupID = 0;
        if (!GetSearchParam(groupID, begins, ends, reportType, titles))
            return false;
        for (const long periodBegin : begins)
            series << PaddedTo(SummedSeries(results, ByBegin(periodBegin), statistics), slotCount);
    } else {
        corvane::CameraStruct camera;
        if (type == OneCameraTwoPeriods ? !GetSearchParam(camera, begins, ends, reportType, titles)
                                        : !GetSearchParam(camera, begin, end, reportType, titles))
            return false;
        if (type == OneCameraOnePeriod)
            begins = {begin};
        const bool split = statistics == EnterAndExit;
        for (const long periodBegin : begins)
            for (const Series& one : FirstResultSeries(results, ByBegin(periodBegin), statistics, split))
                series << PaddedTo(one, slotCount);
    }
    return true;
}

void CPeopleCountingDlg::ShowChartTitle(const QList<QString>& titles)
{
    const int n = titles.size();
    if (n == 0 || n > 4)
        return;
    SetLegendTitle(*m_pUi->m_pLabelTitleOne, titles[0]);
    if (n == 2)
        SetLegendTitle(*m_pUi->m_pLabelTitleTwo, titles[1]);
    if (n == 4) {
        SetLegendTitle(*m_pUi->m_pLabelTitleTwo, titles[1]);
        SetLegendTitle(*m_pUi->m_pLabelTitleThree, titles[2]);
        SetLegendTitle(*m_pUi->m_pLabelTitleFour, titles[3]);
    }
    ShowLegendEntries(n);
}

QList<QLabel*> CPeopleCountingDlg::LegendTitles() const
{
    return {m_pUi->m_pLabelTitleOne, m_pUi->m_pLabelTitleTwo, m_pUi->m_pLabelTitleThree, m_pUi->m_pLabelTitleFour};
}

// A title takes the width its legend column gives it and wraps there, so
// that a long camera name neither is cut nor widens the page past the window.
// (A word-wrapping label would make the page ask its scroll area for the
// height it prefers at each width.)
void CPeopleCountingDlg::SetLegendTitle(QLabel& label, const QString& title)
{
    label.setProperty(kLegendTitleProperty, title);
    label.setText(title);
    WrapLegendTitleLater(label);
}

// Widths come in the middle of a layout pass, which would drop the change of
// height that the wrapped text asks for: the title is wrapped once the pass
// is over, to the width the label has then. The legend keeps the form's
// height as its least and grows to the lines its titles take.
void CPeopleCountingDlg::WrapLegendTitleLater(QLabel& label)
{
    QMetaObject::invokeMethod(
        &label,
        [&label] {
            const QString title = label.property(kLegendTitleProperty).toString();
            label.setText(CorvaGUIToolkit::WrapText(label.font(), title, label.contentsRect().width()));
            QWidget* legend = label.parentWidget();
            legend->setMinimumHeight(std::max(kLegendHeight, legend->layout()->minimumSize().height()));
        },
        Qt::QueuedConnection);
}

bool CPeopleCountingDlg::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    if (event->type() == QEvent::Resize && label && LegendTitles().contains(label))
        WrapLegendTitleLater(*label);
    return QFrame::eventFilter(watched, event);
}

// Colour and title One show once there is a series, Two from two series on,
// Three and Four with four.
void CPeopleCountingDlg::ShowLegendEntries(int series)
{
    m_pUi->m_pLabelColorOne->setVisible(series >= 1);
    m_pUi->m_pLabelTitleOne->setVisible(series >= 1);
    m_pUi->m_pLabelColorTwo->setVisible(series >= 2);
    m_pUi->m_pLabelTitleTwo->setVisible(series >= 2);
    for (QLabel* label :
         {m_pUi->m_pLabelColorThree, m_pUi->m_pLabelTitleThree, m_pUi->m_pLabelColorFour, m_pUi->m_pLabelTitleFour})
        label->setVisible(series >= 4);
}

QStringList CPeopleCountingDlg::RowLabels(PeopleCountingModelType type) const
{
    QStringList labels;
    switch (CurrentReportType()) {
        case IntelligentType::Daily:
            labels = ReportPageControls::HourLabels();
            break;
        case IntelligentType::Weekly:
            for (const char* day : kWeekdays)
                labels << Translated(day);
            break;
        case IntelligentType::Monthly: {
            const bool twoPeriods = type == OneCameraTwoPeriods || type == OneGroupTwoPeriods;
            const int days = twoPeriods ? std::max(m_pUi->m_pDateTimeBeginOne->date().daysInMonth(),
                                                   m_pUi->m_pDateTimeBeginTwo->date().daysInMonth())
                                        : m_dtSearchBegin.date().daysInMonth();
            for (int day = 1; day <= days; ++day)
                labels << QString::number(day);
            break;
        }
        case IntelligentType::Yearly:
            for (const char* month : kMonths)
                labels << Translated(month);
            break;
        default:
            break;
    }
    return labels;
}

void CPeopleCountingDlg::ShowTableList(const QVector<QVector<double> >& series, const QList<QString>& titles,
                                       const PeopleCountingModelType& type)
{
    if (series.isEmpty() || titles.isEmpty())
        return;
    CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pTableViewData;
    const QStringList labels = RowLabels(type);
    const QStringList header = QStringList{tr("Time")} + QStringList(titles);
    // As many columns as titles: none is left over from a wider search.
    table->SetColumnCount(header.size());
    table->SetHeaderLabels(header);
    table->setColumnWidth(0, 120);
    // A series title longer than its column widens it rather than being cut.
    const QFontMetrics metrics(table->header()->font());
    for (int column = 1; column < header.size() && column <= 4; ++column)
        table->setColumnWidth(column, std::max(220, metrics.horizontalAdvance(header[column]) + 24));
    table->Clear();
    const int shown = std::min(series.size(), 4);
    for (int j = 0; j < labels.size(); ++j) {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, labels[j]);
        for (int k = 0; k < shown; ++k) {
            if (j < series[k].size())
                table->SetText(row, k + 1, QString::number(series[k][j], 'g', 6));
        }
    }
    m_listTableHeader = header;
}

QString CPeopleCountingDlg::SetExcelFileName()
{
    const int reportType = CurrentReportType();
    const QDateTime first = m_dtSearchBegin;
    const QDateTime last = m_dtSearchEnd;
    long begin = 0;
    long end = 0;
    int type = 0;
    GetSearchTime(begin, end, type, m_pUi->m_pDateTimeBeginOne->date());
    return ReportExport::FileName(*this, reportType, first, last);
}

void CPeopleCountingDlg::OnBtnExport()
{
    if (!ReportExport::HasRowsToExport(*this, *m_pUi->m_pTableViewData))
        return;
    ReportExport::ExportTableTo(*this,
                                ReportExport::AskCsvPath(this, SetExcelFileName(), tr("Export PeopleCounting Data")),
                                m_listTableHeader, *m_pUi->m_pTableViewData);
}

}  // namespace Corvane
