// The face-capture report page. Device records are read only up to the slot
// count of the report period, so a device that answers too many records
// never reaches past the chart's labels or the table's rows.

#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidget.h"

#include <algorithm>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FaceCaptureCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentType.h"
#include "ui/MainWindow/Title/Intelligent/ReportExport.h"
#include "ui/MainWindow/Title/Intelligent/ReportPageControls.h"
#include "ui/MainWindow/Title/Intelligent/ReportPeriod.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"
#include "ui_FaceCaptureWidget.h"

namespace Corvane {

namespace face_page {

using Series = QVector<double>;
using SeriesList = QVector<Series>;
using Count = std::uint32_t NVX_FACECAPTURE_STATISTICS::*;

enum StatisticsType
{
    AgeStatistics = 0,
    GenderStatistics = 1,
    PeopleStatistics = 2,
};

struct PieEntry
{
    const char* title;
    Count count;
    const char* colour;
    const char* legend;
};

// The age groups in display order (table columns, series, legend rows).
const PieEntry kAgeGroups[] = {
    {QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Child"), &NVX_FACECAPTURE_STATISTICS::dwChild, "#BF3EFF",
     QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Child %1 ")},
    {QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Teenage"), &NVX_FACECAPTURE_STATISTICS::dwTeenage, "#ff9998",
     QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Teenage %1 ")},
    {QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Adolescent"), &NVX_FACECAPTURE_STATISTICS::dwAdolescent,
     "#B22222", QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Adolescent %1 ")},
    {QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Youth"), &NVX_FACECAPTURE_STATISTICS::dwYouth, "#baaccd",
     QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Youth %1 ")},
    {QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Prime"), &NVX_FACECAPTURE_STATISTICS::dwPrime, "#9AFF9A",
     QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Prime %1 ")},
    {QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Middle-aged"), &NVX_FACECAPTURE_STATISTICS::dwMiddleAged,
     "#cececd", QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Middle-aged %1 ")},
    {QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Midage"), &NVX_FACECAPTURE_STATISTICS::dwMidage, "#8B8B00",
     QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Midage %1 ")},
    {QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Elderly"), &NVX_FACECAPTURE_STATISTICS::dwElderly, "#f5bdaa",
     QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Elderly %1 ")},
};
// The order in which the device record holds the age counts, as display positions.
const int kAgeRecordOrder[] = {1, 3, 5, 7, 0, 2, 4, 6};

const PieEntry kGenders[] = {
    {QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Male"), &NVX_FACECAPTURE_STATISTICS::dwMale, "#febfa9",
     QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Male %1 ")},
    {QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Female"), &NVX_FACECAPTURE_STATISTICS::dwFemale, "#baaccd",
     QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Female %1 ")},
};

const char* const kWeekdays[] = {
    QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Monday"),
    QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Tuesday"),
    QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Wednesday"),
    QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Thursday"),
    QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Friday"),
    QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Saturday"),
    QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "Sunday"),
};

const char* const kMonths[] = {
    QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "January"),
    QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "February"),
    QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "March"),
    QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "April"),
    QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "May"),
    QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "June"),
    QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "July"),
    QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "August"),
    QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "September"),
    QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "October"),
    QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "November"),
    QT_TRANSLATE_NOOP("Corvane::CFaceCaptureWidget", "December"),
};

QString Translated(const char* text)
{
    return QCoreApplication::translate("Corvane::CFaceCaptureWidget", text);
}

// The counts one statistics type charts, each a series of its own.
QVector<Count> CountsOf(int statisticsType)
{
    QVector<Count> counts;
    if (statisticsType == PeopleStatistics)
        counts << &NVX_FACECAPTURE_STATISTICS::dwPeopleNum;
    else if (statisticsType == GenderStatistics)
        counts << kGenders[0].count << kGenders[1].count;
    else if (statisticsType == AgeStatistics)
        for (const PieEntry& age : kAgeGroups)
            counts << age.count;
    return counts;
}

