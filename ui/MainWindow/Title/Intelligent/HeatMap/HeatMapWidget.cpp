#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidget.h"

#include <algorithm>

#include <QLocale>
#include <QPixmap>
#include <QPointer>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Log.h"
#include "libFoundry/OutsidePicture.h"
#include "libFoundry/Singleton.h"
#include "ui/MainWindow/Title/Intelligent/Chart/HeatMapCurveChart.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentType.h"
#include "ui/MainWindow/Title/Intelligent/ReportExport.h"
#include "ui/MainWindow/Title/Intelligent/ReportPeriod.h"
#include "ui/Public/PublicWidget/CSVParser.h"
#include "ui_HeatMapWidget.h"

// Q_INIT_RESOURCE must be called outside any namespace; the library is static.
static void InitHeatMapPageQrc()
{
    Q_INIT_RESOURCE(HeatMapPage);
}

namespace Corvane {

namespace heat_map_widget {

constexpr char kLogTag[] = "HeatMapWidget";

const char kImageIcon[] = ":/Corvane/Icon/Images/Public/Icon/Image.png";
const char kLineChartIcon[] = ":/Corvane/Icon/Images/Public/Icon/LineChart.png";
const char kSelectedSpaceStyle[] =
    "QToolButton#m_pBtnSpace{border-image: url(:/Corvane/Toolbar/Images/Public/Control/Toolbar/BtnSel.png);}";
const char kNormalSpaceStyle[] =
    "QToolButton#m_pBtnSpace{border-image: url(:/Corvane/Toolbar/Images/Public/Control/Toolbar/BtnNormal.png);}";
const char kSelectedTimeStyle[] =
    "QToolButton#m_pBtnTime{border-image: url(:/Corvane/Toolbar/Images/Public/Control/Toolbar/BtnSel.png);}";
const char kNormalTimeStyle[] =
    "QToolButton#m_pBtnTime{border-image: url(:/Corvane/Toolbar/Images/Public/Control/Toolbar/BtnNormal.png);}";

// By data unit: the divisor of the seconds and the unit words of the chart
// and of the export.
struct DataUnit
{
    double divisor;
    const char* chartText;
    const char* exportWord;
};

const DataUnit kDataUnits[] = {
    {1, QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "(Second(s))"),
     QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Second(s)")},
    {60, QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "(Minute(s))"),
     QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Minute(s)")},
    {3600, QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "(Hour(s))"),
     QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Hour(s)")},
    {86400, QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "(Day(s))"),
     QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Day(s)")},
};

const DataUnit& UnitOf(int unit)
{
    return kDataUnits[std::clamp(unit, 0, 3)];
}

QDate MondayOf(const QDate& date)
{
    return date.addDays(1 - date.dayOfWeek());
}

// The weekday a delivered day-of-month key of the week starting on monday
// falls on; 0 when the key names no day.
int WeekdayOfKey(const QDate& monday, int key)
{
    if (key >= monday.day())
        return monday.addDays(key - monday.day()).dayOfWeek();
    const QDate nextMonth = monday.addMonths(1);
    const QDate date(nextMonth.year(), nextMonth.month(), key);
    return date.isValid() ? date.dayOfWeek() : 0;
}

QString Translate(const char* text)
{
    return QCoreApplication::translate("Corvane::CHeatMapWidget", text);
}

// The export's row labels of a report type; empty for any other value.
QStringList ExportLabels(int type, const QDateTime& begin)
{
    QStringList labels;
    switch (type) {
        case IntelligentType::Daily:
            for (int hour = 0; hour < 24; ++hour)
                labels << QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
            break;
        case IntelligentType::Weekly:
            for (const char* day : {QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Mon."),
                                    QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Tue."),
                                    QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Wed."),
                                    QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Thu."),
                                    QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Fri."),
                                    QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Sat."),
                                    QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Sun.")})
                labels << Translate(day);
            break;
        case IntelligentType::Monthly:
            for (int day = 1; day <= begin.date().daysInMonth(); ++day)
                labels << QString::number(day);
            break;
        case IntelligentType::Yearly:
            for (const char* month : {QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Jan."),
                                      QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Feb."),
                                      QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Mar."),
                                      QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Apr."),
                                      QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "May."),
                                      QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Jun."),
                                      QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Jul."),
                                      QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Aug."),
                                      QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Sep."),
                                      QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Oct."),
                                      QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Nov."),
                                      QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Dec.")})
                labels << Translate(month);
            break;
        default:
            break;
    }
    return labels;
}

QString ExportTimeTitle(int type)
{
    switch (type) {
        case IntelligentType::Daily:
            return Translate(QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Time(hour)"));
        case IntelligentType::Weekly:
            return Translate(QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Time"));
        case IntelligentType::Monthly:
            return Translate(QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Time(day)"));
        case IntelligentType::Yearly:
            return Translate(QT_TRANSLATE_NOOP("Corvane::CHeatMapWidget", "Time(month)"));
        default:
            return QString();
    }
}

// One camera's slot values in export order: a daily row is labelled with the
// hour its slot ends at, so the slot ending at midnight (key 23) comes first.
QVector<double> ExportValues(int type, const QMap<int, double>& timeSlots)
{
    QVector<double> values;
    if (type == IntelligentType::Daily) {
        for (int row = 0; row < 24; ++row)
            values.append(timeSlots.value(row == 0 ? 23 : row - 1));
        return values;
    }
    for (double value : timeSlots)
        values.append(value);
    return values;
}

}  // namespace heat_map_widget

CHeatMapWidget::CHeatMapWidget(QWidget* parent) : QFrame(parent), m_pUi(std::make_unique<Ui_HeatMapWidgetUI>())
{
    static const bool registered = (InitHeatMapPageQrc(), true);
    Q_UNUSED(registered);
    m_pUi->setupUi(this);
    m_pPageLineChart = new CHeatMapCurveChart(nullptr);
    m_pUi->m_pStackedWidget->addWidget(m_pPageLineChart);

    CorvaGUIToolkit::CObjectSingleton<CHeatMapSearchManager>::Instance();
    // The model outlives the pages: the application holds it, not the first page.
    if (CHeatMapCameraModel* model =
            CHeatMapCameraModel::Instance(Foundry::CSingleton<corvane::CPluginManager>::Instance()->GetIGroupManager(),
                                          QCoreApplication::instance())) {
        m_pUi->pCameraTreeView->setModel(model);
        m_pUi->pLocationViewWidget->SetView(m_pUi->pCameraTreeView);
        m_pUi->pCameraTreeView->setHeaderHidden(true);
    }

    connect(m_pUi->pSearchBtn, &QPushButton::clicked, this, &CHeatMapWidget::OnSearchBtnClicked);
    connect(m_pUi->m_pBtnTime, &QToolButton::clicked, this, &CHeatMapWidget::OnHeatMapShowTypeChanged);
    connect(m_pUi->m_pBtnSpace, &QToolButton::clicked, this, &CHeatMapWidget::OnHeatMapShowTypeChanged);
    connect(m_pUi->m_pBtnExport, &QToolButton::clicked, this, &CHeatMapWidget::OnBtnExport);

    m_pUi->m_pDateTimeBegin->setLocale(QLocale::system());
    m_pUi->m_pDateTimeBegin->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
    m_pUi->m_pDateTimeBegin->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));

    m_pUi->m_pComboReportType->addItem(QIcon(), tr("Daily Report"), IntelligentType::Daily);
    m_pUi->m_pComboReportType->addItem(QIcon(), tr("Weekly Report"), IntelligentType::Weekly);
    m_pUi->m_pComboReportType->addItem(QIcon(), tr("Monthly Report"), IntelligentType::Monthly);
    m_pUi->m_pComboReportType->addItem(QIcon(), tr("Annual Report"), IntelligentType::Yearly);

    ShowChartPage(true);
    m_pPageLineChart->SetXItems(m_pPageLineChart->GetXAxisList(IntelligentType::Daily, QDate(), true));
    m_pPageLineChart->SetChartAttribute(Ravador::CChartData::Attribute4, true);
    m_pPageLineChart->SetXAxisTitle(tr("hour"));
    m_pPageLineChart->SetYAxisTitle(tr("Heat value"));
    m_pPageLineChart->SetYAxisScale(0, 100);
    m_pUi->m_pLabelHeatMapPic->setText(tr("Please select one camera to search"));
}

CHeatMapWidget::~CHeatMapWidget() = default;

int CHeatMapWidget::CurrentReportType() const
{
    return m_pUi->m_pComboReportType->currentData(Qt::UserRole).toInt();
}

void CHeatMapWidget::ShowNotice(const QString& text)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

void CHeatMapWidget::OnSearchBtnClicked()
{
    CHeatMapCameraModel* model = CorvaGUIToolkit::CObjectSingleton<CHeatMapCameraModel>::ExistingInstance();
    if (!model)
        return;
    QVector<corvane::CameraStruct> cameras;
    model->GetCheckedCameraStructs(cameras);
    if (cameras.isEmpty()) {
        ShowNotice(tr("There is not a camera to search."));
        return;
    }
    if (cameras.size() > 1)
        ShowNotice(tr("Only choose one camera can show heat map picture."));
    m_pUi->m_pLabelHeatMapPic->clear();

    long begin = 0;
    long end = 0;
    int type = 0;
    GetSearchTime(begin, end, type);
    CHeatMapSearchManager* manager = CorvaGUIToolkit::CObjectSingleton<CHeatMapSearchManager>::Instance();
    manager->SetParentWidget(this);
    // The wait runs the event loop: the page may be closed before it returns.
    const QPointer<CHeatMapWidget> alive(this);
    manager->SearchHeatMapData(cameras, begin, end, type);
    if (!alive)
        return;

    QMap<unsigned int, HeatMapDataStruct> results;
    manager->GetHeatMapData(results);
    for (HeatMapDataStruct& data : results)
        ProcessMapData(data);
    if (cameras.size() == 1) {
        m_pUi->m_pBtnSpace->show();
        ShowSpaceHeatMap(results);
    } else {
        m_pUi->m_pBtnSpace->hide();
        ShowChartPage(true);
    }
    ShowLineChart(results);
}

void CHeatMapWidget::GetSearchTime(long& begin, long& end, int& type)
{
    const QDate date = m_pUi->m_pDateTimeBegin->date();
    type = CurrentReportType();
    ReportPeriod::Bounds(type, date, m_dtSearchBegin, m_dtSearchEnd);
    begin = ReportPeriod::Seconds(m_dtSearchBegin);
    end = ReportPeriod::Seconds(m_dtSearchEnd);
}

void CHeatMapWidget::ProcessMapData(HeatMapDataStruct& data)
{
    const int type = CurrentReportType();
    int firstKey = 1;
    int lastKey = 0;
    switch (type) {
        case IntelligentType::Daily:
            firstKey = 0;
            lastKey = 23;
            break;
        case IntelligentType::Weekly:
            lastKey = 7;
            break;
        case IntelligentType::Monthly:
            lastKey = m_dtSearchBegin.date().daysInMonth();
            break;
        case IntelligentType::Yearly:
            lastKey = 12;
            break;
        default:
            break;
    }
    QMap<int, double> timeSlots;
    for (int key = firstKey; key <= lastKey; ++key)
        timeSlots.insert(key, 0);
    const QDate monday = heat_map_widget::MondayOf(m_pUi->m_pDateTimeBegin->date());
    for (auto it = data.mapTimeValues.cbegin(); it != data.mapTimeValues.cend(); ++it) {
        // The chart and the export pair the slots with their labels in order:
        // a key outside the period would move every value after it.
        if (type != IntelligentType::Weekly && (it.key() < firstKey || it.key() > lastKey)) {
            FOUNDRY_LOG_WARN(heat_map_widget::kLogTag, "slot %d lies outside the %d to %d of the period; left out",
                             it.key(), firstKey, lastKey);
            continue;
        }
        if (type != IntelligentType::Weekly) {
            timeSlots.insert(it.key(), it.value());
            continue;
        }
        const int weekday = heat_map_widget::WeekdayOfKey(monday, it.key());
        if (weekday == 0)
            FOUNDRY_LOG_WARN(heat_map_widget::kLogTag, "day %d names no day of the week of %s; left out", it.key(),
                             qPrintable(monday.toString(Qt::ISODate)));
        else
            timeSlots.insert(weekday, it.value());
    }
    data.mapTimeValues = timeSlots;
}

void CHeatMapWidget::ShowSpaceHeatMap(const QMap<unsigned int, HeatMapDataStruct>& results)
{
    QLabel* picture = m_pUi->m_pLabelHeatMapPic;
    if (results.size() != 1) {
        picture->setText(tr("Please select one camera to search"));
        return;
    }
    const HeatMapDataStruct& data = results.first();
    if (data.vecPicture.empty())
        return;
    picture->clear();
    // The device's length never reaches past the bytes received.
    const int length = std::clamp(data.iPictureLen, 0, static_cast<int>(data.vecPicture.size()));
    QPixmap pixmap = QPixmap::fromImage(Foundry::OutsidePicture::Decode(
        data.vecPicture.data(), static_cast<std::size_t>(length), heat_map_widget::kLogTag));
    if (pixmap.isNull())
        FOUNDRY_LOG_WARN(heat_map_widget::kLogTag, "camera %u: the heat picture (%d bytes) cannot be decoded",
                         results.firstKey(), length);
    else
        pixmap = pixmap.scaled(std::min(pixmap.width(), picture->width()), std::min(pixmap.height(), picture->height()),
                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture->setPixmap(pixmap);
    m_pUi->m_pLabelHigh->setText(
        tr("High(%1)").arg(ShowStringByDataSize(static_cast<unsigned int>(std::max(data.iMaxHeatValue, 0)))));
    m_pUi->m_pLabelLow->setText(
        tr("Low(%1)").arg(ShowStringByDataSize(static_cast<unsigned int>(std::max(data.iMinHeatValue, 0)))));
}

void CHeatMapWidget::ShowLineChart(const QMap<unsigned int, HeatMapDataStruct>& results)
{
    m_pPageLineChart->ClearData();
    switch (CurrentReportType()) {
        case IntelligentType::Daily:
            m_pPageLineChart->SetXItems(m_pPageLineChart->GetXAxisList(IntelligentType::Daily, QDate(), true));
            m_pPageLineChart->SetChartAttribute(Ravador::CChartData::Attribute4, true);
            m_pPageLineChart->SetXAxisTitle(tr("hour"));
            break;
        case IntelligentType::Weekly:
            m_pPageLineChart->SetXItems(m_pPageLineChart->GetXAxisList(IntelligentType::Weekly, QDate(), false));
            m_pPageLineChart->SetXAxisTitle(QString());
            break;
        case IntelligentType::Monthly:
            m_pPageLineChart->SetXItems(
                m_pPageLineChart->GetXAxisList(IntelligentType::Monthly, m_dtSearchBegin.date(), false));
            m_pPageLineChart->SetXAxisTitle(tr("day"));
            break;
        case IntelligentType::Yearly:
            m_pPageLineChart->SetXItems(m_pPageLineChart->GetXAxisList(IntelligentType::Yearly, QDate(), false));
            m_pPageLineChart->SetXAxisTitle(tr("month"));
            break;
        default:
            break;
    }
    m_nDataUnit = GetUnitByMaxValue(results);
    const heat_map_widget::DataUnit& unit = heat_map_widget::UnitOf(m_nDataUnit);
    m_pPageLineChart->SetYAxisTitle(tr("Heat value") + heat_map_widget::Translate(unit.chartText));

    // One curve: the cameras' values summed slot by slot.
    QVector<double> curve;
    for (auto camera = results.cbegin(); camera != results.cend(); ++camera) {
        int slot = 0;
        for (double value : camera->mapTimeValues) {
            if (camera == results.cbegin())
                curve.append(value / unit.divisor);
            else if (slot < curve.size())
                curve[slot] += value / unit.divisor;
            ++slot;
        }
    }
    m_pPageLineChart->SetCurveData(curve.isEmpty() ? QVector<QVector<double> >() : QVector<QVector<double> >{curve});
}

int CHeatMapWidget::GetUnitByMaxValue(const QMap<unsigned int, HeatMapDataStruct>& results) const
{
    double largest = 0;
    for (const HeatMapDataStruct& data : results) {
        for (double value : data.mapTimeValues)
            largest = std::max(largest, value);
    }
    const auto seconds = static_cast<unsigned long long>(largest);
    if (seconds < 300)
        return 0;
    if (seconds < 18000)
        return 1;
    return seconds < 432000 ? 2 : 3;
}

QString CHeatMapWidget::ShowStringByDataSize(unsigned int seconds) const
{
    QString text;
    if (seconds >= 86400) {
        text += QString::number(seconds / 86400) + tr("Day(s)");
        seconds %= 86400;
    }
    if (seconds >= 3600) {
        text += QString::number(seconds / 3600) + tr("hour(s)");
        seconds %= 3600;
    }
    if (seconds >= 60)
        text += QString::number(seconds / 60) + tr("minute(s)");
    return text + QString::number(seconds % 60) + tr("second(s)");
}

void CHeatMapWidget::OnHeatMapShowTypeChanged()
{
    ShowChartPage(sender() != m_pUi->m_pBtnSpace);
}

void CHeatMapWidget::ShowChartPage(bool bChart)
{
    m_pUi->m_pStackedWidget->setCurrentIndex(bChart ? 1 : 0);
    m_pUi->m_pBtnSpace->setIcon(QIcon(QString::fromLatin1(heat_map_widget::kImageIcon)));
    m_pUi->m_pBtnTime->setIcon(QIcon(QString::fromLatin1(heat_map_widget::kLineChartIcon)));
    m_pUi->m_pBtnSpace->setStyleSheet(
        QString::fromLatin1(bChart ? heat_map_widget::kNormalSpaceStyle : heat_map_widget::kSelectedSpaceStyle));
    m_pUi->m_pBtnTime->setStyleSheet(
        QString::fromLatin1(bChart ? heat_map_widget::kSelectedTimeStyle : heat_map_widget::kNormalTimeStyle));
}

QString CHeatMapWidget::SetExcelFileName()
{
    long begin = 0;
    long end = 0;
    int type = 0;
    GetSearchTime(begin, end, type);
    return ReportExport::FileName(*this, type, m_dtSearchBegin, m_dtSearchEnd);
}

void CHeatMapWidget::OnBtnExport()
{
    QMap<unsigned int, HeatMapDataStruct> results;
    CorvaGUIToolkit::CObjectSingleton<CHeatMapSearchManager>::Instance()->GetHeatMapData(results);
    if (results.isEmpty()) {
        ShowNotice(tr("There is no data to be exported."));
        return;
    }
    const QString path = ReportExport::AskCsvPath(this, SetExcelFileName());
    if (path.isEmpty())
        return;
    WriteCsv(path, results);
}

void CHeatMapWidget::WriteCsv(const QString& path, QMap<unsigned int, HeatMapDataStruct>& results)
{
    CCSVParser writer(this);
    if (!writer.OpenFile(path)) {
        ShowNotice(tr("File has opened, please close it first and try again."));
        return;
    }
    for (HeatMapDataStruct& data : results)
        ProcessMapData(data);
    const int type = CurrentReportType();
    const heat_map_widget::DataUnit& unit = heat_map_widget::UnitOf(m_nDataUnit);
    writer.AppendLine({heat_map_widget::ExportTimeTitle(type),
                       tr("Data") + QStringLiteral("(%1)").arg(heat_map_widget::Translate(unit.exportWord))});
    const QStringList labels = heat_map_widget::ExportLabels(type, m_dtSearchBegin);
    for (const HeatMapDataStruct& data : results) {
        const QVector<double> values = heat_map_widget::ExportValues(type, data.mapTimeValues);
        for (int row = 0; row < labels.size() && row < values.size(); ++row)
            writer.AppendLine({labels[row], QString::number(values[row] / unit.divisor, 'g', 6)});
    }
    writer.WriteCSVFileWithChase();
    writer.CloseFile();
}

}  // namespace Corvane
