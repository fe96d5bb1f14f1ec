#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineDetectionDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/FileDialogs.h"
#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/LocationViewWidget.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/ScrollArea.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TextFit.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaGUIToolkit/YearMonthDayEdit.h"
#include "Featrix/PictureSearchCapability.h"
#include "ui/MainWindow/Title/Intelligent/Chart/WaitInLineChartWidget.h"
#include "ui/MainWindow/Title/Intelligent/Chart/WaitInLineDetectionLineChart.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/ResizeWidget.h"
#include "ui/MainWindow/Title/Intelligent/ReportPageControls.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/ExportWaitInLineExcel.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/SearchWaitInLineMgr.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineGroupView.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLineCameraModel.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"
#include "ui/Public/WaitAnimation.h"

namespace Corvane {

namespace {

constexpr unsigned int kMostRegions = 6;
constexpr int kLongestPath = 219;

// The padding keeps the two tab texts apart when the column is only as wide as they are.
const char* const kTabStyle =
    "QPushButton { color: rgb(102, 102, 102); background-color: rgb(214, 214, 214); border: none; padding: 0 8px; }"
    "QPushButton:checked { color: white; background-color: rgb(125, 39, 39); }";

// The defaults and bounds of the level inputs of a statistics tab.
struct LevelDefaults
{
    unsigned int lessThan, from, to, moreThan;
    int most;
};
const LevelDefaults kWaitTimeLevels{300, 300, 600, 600, 3600};
const LevelDefaults kQueueLengthLevels{5, 5, 10, 10, 60};

CorvaGUIToolkit::CLineEdit* LevelInput(QWidget* parent, const char* name)
{
    auto* edit = new CorvaGUIToolkit::CLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumSize(50, 18);
    edit->setMaximumWidth(80);
    return edit;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A toolkit label with its text and punctuation in the properties it shows them from.
CorvaGUIToolkit::CLabel* CaptionLabel(QWidget* parent, const QString& text)
{
    auto* label = new CorvaGUIToolkit::CLabel(text + QStringLiteral(":"), parent);
    label->setProperty("strText", text);
    label->setProperty("strPunctuation", QStringLiteral(":"));
    return label;
}

template <class Button>
Button* Named(Button* button, const char* name)
{
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

bool ReadNumber(const CorvaGUIToolkit::CLineEdit& edit, unsigned int& value)
{
    bool ok = false;
    value = edit.text().toUInt(&ok);
    return ok;
}

void ShowHint(QWidget& at, const QString& text)
{
    CorvaGUIToolkit::CToolTip::ShowText(at.mapToGlobal(QPoint(0, 0)), text, &at);
}

}  // namespace

void Ui_WaitInLineDetectionDlg::setupUi(QFrame* page)
{
    page->setObjectName(QStringLiteral("WaitInLineDetectionDlg"));
    page->resize(993, 776);
    auto* pageLayout = new QHBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);

    auto* left = new QWidget(page);
    left->setFixedWidth(260);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    m_pBtnCountingType = Named(new QPushButton(CWaitInLineDetectionDlg::tr("Queuing-Up Time"), left), "m_pBtnCountingType");
    m_pBtnTimeType = Named(new QPushButton(CWaitInLineDetectionDlg::tr("Queue Status"), left), "m_pBtnTimeType");
    btnGroupStatisType = new QButtonGroup(page);
    btnGroupStatisType->setObjectName(QStringLiteral("btnGroupStatisType"));
    for (QPushButton* tab : {m_pBtnCountingType, m_pBtnTimeType}) {
        tab->setCheckable(true);
        tab->setFixedHeight(30);
        tab->setStyleSheet(QString::fromLatin1(kTabStyle));
        btnGroupStatisType->addButton(tab);
        tabs->addWidget(tab);
    }
    m_pBtnTimeType->setStyleSheet(QString::fromLatin1(kTabStyle) +
                                  QStringLiteral("QPushButton { border-right: 1px solid rgb(190,190,190); }"));
    m_pBtnCountingType->setChecked(true);
    leftLayout->addLayout(tabs);

    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(new QLabel(CWaitInLineDetectionDlg::tr("Report Content"), left), row++, 0, 1, 4);
    radioBtnRegion = Named(new QRadioButton(CWaitInLineDetectionDlg::tr("Regional Comparison"), left), "radioBtnRegion");
    radioBtnRank = Named(new QRadioButton(CWaitInLineDetectionDlg::tr("Multi-Level Comparison"), left), "radioBtnRank");
    btnGroupCompareType = new QButtonGroup(page);
    btnGroupCompareType->setObjectName(QStringLiteral("btnGroupCompareType"));
    for (QRadioButton* radio : {radioBtnRegion, radioBtnRank}) {
        radio->setStyleSheet(QStringLiteral("margin-left : 9px;"));
        btnGroupCompareType->addButton(radio);
        grid->addWidget(radio, row++, 0, 1, 4);
    }
    radioBtnRegion->setChecked(true);
    grid->addWidget(new QLabel(CWaitInLineDetectionDlg::tr("Region"), left), row++, 0, 1, 4);
    pLocationViewWidget = Named(new CorvaGUIToolkit::CLocationViewWidget(left), "pLocationViewWidget");
    grid->addWidget(pLocationViewWidget, row++, 0, 1, 4);
    pCameraTreeView = Named(new CCheckBoxWaitInLineGroupView(left), "pCameraTreeView");
    grid->addWidget(pCameraTreeView, row++, 0, 1, 4);
    labelRankName = Label(left, "labelRankName", QString());
    grid->addWidget(labelRankName, row++, 0, 1, 4);

    btnGroupRank = new QButtonGroup(page);
    btnGroupRank->setObjectName(QStringLiteral("btnGroupRank"));
    radioBtnNormal = Named(new QRadioButton(left), "radioBtnNormal");
    radioBtnAlarm = Named(new QRadioButton(left), "radioBtnAlarm");
    radioBtnExp = Named(new QRadioButton(left), "radioBtnExp");
    checkNormal = Named(new QCheckBox(left), "checkNormal");
    checkAlarm = Named(new QCheckBox(left), "checkAlarm");
    checkExp = Named(new QCheckBox(left), "checkExp");
    for (QRadioButton* radio : {radioBtnNormal, radioBtnAlarm, radioBtnExp})
        btnGroupRank->addButton(radio);
    radioBtnNormal->setChecked(true);
    for (QCheckBox* box : {checkNormal, checkAlarm, checkExp})
        box->setChecked(true);
    labelLessThan = Label(left, "labelLessThan", QStringLiteral("<"));
    lineEditLessThan = LevelInput(left, "lineEditLessThan");
    lineEditLeft = LevelInput(left, "lineEditLeft");
    label_7 = Label(left, "label_7", CWaitInLineDetectionDlg::tr("to"));
    lineEditRight = LevelInput(left, "lineEditRight");
    labelMoreThan = Label(left, "labelMoreThan", QStringLiteral(">"));
    lineEditMoreThan = LevelInput(left, "lineEditMoreThan");
    const auto levelRow = [&](QRadioButton* radio, QCheckBox* box, std::initializer_list<QWidget*> inputs) {
        auto* line = new QHBoxLayout;
        line->addWidget(radio);
        line->addWidget(box);
        for (QWidget* input : inputs)
            line->addWidget(input);
        line->addStretch();
        grid->addLayout(line, row++, 0, 1, 4);
    };
    levelRow(radioBtnNormal, checkNormal, {labelLessThan, lineEditLessThan});
    levelRow(radioBtnAlarm, checkAlarm, {lineEditLeft, label_7, lineEditRight});
    levelRow(radioBtnExp, checkExp, {labelMoreThan, lineEditMoreThan});

    grid->addWidget(CaptionLabel(left, CWaitInLineDetectionDlg::tr("Report Type")), row++, 0, 1, 4);
    m_pComboReportType = Named(new CorvaGUIToolkit::CComboBox(left), "m_pComboReportType");
    grid->addWidget(m_pComboReportType, row++, 0, 1, 4);
    grid->addWidget(CaptionLabel(left, CWaitInLineDetectionDlg::tr("Report Time")), row++, 0, 1, 4);
    m_pDateTimeBeginOne = Named(new CorvaGUIToolkit::CYearMonthDayEdit(left), "m_pDateTimeBeginOne");
    grid->addWidget(m_pDateTimeBeginOne, row++, 0, 1, 4);
    m_pBtnSearch = Named(new QPushButton(CWaitInLineDetectionDlg::tr("Search"), left), "m_pBtnSearch");
    m_pBtnSearch->setFixedHeight(30);
    grid->addWidget(m_pBtnSearch, row++, 0, 1, 4);
    leftLayout->addLayout(grid);
    pageLayout->addWidget(left);

    auto* right = new QWidget(page);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    auto* bar = new QFrame(right);
    bar->setFixedHeight(30);
    bar->setStyleSheet(QStringLiteral("background-color: rgb(214,214,214);"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(8, 0, 8, 0);
    barLayout->addWidget(new QLabel(CWaitInLineDetectionDlg::tr("Statistical Result"), bar));
    barLayout->addStretch();
    m_pBtnExport = Named(new QToolButton(bar), "m_pBtnExport");
    m_pBtnExport->setIcon(QIcon(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/ExportData.png")));
    m_pBtnExport->setIconSize(QSize(20, 20));
    m_pBtnExport->setToolTip(CWaitInLineDetectionDlg::tr("Export Data"));
    barLayout->addWidget(m_pBtnExport);
    rightLayout->addWidget(bar);
    auto* frame = new QFrame(right);
    frame->setObjectName(QStringLiteral("frameChart"));
    frame->setStyleSheet(QStringLiteral("QFrame#frameChart { border: 1px solid rgb(190,190,190); }"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    stackedWidget = Named(new QStackedWidget(frame), "stackedWidget");
    widgetSingleChart = Named(new CWaitInLineChartWidget(stackedWidget), "widgetSingleChart");
    pageScrollChart = Named(new CResizeWidget(stackedWidget), "pageScrollChart");
    auto* scrollLayout = new QVBoxLayout(pageScrollChart);
    scrollLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea = Named(new CorvaGUIToolkit::CScrollArea(pageScrollChart), "scrollArea");
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidgetResizable(true);
    scrollChartContents = new QWidget;
    scrollChartContents->setObjectName(QStringLiteral("scrollChartContents"));
    scrollArea->setWidget(scrollChartContents);
    scrollLayout->addWidget(scrollArea);
    stackedWidget->addWidget(widgetSingleChart);
    stackedWidget->addWidget(pageScrollChart);
    stackedWidget->setCurrentIndex(0);
    frameLayout->addWidget(stackedWidget);
    rightLayout->addWidget(frame);
    pageLayout->addWidget(right, 1);
}

CWaitInLineDetectionDlg::CWaitInLineDetectionDlg(QWidget* parent) : QFrame(parent)
{
    m_ui.setupUi(this);
    // The column's 260 pixels are its least width: both tabs keep their texts
    // whole side by side in the client's font.
    CorvaGUIToolkit::WidenToLayout(*m_ui.m_pBtnCountingType->parentWidget());
    m_pSearchMgr = new SearchWaitInLineMgr(this);
    m_pExport = new CExportWaitInLineExcel(this);
    m_pChartLayout = new QVBoxLayout(m_ui.scrollChartContents);
    m_pChartLayout->setContentsMargins(0, 0, 0, 0);
    connect(m_ui.m_pBtnSearch, &QPushButton::clicked, this, &CWaitInLineDetectionDlg::OnBtnSearch);
    connect(m_ui.m_pBtnExport, &QToolButton::clicked, this, &CWaitInLineDetectionDlg::OnBtnExport);
    connect(m_ui.pageScrollChart, &CResizeWidget::SignalResizeEvent, this,
            &CWaitInLineDetectionDlg::OnScrollChartResize);
    InitUiParam();
}

CWaitInLineDetectionDlg::~CWaitInLineDetectionDlg() = default;

void CWaitInLineDetectionDlg::InitUiParam()
{
    m_pCameraModel = new CWaitInLineCameraModel(ResourceTreeParam::GroupManager(), this, kMostRegions);
    m_ui.pCameraTreeView->setModel(m_pCameraModel);
    m_ui.pCameraTreeView->header()->hide();
    m_ui.pLocationViewWidget->SetView(m_ui.pCameraTreeView);

    m_ui.m_pComboReportType->AddItem(tr("Daily Report"), QString(), IntelligentType::Daily);
    m_ui.m_pComboReportType->AddItem(tr("Weekly Report"), QString(), IntelligentType::Weekly);
    m_ui.m_pComboReportType->AddItem(tr("Monthly Report"), QString(), IntelligentType::Monthly);
    connect(m_ui.m_pComboReportType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CWaitInLineDetectionDlg::OnReportTimeTypeChanged);

    m_ui.m_pDateTimeBeginOne->setLocale(QLocale::system());
    m_ui.m_pDateTimeBeginOne->setDateTime(QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)));
    m_ui.m_pDateTimeBeginOne->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));

    connect(m_ui.btnGroupStatisType, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &CWaitInLineDetectionDlg::OnStatisticsTypeChanged);
    m_curParam.iStatisticsType = 0;
    OnStatisticsTypeChanged(m_ui.m_pBtnCountingType);

    connect(m_ui.btnGroupCompareType, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &CWaitInLineDetectionDlg::OnCompareTypeChanged);
    m_curParam.iCompareType = 0;
    for (QCheckBox* box : {m_ui.checkNormal, m_ui.checkAlarm, m_ui.checkExp})
        box->hide();
    m_ui.checkNormal->setText(tr("Level %1").arg(1));
    m_ui.checkAlarm->setText(tr("Level %1").arg(2));
    m_ui.checkExp->setText(tr("Level %1").arg(3));
    // OnStatisticsTypeChanged has set the queuing-up time defaults and their bounds.

    CWaitInLineChartWidget& chart = *m_ui.widgetSingleChart;
    chart.Chart()->SetXItems(chart.Chart()->GetXAxisList(IntelligentType::Daily, QDate(), false));
    chart.Chart()->SetChartAttribute(Ravador::CChartData::Attribute4, true);
    chart.Chart()->SetYAxisTitle(tr("Total Persons"));
    chart.Chart()->SetYAxisScale(0, 100);
}

void CWaitInLineDetectionDlg::OnReportTimeTypeChanged(int index)
{
    if (index < 0)
        return;
    ReportPageControls::ShowDateFormat(m_ui.m_pComboReportType->itemData(index).toInt(), {m_ui.m_pDateTimeBeginOne});
}

void CWaitInLineDetectionDlg::OnStatisticsTypeChanged(QAbstractButton* button)
{
    const bool waitTime = button == m_ui.m_pBtnCountingType;
    m_curParam.iStatisticsType = waitTime ? 0 : 1;
    const LevelDefaults& defaults = waitTime ? kWaitTimeLevels : kQueueLengthLevels;
    m_ui.labelRankName->setText((waitTime ? tr("Waiting Time") : tr("Queue Length")) + QStringLiteral("    (") +
                                (waitTime ? tr("s") : tr("persons")) + QStringLiteral(")"));
    const std::pair<CorvaGUIToolkit::CLineEdit*, unsigned int> inputs[] = {{m_ui.lineEditLessThan, defaults.lessThan},
                                                                          {m_ui.lineEditLeft, defaults.from},
                                                                          {m_ui.lineEditRight, defaults.to},
                                                                          {m_ui.lineEditMoreThan, defaults.moreThan}};
    for (const auto& [edit, value] : inputs) {
        edit->setText(QString::number(value));
        edit->setValidator(new CorvaGUIToolkit::CIntValidator(0, defaults.most, edit));
    }
    OnCompareTypeChanged(nullptr);
}

void CWaitInLineDetectionDlg::OnCompareTypeChanged(QAbstractButton* /*button*/)
{
    if (m_ui.radioBtnRegion->isChecked()) {
        m_curParam.iCompareType = 0;
        ShowAsRadioBtn();
        return;
    }
    m_curParam.iCompareType = m_curParam.iStatisticsType != 0 ? 2 : 1;
    ShowAsCheckBox();
}

void CWaitInLineDetectionDlg::ShowAsRadioBtn()
{
    for (QCheckBox* box : {m_ui.checkNormal, m_ui.checkAlarm, m_ui.checkExp})
        box->hide();
    for (QRadioButton* radio : {m_ui.radioBtnNormal, m_ui.radioBtnAlarm, m_ui.radioBtnExp})
        radio->show();
}

void CWaitInLineDetectionDlg::ShowAsCheckBox()
{
    for (QRadioButton* radio : {m_ui.radioBtnNormal, m_ui.radioBtnAlarm, m_ui.radioBtnExp})
        radio->hide();
    for (QCheckBox* box : {m_ui.checkNormal, m_ui.checkAlarm, m_ui.checkExp})
        box->show();
}

void CWaitInLineDetectionDlg::ShowNotice(const QString& text)
{
    ReportPageControls::ShowNotice(*this, text);
}

void CWaitInLineDetectionDlg::OnBtnSearch()
{
    m_curParam.vecCameraRegions.clear();
    m_pCameraModel->GetCheckedRegionStructs(m_curParam.vecCameraRegions);
    if (m_curParam.vecCameraRegions.empty()) {
        ShowNotice(tr("Select a region."));
        return;
    }
    if (!IsCameraCapable() || !GetRankParamFromUI())
        return;
    m_curParam.eReportType =
        static_cast<IntelligentType::IntelligentReportType>(m_ui.m_pComboReportType->currentData().toInt());
    m_periodStart = GetSearchTime(m_curParam.eReportType, m_ui.m_pDateTimeBeginOne->date());
    m_curParam.strStartTime = m_periodStart.toString(QStringLiteral("yyyy-MM-ddT00:00:00.000Z")).toStdString();
    m_pSearchMgr->SetParams(m_curParam);
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, QString::fromLatin1(kWaitAnimationPath), tr("Searching..."), [this] { m_pSearchMgr->Search(); },
        [this] { m_pSearchMgr->OnCancelSearch(); });
    if (m_pSearchMgr->Canceled())
        return;
    if (!m_pSearchMgr->Success()) {
        const unsigned int code = m_pSearchMgr->LastError();
        if (code == SearchWaitInLineMgr::kNoData)
            ShowNotice(tr("No Data."));
        else if (code != 0)
            ShowNotice(tr("Error code is") + QStringLiteral(":%1").arg(code));
        else
            ShowNotice(tr("Unknown error."));
    }
    // The titles name what is drawn: the regions that answered this search.
    m_curParam.vecCameraRegions = m_pSearchMgr->AnsweredRegions();
    GetTitleFromParam();
    m_shownParam = m_curParam;
    if (m_curParam.iCompareType != 0) {
        m_vecRankResult = m_pSearchMgr->GetMultiRegionMultiRankResult();
        ShowLineChartMulti();
    } else {
        m_vecRegionResult = m_pSearchMgr->GetMultiRegionResult();
        ShowLineChart();
    }
}

bool CWaitInLineDetectionDlg::IsCameraCapable()
{
    for (const WaitInLineCameraRegion& camera : m_curParam.vecCameraRegions) {
        const QString name = CorvaGUIToolkit::ConvertToUnicode(camera.strCameraName) + QStringLiteral(":");
        if (camera.iLoginID == -1) {
            ShowNotice(name + tr("Camera is offline."));
            return false;
        }
        Featrix::WaitInLineDataSearchCap cap{std::string()};
        unsigned int error = 0;
        const bool answered =
            Featrix::JsonCapApp::GetWaitInLineDataSearchCap(cap, error, camera.iLoginID, camera.iChannelNo);
        const int type = m_curParam.iStatisticsType;
        const bool offered = type == 0 ? cap.bCountingSearch : type == 1 ? cap.bTimeSearch : true;
        if (!answered || !offered) {
            ShowNotice(name + tr("Device doesn't support this function."));
            return false;
        }
    }
    return true;
}

bool CWaitInLineDetectionDlg::GetRankParamFromUI()
{
    m_curParam.vecWaitTimeLevels.clear();
    m_curParam.vecQueueLengthLevels.clear();
    const int type = m_curParam.iStatisticsType;
    if (type != 0 && type != 1)
        return true;
    std::vector<Featrix::QueueLevelRange>& levels =
        type == 0 ? m_curParam.vecWaitTimeLevels : m_curParam.vecQueueLengthLevels;
    const QString hint = type == 0 ? QStringLiteral("[0-3600]") : QStringLiteral("[0-60]");
    if (m_curParam.iCompareType == 0) {
        const QRadioButton* radios[] = {m_ui.radioBtnNormal, m_ui.radioBtnAlarm, m_ui.radioBtnExp};
        for (int level = 1; level <= 3; ++level) {
            if (radios[level - 1]->isChecked())
                return ReadLevel(level, hint, levels);
        }
        return true;
    }
    if (m_curParam.iCompareType != (type == 0 ? 1 : 2))
        return true;
    const QCheckBox* boxes[] = {m_ui.checkNormal, m_ui.checkAlarm, m_ui.checkExp};
    bool any = false;
    for (int level = 1; level <= 3; ++level) {
        if (!boxes[level - 1]->isChecked())
            continue;
        any = true;
        if (!ReadLevel(level, hint, levels))
            return false;
    }
    if (!any)
        ShowNotice(tr("Select a level."));
    return any;
}

bool CWaitInLineDetectionDlg::ReadLevel(int level, const QString& hint, std::vector<Featrix::QueueLevelRange>& levels)
{
    Featrix::QueueLevelRange range;
    bool read = false;
    if (level == 1)
        read = GetNormalParam(range.upper, hint);
    else if (level == 2)
        read = GetAlarmParam(range.lower, range.upper, hint);
    else
        read = GetExpParam(range.lower, hint);
    if (read)
        levels.push_back(range);
    return read;
}

bool CWaitInLineDetectionDlg::GetNormalParam(unsigned int& value, const QString& hint)
{
    if (ReadNumber(*m_ui.lineEditLessThan, value))
        return true;
    ShowHint(*m_ui.lineEditLessThan, hint);
    return false;
}

bool CWaitInLineDetectionDlg::GetAlarmParam(unsigned int& from, unsigned int& to, const QString& hint)
{
    if (!ReadNumber(*m_ui.lineEditLeft, from)) {
        ShowHint(*m_ui.lineEditLeft, hint);
        return false;
    }
    if (!ReadNumber(*m_ui.lineEditRight, to)) {
        ShowHint(*m_ui.lineEditRight, hint);
        return false;
    }
    if (from < to)
        return true;
    ShowHint(*m_ui.label_7, tr("The range is invalid."));
    return false;
}

bool CWaitInLineDetectionDlg::GetExpParam(unsigned int& value, const QString& hint)
{
    if (ReadNumber(*m_ui.lineEditMoreThan, value))
        return true;
    ShowHint(*m_ui.lineEditMoreThan, hint);
    return false;
}

QDate CWaitInLineDetectionDlg::GetSearchTime(IntelligentType::IntelligentReportType type, const QDate& date)
{
    switch (type) {
    case IntelligentType::Daily:
        return date;
    case IntelligentType::Weekly:
        return date.addDays(1 - date.dayOfWeek());
    case IntelligentType::Monthly:
        return QDate(date.year(), date.month(), 1);
    default:
        return QDate();
    }
}

void CWaitInLineDetectionDlg::GetTitleFromParam()
{
    m_listRegionTitles.clear();
    const bool perLevel = m_curParam.iCompareType != 0;
    if (perLevel)
        m_listRankTitles.clear();
    const QCheckBox* boxes[] = {m_ui.checkNormal, m_ui.checkAlarm, m_ui.checkExp};
    for (const WaitInLineCameraRegion& camera : m_curParam.vecCameraRegions) {
        for (unsigned int region : camera.vecRegionIDs) {
            const QString title = CorvaGUIToolkit::ConvertToUnicode(camera.strCameraName) + QStringLiteral("_") +
                                  CWaitInLineCameraModel::tr("Region %1").arg(region);
            m_listRegionTitles << title;
            if (!perLevel)
                continue;
            QStringList levels;
            for (int level = 1; level <= 3; ++level) {
                if (boxes[level - 1]->isChecked())
                    levels << title + QStringLiteral("_") + tr("Level %1").arg(level);
            }
            m_listRankTitles << levels;
        }
    }
}

void CWaitInLineDetectionDlg::SetChartColours(CWaitInLineChartWidget& chart)
{
    chart.SetColorMode(m_curParam.iCompareType != 0, m_ui.checkNormal->isChecked(), m_ui.checkAlarm->isChecked(),
                       m_ui.checkExp->isChecked());
}

void CWaitInLineDetectionDlg::ShowLineChart()
{
    m_ui.stackedWidget->setCurrentIndex(0);
    CWaitInLineChartWidget& chart = *m_ui.widgetSingleChart;
    SetChartAxisParam(&chart);
    SetChartColours(chart);
    chart.Chart()->SetCurveData(m_vecRegionResult);
    chart.SetTitle(m_listRegionTitles);
}

void CWaitInLineDetectionDlg::ShowLineChartMulti()
{
    m_ui.stackedWidget->setCurrentIndex(1);
    for (std::size_t entry = 0; entry < m_vecRankResult.size(); ++entry) {
        CWaitInLineChartWidget* chart = GetChartWid(static_cast<unsigned int>(entry));
        SetChartAxisParam(chart);
        SetChartColours(*chart);
        chart->Chart()->SetCurveData(m_vecRankResult[entry]);
        if (static_cast<int>(entry) < m_listRankTitles.size())
            chart->SetTitle(m_listRankTitles[static_cast<int>(entry)]);
        chart->show();
    }
    for (std::size_t hidden = m_vecRankResult.size(); hidden < m_vecCharts.size(); ++hidden)
        m_vecCharts[hidden]->hide();
    m_ui.scrollArea->verticalScrollBar()->setValue(0);
}

CWaitInLineChartWidget* CWaitInLineDetectionDlg::GetChartWid(unsigned int index)
{
    if (index < m_vecCharts.size())
        return m_vecCharts[index];
    auto* chart = new CWaitInLineChartWidget(nullptr);
    chart->setMinimumHeight(630);
    m_pChartLayout->addWidget(chart);
    m_vecCharts.push_back(chart);
    return chart;
}

void CWaitInLineDetectionDlg::SetChartAxisParam(CWaitInLineChartWidget* chart)
{
    if (!chart)
        return;
    Ravador::CLineChart& line = *chart->Chart();
    line.ClearData();
    const IntelligentType::IntelligentReportType type = m_curParam.eReportType;
    if (type == IntelligentType::Daily || type == IntelligentType::Weekly || type == IntelligentType::Monthly) {
        const QDate month = type == IntelligentType::Monthly ? m_periodStart : QDate();
        m_listExportHeader = chart->Chart()->GetXAxisList(type, month, false);
        if (type == IntelligentType::Daily)
            line.SetChartAttribute(Ravador::CChartData::Attribute4, true);
        line.SetXItems(m_listExportHeader);
    }
    if (m_curParam.iStatisticsType == 0)
        line.SetYAxisTitle(tr("Total Persons"));
    else if (m_curParam.iStatisticsType == 1)
        line.SetYAxisTitle(tr("Duration") + QStringLiteral(" (") + tr("s") + QStringLiteral(")"));
}

void CWaitInLineDetectionDlg::OnScrollChartResize()
{
    m_ui.scrollChartContents->setFixedWidth(m_ui.pageScrollChart->width() - 20);
}

void CWaitInLineDetectionDlg::OnBtnExport()
{
    // The file and its sheet are named after the shown result, whichever tab is open now.
    const QString analysis =
        m_shownParam.iStatisticsType != 0 ? tr("Queue Status Analysis") : tr("Queuing-Up Time Analysis");
    QString name = analysis;
    for (const QString& title : m_listRegionTitles)
        name += QStringLiteral("_") + title;
    const QString path =
        CorvaGUIToolkit::FileDialogs::GetSaveFileName(this, QString(), name, QStringLiteral("Excel(*.xls)"));
    if (path.isEmpty())
        return;
    if (path.toUtf8().size() >= kLongestPath) {
        ShowNotice(tr("File path is too long."));
        return;
    }
    const bool perLevel = m_shownParam.iCompareType != 0;
    if (perLevel ? m_vecRankResult.empty() : m_vecRegionResult.empty()) {
        ShowNotice(tr("There is no data to be exported."));
        return;
    }
    // The writer replaces a file only once the new one is whole.
    if (perLevel) {
        m_pExport->SetMultiSheetName(m_listRegionTitles);
        m_pExport->SetMultiRegionMultiRankTitle(m_listRankTitles);
        m_pExport->SetMultiRegionMultiRankData(m_vecRankResult);
    } else {
        m_pExport->SetSheetName(analysis);
        m_pExport->SetMultiRegionTitle(m_listRegionTitles);
        m_pExport->SetMultiRegionData(m_vecRegionResult);
    }
    m_pExport->SetParam(path, m_shownParam);
    m_pExport->SetDataHeader(m_listExportHeader);
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, QString::fromLatin1(kWaitAnimationPath), tr("Exporting..."), [this] { m_pExport->Export(); });
    ShowNotice(m_pExport->Failed() ? tr("Export failed.") : tr("Export succeeded."));
}

}  // namespace Corvane