Series CountSeries(const std::vector<NVX_FACECAPTURE_STATISTICS>& records, Count count, int slotCount)
{
    Series series;
    const int used = std::min<int>(int(records.size()), slotCount);
    for (int k = 0; k < used; ++k)
        series << double(records[std::size_t(k)].*count);
    return series;
}

Series ZerosIfEmpty(Series series, int slotCount)
{
    return series.isEmpty() ? Series(slotCount, 0.0) : series;
}

// Adds the people counts slot by slot, lengthening the sum where needed.
void AddPeople(Series& sum, const std::vector<NVX_FACECAPTURE_STATISTICS>& records, int slotCount)
{
    const Series people = CountSeries(records, &NVX_FACECAPTURE_STATISTICS::dwPeopleNum, slotCount);
    if (sum.size() < people.size())
        sum.resize(people.size());
    for (int k = 0; k < people.size(); ++k)
        sum[k] += people[k];
}

// One bar row per slot, holding the value of every series that reaches it.
SeriesList RowsBySlot(const SeriesList& series)
{
    int longest = 0;
    for (const Series& one : series)
        longest = std::max(longest, int(one.size()));
    SeriesList rows(longest);
    for (int k = 0; k < longest; ++k)
        for (const Series& one : series)
            if (k < one.size())
                rows[k] << one[k];
    return rows;
}

double Largest(const SeriesList& series)
{
    double largest = 0;
    for (const Series& one : series)
        for (double value : one)
            if (value > largest)
                largest = value;
    return largest;
}

}  // namespace face_page

CFaceCaptureWidget::CFaceCaptureWidget(QWidget* parent) : QFrame(parent), m_pUi(new Ui::FaceCaptureWidgetUI)
{
    m_pUi->setupUi(this);
    // Held by the singleton for the application's life, never by a page.
    m_pSearchManager = CorvaGUIToolkit::CObjectSingleton<CFaceCaptureSearchManager>::Instance();
    connect(m_pUi->m_pBtnSearch, &QAbstractButton::clicked, this, &CFaceCaptureWidget::OnBtnSearch);
    connect(m_pUi->m_pBtnExport, &QAbstractButton::clicked, this, &CFaceCaptureWidget::OnBtnExport);
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(m_pUi->m_pBtnBarChart), static_cast<QAbstractButton*>(m_pUi->m_pBtnLineChart),
          static_cast<QAbstractButton*>(m_pUi->m_pBtnPieChart)})
        connect(button, &QAbstractButton::clicked, this, &CFaceCaptureWidget::OnFaceCaptureShowTypeChanged);
    InitUiParam();
}

CFaceCaptureWidget::~CFaceCaptureWidget()
{
    delete m_pUi;
}

void CFaceCaptureWidget::InitUiParam()
{
    m_pUi->pLocationViewWidget->SetView(m_pUi->pCameraTreeView);

    ReportPageControls::AddReportTypes(*this, *m_pUi->m_pComboReportType);
    connect(m_pUi->m_pComboReportType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CFaceCaptureWidget::OnReportTimeTypeChanged);

    for (QDateTimeEdit* editor : {m_pUi->m_pDateTimeBeginOne, m_pUi->m_pDateTimeBeginTwo}) {
        editor->setLocale(QLocale::system());
        editor->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
        editor->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }

    m_pUi->m_pComboCountType->addItem(tr("MutiChannelSingleTime"), int(MutiChannelSingleTime));
    connect(m_pUi->m_pComboCountType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CFaceCaptureWidget::OnCountTypeChanged);
    m_pUi->m_pComboCountType->setCurrentIndex(0);
    OnCountTypeChanged(0);

    m_pUi->m_pComboStatisticsType->addItem(tr("Age"), int(face_page::AgeStatistics));
    m_pUi->m_pComboStatisticsType->addItem(tr("Gender"), int(face_page::GenderStatistics));
    m_pUi->m_pComboStatisticsType->addItem(tr("Number of People"), int(face_page::PeopleStatistics));
    m_pUi->m_pComboStatisticsType->setCurrentIndex(0);

    m_pUi->m_pBtnBarChart->hide();
    m_pUi->m_pBtnLineChart->hide();
    m_pUi->m_pBtnPieChart->hide();
    m_pUi->m_pFrameTitle->hide();

    m_pUi->m_pTableViewData->SetHeaderLabels({tr("Time"), tr("Data"), tr("Data")});
    SetColumnWidths(3, 140);

    m_pUi->stackedWidget->setCurrentIndex(2);
    SelectChartButton(true);

    for (Ravador::CXYChartBase* chart : Charts()) {
        chart->SetXItems(m_pUi->m_pPageBar->GetXAxisList(IntelligentType::Daily, QDate(), true));
        chart->SetChartAttribute(Ravador::CChartData::Attribute4, true);
        chart->SetXAxisTitle(tr("hour"));
        chart->SetYAxisTitle(tr("Face Capture Statistics"));
        chart->SetYAxisScale(0, 100);
    }
}

