#pragma once

#include <vector>

#include <QDate>
#include <QFrame>
#include <QList>
#include <QStringList>

#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineSearchParam.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace CorvaGUIToolkit {
class CComboBox;
class CLabel;
class CLineEdit;
class CLocationViewWidget;
class CScrollArea;
class CYearMonthDayEdit;
}  // namespace CorvaGUIToolkit

namespace Corvane {

class CCheckBoxWaitInLineGroupView;
class CExportWaitInLineExcel;
class CResizeWidget;
class CWaitInLineCameraModel;
class CWaitInLineChartWidget;
class SearchWaitInLineMgr;

// The widgets of the queue-length page.
struct Ui_WaitInLineDetectionDlg
{
    QButtonGroup* btnGroupStatisType = nullptr;
    QPushButton* m_pBtnCountingType = nullptr;
    QPushButton* m_pBtnTimeType = nullptr;
    QButtonGroup* btnGroupCompareType = nullptr;
    QRadioButton* radioBtnRegion = nullptr;
    QRadioButton* radioBtnRank = nullptr;
    CorvaGUIToolkit::CLocationViewWidget* pLocationViewWidget = nullptr;
    CCheckBoxWaitInLineGroupView* pCameraTreeView = nullptr;
    QLabel* labelRankName = nullptr;
    QButtonGroup* btnGroupRank = nullptr;
    QRadioButton* radioBtnNormal = nullptr;
    QRadioButton* radioBtnAlarm = nullptr;
    QRadioButton* radioBtnExp = nullptr;
    QCheckBox* checkNormal = nullptr;
    QCheckBox* checkAlarm = nullptr;
    QCheckBox* checkExp = nullptr;
    QLabel* labelLessThan = nullptr;
    CorvaGUIToolkit::CLineEdit* lineEditLessThan = nullptr;
    CorvaGUIToolkit::CLineEdit* lineEditLeft = nullptr;
    QLabel* label_7 = nullptr;
    CorvaGUIToolkit::CLineEdit* lineEditRight = nullptr;
    QLabel* labelMoreThan = nullptr;
    CorvaGUIToolkit::CLineEdit* lineEditMoreThan = nullptr;
    CorvaGUIToolkit::CComboBox* m_pComboReportType = nullptr;
    CorvaGUIToolkit::CYearMonthDayEdit* m_pDateTimeBeginOne = nullptr;
    QPushButton* m_pBtnSearch = nullptr;
    QToolButton* m_pBtnExport = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    CWaitInLineChartWidget* widgetSingleChart = nullptr;
    CResizeWidget* pageScrollChart = nullptr;
    CorvaGUIToolkit::CScrollArea* scrollArea = nullptr;
    QWidget* scrollChartContents = nullptr;

    void setupUi(QFrame* page);
};

// The queue-length report page: queue regions picked in the camera tree,
// queuing-up time or queue status compared by region or by level over a
// day, week or month, drawn as line charts and exported as a workbook.
class CWaitInLineDetectionDlg : public QFrame
{
    Q_OBJECT

public:
    explicit CWaitInLineDetectionDlg(QWidget* parent);
    ~CWaitInLineDetectionDlg() override;

    // The period's first day for the date: the day itself, its week's
    // Monday or its month's first day; invalid for another report type.
    static QDate GetSearchTime(IntelligentType::IntelligentReportType type, const QDate& date);

private slots:
    void OnReportTimeTypeChanged(int index);
    void OnStatisticsTypeChanged(QAbstractButton* button);
    void OnCompareTypeChanged(QAbstractButton* button);
    void OnBtnSearch();
    void OnBtnExport();
    void OnScrollChartResize();

private:
    void InitUiParam();
    void ShowAsRadioBtn();
    void ShowAsCheckBox();
    bool IsCameraCapable();
    bool GetRankParamFromUI();
    bool GetNormalParam(unsigned int& value, const QString& hint);
    bool GetAlarmParam(unsigned int& from, unsigned int& to, const QString& hint);
    bool GetExpParam(unsigned int& value, const QString& hint);
    // Level 1, 2 or 3 from its inputs; false (with the hint) when they do not read.
    bool ReadLevel(int level, const QString& hint, std::vector<Featrix::QueueLevelRange>& levels);
    void GetTitleFromParam();
    void ShowLineChart();
    void ShowLineChartMulti();
    void SetChartColours(CWaitInLineChartWidget& chart);
    void SetChartAxisParam(CWaitInLineChartWidget* chart);
    CWaitInLineChartWidget* GetChartWid(unsigned int index);
    void ShowNotice(const QString& text);

    Ui_WaitInLineDetectionDlg m_ui;
    CWaitInLineCameraModel* m_pCameraModel = nullptr;
    SearchWaitInLineMgr* m_pSearchMgr = nullptr;
    CExportWaitInLineExcel* m_pExport = nullptr;
    WaitInLineSearchParam m_curParam;
    WaitInLineSearchParam m_shownParam;
    QStringList m_listExportHeader;
    QStringList m_listRegionTitles;
    QList<QStringList> m_listRankTitles;
    std::vector<CWaitInLineChartWidget*> m_vecCharts;
    QVBoxLayout* m_pChartLayout = nullptr;
    QDate m_periodStart;
    std::vector<WaitInLineSeries> m_vecRegionResult;
    WaitInLineRankResult m_vecRankResult;
};

}  // namespace Corvane