QVector<Ravador::CXYChartBase*> CFaceCaptureWidget::Charts() const
{
    return {m_pUi->m_pPageBar, m_pUi->m_pPageLine};
}

void CFaceCaptureWidget::SetColumnWidths(int columns, int timeWidth)
{
    const int widths[] = {timeWidth, 220, 220};
    for (int column = 0; column < std::min(columns, 3); ++column)
        m_pUi->m_pTableViewData->setColumnWidth(column, widths[column]);
}

void CFaceCaptureWidget::OnCountTypeChanged(int iIndex)
{
    if (iIndex < 0)
        return;
    const auto type = FaceCaptureModelType(m_pUi->m_pComboCountType->itemData(iIndex).toInt());
    // The view moves to the new model before the old one goes.
    CFaceCaptureCameraModel* previous = m_pCameraModel;
    m_pCameraModel = new CFaceCaptureCameraModel(ResourceTreeParam::GroupManager(), this, type);
    ReportPageControls::ShowCountType(*m_pUi->pCameraTreeView, m_pCameraModel,
                                      type == MutiGroupSingleTime || type == SingleGroupMutiTime,
                                      type == SingleChannelMutiTime || type == SingleGroupMutiTime,
                                      *m_pUi->m_pLabelBeginTimeTwo, *m_pUi->m_pDateTimeBeginTwo);
    delete previous;
}

void CFaceCaptureWidget::OnReportTimeTypeChanged(int iIndex)
{
    if (iIndex < 0)
        return;
    ReportPageControls::ShowDateFormat(m_pUi->m_pComboReportType->itemData(iIndex).toInt(),
                                       {m_pUi->m_pDateTimeBeginOne, m_pUi->m_pDateTimeBeginTwo});
}

int CFaceCaptureWidget::CurrentReportType() const
{
    return m_pUi->m_pComboReportType->currentData().toInt();
}

int CFaceCaptureWidget::CurrentStatisticsType() const
{
    return m_pUi->m_pComboStatisticsType->currentData().toInt();
}

int CFaceCaptureWidget::CurrentCountType() const
{
    return m_pUi->m_pComboCountType->currentData().toInt();
}

void CFaceCaptureWidget::ShowMessage(const QString& text)
{
    ReportPageControls::ShowNotice(*this, text);
}

bool CFaceCaptureWidget::GetSearchTime(long& begin, long& end, int& reportType, const QDate& date)
{
    reportType = CurrentReportType();
    QDate first;
    QDate last;
    ReportPeriod::DaysAround(reportType, date, first, last);
    m_dtBeginTime = first.isValid() ? QDateTime(first, QTime(0, 0, 0)) : QDateTime();
    m_dtEndTime = last.isValid() ? QDateTime(last, QTime(23, 59, 59)) : QDateTime();
    // No report type, or no date: there is no range to search.
    if (!m_dtBeginTime.isValid() || !m_dtEndTime.isValid())
        return false;
    if (m_dtEndTime < m_dtBeginTime) {
        ShowMessage(tr("The start time should be earlier than end time."));
        return false;
    }
    begin = long(m_dtBeginTime.toSecsSinceEpoch());
    end = long(m_dtEndTime.toSecsSinceEpoch());
    return true;
}

bool CFaceCaptureWidget::ReadPeriods(int periods, QVector<long>& begins, QVector<long>& ends, int& reportType,
                                     QStringList& texts)
{
    const QDateTimeEdit* editors[] = {m_pUi->m_pDateTimeBeginOne, m_pUi->m_pDateTimeBeginTwo};
    for (int i = 0; i < periods; ++i) {
        long begin = 0;
        long end = 0;
        if (!GetSearchTime(begin, end, reportType, editors[i]->date()))
            return false;
        begins << begin;
        ends << end;
        texts << editors[i]->text();
    }
    return true;
}

bool CFaceCaptureWidget::ReadPeriod(long& begin, long& end, int& reportType, QStringList& texts)
{
    QVector<long> begins;
    QVector<long> ends;
    if (!ReadPeriods(1, begins, ends, reportType, texts))
        return false;
    begin = begins[0];
    end = ends[0];
    return true;
}

QString CFaceCaptureWidget::StatisticsWord() const
{
    switch (CurrentStatisticsType()) {
        case face_page::AgeStatistics:
            return tr("Age");
        case face_page::GenderStatistics:
            return tr("Gender");
        case face_page::PeopleStatistics:
            return tr("Number of People");
        default:
            return QString();
    }
}

void CFaceCaptureWidget::AppendClassTitles(QList<QString>& titles) const
{
    if (CurrentStatisticsType() == face_page::AgeStatistics)
        for (const face_page::PieEntry& age : face_page::kAgeGroups)
            titles << face_page::Translated(age.title);
    else if (CurrentStatisticsType() == face_page::GenderStatistics)
        for (const face_page::PieEntry& gender : face_page::kGenders)
            titles << face_page::Translated(gender.title);
}

bool CFaceCaptureWidget::CheckedCameras(QVector<corvane::CameraStruct>& cameras, int most)
{
    return ReportPageControls::CheckedCameras(*this, *m_pCameraModel, cameras, most);
}

bool CFaceCaptureWidget::CheckedGroups(QVector<unsigned int>& groupIDs, QList<QString>& names, int most)
{
    return ReportPageControls::CheckedGroups(*this, *m_pCameraModel, groupIDs, names, most);
}

void CFaceCaptureWidget::AppendSeriesTitles(QList<QString>& titles, const QStringList& names,
                                            const QStringList& texts) const
{
    for (const QString& name : names)
        for (const QString& text : texts)
            titles << ReportPageControls::SeriesTitle(*this, name, text, StatisticsWord());
}

void CFaceCaptureWidget::AppendCameraTitles(QList<QString>& titles, const QVector<corvane::CameraStruct>& cameras,
                                            const QStringList& texts) const
{
    if (CurrentStatisticsType() != face_page::PeopleStatistics) {
        AppendClassTitles(titles);
        return;
    }
    AppendSeriesTitles(titles, ReportPageControls::CameraNames(cameras), texts);
}

bool CFaceCaptureWidget::GetSearchParam(QVector<corvane::CameraStruct>& cameras, long& begin, long& end,
                                        int& reportType, QList<QString>& titles)
{
    QStringList texts;
    if (!m_pCameraModel || !ReadPeriod(begin, end, reportType, texts) || !CheckedCameras(cameras, 2))
        return false;
    AppendCameraTitles(titles, cameras, texts);
    return true;
}

bool CFaceCaptureWidget::GetSearchParam(QVector<unsigned int>& groupIDs, long& begin, long& end, int& reportType,
                                        QList<QString>& titles)
{
    QStringList texts;
    QList<QString> names;
    if (!m_pCameraModel || !ReadPeriod(begin, end, reportType, texts) || !CheckedGroups(groupIDs, names, 2))
        return false;
    AppendSeriesTitles(titles, names, texts);
    return true;
}

bool CFaceCaptureWidget::GetSearchParam(corvane::CameraStruct& camera, QVector<long>& begins, QVector<long>& ends,
                                        int& reportType, QList<QString>& titles)
{
    QStringList texts;
    QVector<corvane::CameraStruct> cameras;
    if (!m_pCameraModel || !ReadPeriods(2, begins, ends, reportType, texts) || !CheckedCameras(cameras, 1))
        return false;
    camera = cameras[0];
    AppendCameraTitles(titles, cameras, texts);
    return true;
}

bool CFaceCaptureWidget::GetSearchParam(unsigned int& groupID, QVector<long>& begins, QVector<long>& ends,
                                        int& reportType, QList<QString>& titles)
{
    QStringList texts;
    QVector<unsigned int> groupIDs;
    QList<QString> names;
    if (!m_pCameraModel || !ReadPeriods(2, begins, ends, reportType, texts) || !CheckedGroups(groupIDs, names, 1))
        return false;
    groupID = groupIDs[0];
    AppendSeriesTitles(titles, names, texts);
    return true;
}

void CFaceCaptureWidget::OnBtnSearch()
{
    if (!m_pCameraModel)
        return;
    m_pSearchManager->SetParentWidget(this);
    const int countType = CurrentCountType();
    QList<QString> titles;
    int reportType = 0;
    if (countType == MutiChannelSingleTime) {
        QVector<corvane::CameraStruct> cameras;
        long begin = 0;
        long end = 0;
        if (!GetSearchParam(cameras, begin, end, reportType, titles))
            return;
        m_pSearchManager->SearchFaceCaptureData(cameras, begin, end, reportType, false);
    } else if (countType == MutiGroupSingleTime) {
        QVector<unsigned int> groupIDs;
        long begin = 0;
        long end = 0;
        if (!GetSearchParam(groupIDs, begin, end, reportType, titles))
            return;
        m_pSearchManager->SearchFaceCaptureData(groupIDs, begin, end, reportType, false);
    } else if (countType == SingleChannelMutiTime) {
        corvane::CameraStruct camera;
        QVector<long> begins;
        QVector<long> ends;
        if (!GetSearchParam(camera, begins, ends, reportType, titles))
            return;
        m_pSearchManager->SearchFaceCaptureData(camera, begins, ends, reportType, false);
    } else if (countType == SingleGroupMutiTime) {
        unsigned int groupID = 0;
        QVector<long> begins;
        QVector<long> ends;
        if (!GetSearchParam(groupID, begins, ends, reportType, titles))
            return;
        m_pSearchManager->SearchFaceCaptureData(groupID, begins, ends, reportType, false);
    }
    PrepareResultArea();
    QVector<FaceCaptureResultStruct> results;
    m_pSearchManager->GetFaceCaptureData(results);
    ShowBarCurveChart(results, FaceCaptureModelType(countType));
}

void CFaceCaptureWidget::PrepareResultArea()
{
    const int statisticsType = CurrentStatisticsType();
    if (statisticsType == face_page::AgeStatistics || statisticsType == face_page::GenderStatistics) {
        m_pUi->m_pBtnBarChart->hide();
        m_pUi->m_pBtnLineChart->hide();
        m_pUi->m_pBtnPieChart->hide();
        for (QWidget* entry : {m_pUi->m_pLabel1, m_pUi->m_pLabel2, m_pUi->m_pLabel3, m_pUi->m_pLabel4})
            entry->hide();
        m_pUi->m_pFrameTitle->hide();
        m_pUi->stackedWidget->setCurrentIndex(2);
    } else if (statisticsType == face_page::PeopleStatistics) {
        m_pUi->m_pBtnBarChart->show();
        m_pUi->m_pBtnLineChart->show();
        m_pUi->m_pBtnPieChart->hide();
        m_pUi->m_pLabelTitleOne->clear();
        m_pUi->m_pLabelTitleTwo->clear();
        m_pUi->m_pFrameTitle->show();
        for (Ravador::CXYChartBase* chart : Charts())
            chart->SetYAxisTitle(tr("Number of People"));
        FaceCaptureShowTypeChangeStyleOfPeople(m_iChartStyle);
    }
}

int CFaceCaptureWidget::SlotCount() const
{
    switch (CurrentReportType()) {
        case IntelligentType::Daily:
            return 24;
        case IntelligentType::Weekly:
            return 7;
        case IntelligentType::Monthly:
            return m_dtBeginTime.date().daysInMonth();
        case IntelligentType::Yearly:
            return 12;
        default:
            return 0;
    }
}

void CFaceCaptureWidget::SetChartAxes()
{
    const int reportType = CurrentReportType();
    QString xTitle;
    switch (reportType) {
        case IntelligentType::Daily:
            xTitle = tr("hour");
            break;
        case IntelligentType::Weekly:
            break;
        case IntelligentType::Monthly:
            xTitle = tr("day");
            break;
        case IntelligentType::Yearly:
            xTitle = tr("month");
            break;
        default:
            return;
    }
    const QStringList items =
        m_pUi->m_pPageBar->GetXAxisList(IntelligentType::IntelligentReportType(reportType), m_dtBeginTime.date(), true);
    for (Ravador::CXYChartBase* chart : Charts()) {
        chart->SetXItems(items);
        if (reportType == IntelligentType::Daily)
            chart->SetChartAttribute(Ravador::CChartData::Attribute4, true);
        chart->SetXAxisTitle(xTitle);
    }
}

bool CFaceCaptureWidget::CollectTitles(FaceCaptureModelType type, QList<QString>& titles, QVector<long>& keys)
{
    int reportType = 0;
    QVector<long> ends;
    switch (type) {
        case MutiChannelSingleTime: {
            QVector<corvane::CameraStruct> cameras;
            long begin = 0;
            long end = 0;
            if (!GetSearchParam(cameras, begin, end, reportType, titles))
                return false;
            for (const corvane::CameraStruct& camera : cameras)
                keys << long(std::int32_t(camera.CameraID));
            return true;
        }
        case MutiGroupSingleTime: {
            QVector<unsigned int> groupIDs;
            long begin = 0;
            long end = 0;
            if (!GetSearchParam(groupIDs, begin, end, reportType, titles))
                return false;
            for (unsigned int groupID : groupIDs)
                keys << long(std::int32_t(groupID));
            return true;
        }
        case SingleChannelMutiTime: {
            corvane::CameraStruct camera;
            return GetSearchParam(camera, keys, ends, reportType, titles);
        }
        case SingleGroupMutiTime: {
            unsigned int groupID = 0;
            return GetSearchParam(groupID, keys, ends, reportType, titles);
        }
    }
    return true;
}

void CFaceCaptureWidget::BuildSeries(const QVector<FaceCaptureResultStruct>& results, FaceCaptureModelType type,
                                     const QVector<long>& keys, SeriesList& series, SeriesList& rows) const
{
    const int slotCount = SlotCount();
    const int statisticsType = CurrentStatisticsType();
    if (type == MutiChannelSingleTime) {
        // Each camera's first result; a camera searched twice shows its first answer.
        for (long cameraID : keys) {
            const auto result = std::find_if(results.begin(), results.end(),
                                             [&](const FaceCaptureResultStruct& r) { return r.iCameraID == cameraID; });
            for (face_page::Count count : face_page::CountsOf(statisticsType)) {
                face_page::Series one;
                if (result != results.end())
                    one = face_page::CountSeries(result->vecStatistics, count, slotCount);
                series << face_page::ZerosIfEmpty(one, slotCount);
            }
        }
        if (statisticsType == face_page::PeopleStatistics)
            rows = series;
        return;
    }
    const bool people = statisticsType == face_page::PeopleStatistics;
    for (long key : keys) {
        face_page::Series one;
        if (type == SingleChannelMutiTime) {
            const auto result = std::find_if(results.begin(), results.end(),
                                             [&](const FaceCaptureResultStruct& r) { return r.tBegin == key; });
            if (result == results.end())
                one = face_page::Series(slotCount, 0.0);
            else if (people)
                one =
                    face_page::CountSeries(result->vecStatistics, &NVX_FACECAPTURE_STATISTICS::dwPeopleNum, slotCount);
        } else {
            // A group's or a period's people counts, summed over its cameras.
            if (type == SingleGroupMutiTime || people)
                for (const FaceCaptureResultStruct& result : results)
                    if (type == MutiGroupSingleTime ? result.iGroupID == key : result.tBegin == key)
                        face_page::AddPeople(one, result.vecStatistics, slotCount);
            one = face_page::ZerosIfEmpty(one, slotCount);
        }
        series << one;
    }
    rows = face_page::RowsBySlot(series);
}

void CFaceCaptureWidget::ShowBarCurveChart(const QVector<FaceCaptureResultStruct>& results,
                                           const FaceCaptureModelType& type)
{
    for (Ravador::CXYChartBase* chart : {static_cast<Ravador::CXYChartBase*>(m_pUi->m_pPageLine),
                                         static_cast<Ravador::CXYChartBase*>(m_pUi->m_pPageBar)})
        chart->ClearData();
    SetChartAxes();
    const QString yTitle = StatisticsWord();
    if (!yTitle.isEmpty())
        for (Ravador::CXYChartBase* chart : Charts())
            chart->SetYAxisTitle(yTitle);

    QList<QString> titles;
    QVector<long> keys;
    if (!CollectTitles(type, titles, keys))
        return;
    SeriesList series;
    SeriesList rows;
    BuildSeries(results, type, keys, series, rows);
    const double largest = face_page::Largest(series);
    ShowChartTitle(titles);
    if (CurrentStatisticsType() == face_page::PeopleStatistics) {
        m_pUi->m_pPageBar->SetBarData(rows, largest);
        m_pUi->m_pPageLine->SetCurveData(series, largest);
    }
    ShowTableList(series, titles);
    ShowPieChart(results, type);
}

void CFaceCaptureWidget::ShowChartTitle(const QList<QString>& titles)
{
    if (titles.isEmpty() || titles.size() > 2)
        return;
    m_pUi->m_pLabelTitleOne->setText(titles[0]);
    if (titles.size() == 2)
        m_pUi->m_pLabelTitleTwo->setText(titles[1]);
    m_pUi->m_pLabelTitleTwo->setVisible(titles.size() == 2);
    m_pUi->m_pLabelColorTwo->setVisible(titles.size() == 2);
}

QStringList CFaceCaptureWidget::RowLabels(QString& timeHeader) const
{
    QStringList labels;
    switch (CurrentReportType()) {
        case IntelligentType::Daily:
            timeHeader = tr("Time(hour)");
            labels = ReportPageControls::HourLabels();
            break;
        case IntelligentType::Weekly:
            timeHeader = tr("Time");
            for (const char* day : face_page::kWeekdays)
                labels << face_page::Translated(day);
            break;
        case IntelligentType::Monthly:
            timeHeader = tr("Time(day)");
            for (int day = 1; day <= m_dtBeginTime.date().daysInMonth(); ++day)
                labels << QString::number(day);
            break;
        case IntelligentType::Yearly:
            timeHeader = tr("Time(month)");
            for (const char* month : face_page::kMonths)
                labels << face_page::Translated(month);
            break;
        default:
            break;
    }
    return labels;
}

void CFaceCaptureWidget::ShowTableList(const QVector<QVector<double> >& series, const QList<QString>& titles)
{
    if (series.isEmpty() || titles.isEmpty())
        return;
    QString timeHeader;
    const QStringList labels = RowLabels(timeHeader);
    const QStringList headers = QStringList(timeHeader) + QStringList(titles);
    CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pTableViewData;
    // Exactly these columns: a narrower result must not keep an earlier one's.
    table->SetColumnCount(headers.size());
    table->SetHeaderLabels(headers);
    SetColumnWidths(headers.size(), 120);
    table->Clear();
    for (int k = 0; k < labels.size(); ++k) {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, labels[k]);
        for (int l = 0; l < titles.size() && l < series.size(); ++l)
            if (k < series[l].size())
                table->SetText(row, l + 1, QString::number(series[l][k], 'g', 6));
    }
    m_listTableHeader = headers;
}

void CFaceCaptureWidget::ShowPieChart(const QVector<FaceCaptureResultStruct>& results,
                                      const FaceCaptureModelType& /*type*/)
{
    const int statisticsType = CurrentStatisticsType();
    if (statisticsType != face_page::AgeStatistics && statisticsType != face_page::GenderStatistics)
        return;
    const bool age = statisticsType == face_page::AgeStatistics;
    const face_page::PieEntry* entries = age ? face_page::kAgeGroups : face_page::kGenders;
    const int entryCount = age ? 8 : 2;
    // Wide sums: a year of many cameras must not wrap round.
    QVector<quint64> totals(entryCount, 0);
    for (const FaceCaptureResultStruct& result : results)
        for (const NVX_FACECAPTURE_STATISTICS& record : result.vecStatistics)
            for (int i = 0; i < entryCount; ++i)
                totals[i] += record.*(entries[i].count);

    QVector<ColorAndValue> slices;
    double maximum = 0;
    for (int i = 0; i < entryCount; ++i) {
        const int position = age ? face_page::kAgeRecordOrder[i] : i;
        slices << ColorAndValue{QColor(entries[position].colour), double(totals[position])};
        maximum += double(totals[position]);
    }
    m_pUi->m_pPieWidget->SetMaxValue(maximum, slices);
    QStringList colours;
    QStringList texts;
    for (int i = 0; i < entryCount; ++i) {
        colours << QLatin1String(entries[i].colour);
        texts << face_page::Translated(entries[i].legend).arg(totals[i]);
    }
    ShowPieLegend(colours, texts);
}

void CFaceCaptureWidget::ShowPieLegend(const QStringList& colours, const QStringList& texts)
{
    QWidget* const legend[] = {m_pUi->m_pLabel1, m_pUi->m_pLabel2, m_pUi->m_pLabel3, m_pUi->m_pLabel4,
                               m_pUi->m_pLabel5, m_pUi->m_pLabel6, m_pUi->m_pLabel7, m_pUi->m_pLabel8};
    QLabel* const colourLabels[] = {m_pUi->m_pColorLabel1, m_pUi->m_pColorLabel2, m_pUi->m_pColorLabel3,
                                    m_pUi->m_pColorLabel4, m_pUi->m_pColorLabel5, m_pUi->m_pColorLabel6,
                                    m_pUi->m_pColorLabel7, m_pUi->m_pColorLabel8};
    QLabel* const textLabels[] = {m_pUi->m_pTextLabel1, m_pUi->m_pTextLabel2, m_pUi->m_pTextLabel3,
                                  m_pUi->m_pTextLabel4, m_pUi->m_pTextLabel5, m_pUi->m_pTextLabel6,
                                  m_pUi->m_pTextLabel7, m_pUi->m_pTextLabel8};
    for (int i = 0; i < 8; ++i) {
        legend[i]->setVisible(i < texts.size());
        if (i >= texts.size())
            continue;
        // Without a stray closing brace: Qt refuses such a sheet and the swatch stays blank.
        colourLabels[i]->setStyleSheet(QStringLiteral("background-color: %1;").arg(colours[i]));
        textLabels[i]->setText(texts[i]);
    }
}

void CFaceCaptureWidget::OnFaceCaptureShowTypeChanged()
{
    QObject* button = sender();
    if (button == m_pUi->m_pBtnBarChart || button == m_pUi->m_pBtnLineChart) {
        m_iChartStyle = button == m_pUi->m_pBtnLineChart ? 1 : 0;
        FaceCaptureShowTypeChangeStyleOfPeople(m_iChartStyle);
    } else if (button == m_pUi->m_pBtnPieChart) {
        m_pUi->stackedWidget->setCurrentIndex(2);
    }
}

void CFaceCaptureWidget::FaceCaptureShowTypeChangeStyleOfPeople(int iChartStyle)
{
    m_pUi->stackedWidget->setCurrentIndex(iChartStyle != 0 ? 1 : 0);
    SelectChartButton(iChartStyle == 0);
}

void CFaceCaptureWidget::SelectChartButton(bool bar)
{
    ReportPageControls::SelectChartButton(*m_pUi->m_pBtnBarChart, *m_pUi->m_pBtnLineChart, bar);
}

QString CFaceCaptureWidget::SetExcelFileName()
{
    long begin = 0;
    long end = 0;
    int reportType = 0;
    GetSearchTime(begin, end, reportType, m_pUi->m_pDateTimeBeginOne->date());
    return ReportExport::FileName(*this, reportType, m_dtBeginTime, m_dtEndTime);
}

void CFaceCaptureWidget::OnBtnExport()
{
    if (!ReportExport::HasRowsToExport(*this, *m_pUi->m_pTableViewData))
        return;
    ReportExport::ExportTableTo(*this, ReportExport::AskCsvPath(this, SetExcelFileName()), m_listTableHeader,
                                *m_pUi->m_pTableViewData);
}

}  // namespace Corvane
