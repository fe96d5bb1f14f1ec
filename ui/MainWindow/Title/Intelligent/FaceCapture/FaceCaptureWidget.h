#pragma once

// The face-capture statistics report page: conditions and search on the left,
// bar, line or pie chart, table and CSV export of the results on the right.
// GUI thread only; the search manager's wait keeps the event loop turning.

#include <QDateTime>
#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureModelType.h"

namespace Ui {
class FaceCaptureWidgetUI;
}

namespace corvane {
struct CameraStruct;
}

namespace Ravador {
class CXYChartBase;
}

namespace Corvane {

class CFaceCaptureCameraModel;
class CFaceCaptureSearchManager;
struct FaceCaptureResultStruct;

class CFaceCaptureWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CFaceCaptureWidget(QWidget* parent = nullptr);
    ~CFaceCaptureWidget() override;

    // The time range of a report of the current type around the date, in
    // seconds since 1970 (UTC); false, with a message, when it ends before it begins.
    bool GetSearchTime(long& begin, long& end, int& reportType, const QDate& date);

    // The conditions of one count type, with the series titles appended to
    // titles; false when no search may run.
    bool GetSearchParam(QVector<corvane::CameraStruct>& cameras, long& begin, long& end, int& reportType,
                        QList<QString>& titles);
    bool GetSearchParam(QVector<unsigned int>& groupIDs, long& begin, long& end, int& reportType,
                        QList<QString>& titles);
    bool GetSearchParam(corvane::CameraStruct& camera, QVector<long>& begins, QVector<long>& ends, int& reportType,
                        QList<QString>& titles);
    bool GetSearchParam(unsigned int& groupID, QVector<long>& begins, QVector<long>& ends, int& reportType,
                        QList<QString>& titles);

    void ShowBarCurveChart(const QVector<FaceCaptureResultStruct>& results, const FaceCaptureModelType& type);
    void ShowChartTitle(const QList<QString>& titles);
    void ShowTableList(const QVector<QVector<double> >& series, const QList<QString>& titles);
    void ShowPieChart(const QVector<FaceCaptureResultStruct>& results, const FaceCaptureModelType& type);
    // The suggested export file name, without extension.
    QString SetExcelFileName();

private slots:
    void OnCountTypeChanged(int iIndex);
    void OnReportTimeTypeChanged(int iIndex);
    void OnBtnSearch();
    void OnBtnExport();
    void OnFaceCaptureShowTypeChanged();
    void FaceCaptureShowTypeChangeStyleOfPeople(int iChartStyle);

private:
    using SeriesList = QVector<QVector<double> >;

    void InitUiParam();
    QVector<Ravador::CXYChartBase*> Charts() const;
    void SetColumnWidths(int columns, int timeWidth);
    void SelectChartButton(bool bar);
    void ShowMessage(const QString& text);
    int CurrentReportType() const;
    int CurrentStatisticsType() const;
    int CurrentCountType() const;
    // The ranges and display texts of the first (and second) date editor.
    bool ReadPeriods(int periods, QVector<long>& begins, QVector<long>& ends, int& reportType, QStringList& texts);
    bool ReadPeriod(long& begin, long& end, int& reportType, QStringList& texts);
    QString StatisticsWord() const;
    // The age groups or genders, for the statistics types that chart classes.
    void AppendClassTitles(QList<QString>& titles) const;
    // The checked cameras or groups; false, with a message when none is
    // checked, or when more than most are.
    bool CheckedCameras(QVector<corvane::CameraStruct>& cameras, int most);
    bool CheckedGroups(QVector<unsigned int>& groupIDs, QList<QString>& names, int most);
    // One series per name and period text.
    void AppendSeriesTitles(QList<QString>& titles, const QStringList& names, const QStringList& texts) const;
    // The class titles, or for the people count one series per camera and period.
    void AppendCameraTitles(QList<QString>& titles, const QVector<corvane::CameraStruct>& cameras,
                            const QStringList& texts) const;

    void PrepareResultArea();
    int SlotCount() const;
    void SetChartAxes();
    // The titles again, and what the series are matched by: camera or group
    // IDs for one period, begin times for two.
    bool CollectTitles(FaceCaptureModelType type, QList<QString>& titles, QVector<long>& keys);
    void BuildSeries(const QVector<FaceCaptureResultStruct>& results, FaceCaptureModelType type,
                     const QVector<long>& keys, SeriesList& series, SeriesList& rows) const;
    QStringList RowLabels(QString& timeHeader) const;
    void ShowPieLegend(const QStringList& colours, const QStringList& texts);

    Ui::FaceCaptureWidgetUI* m_pUi = nullptr;
    CFaceCaptureCameraModel* m_pCameraModel = nullptr;
    CFaceCaptureSearchManager* m_pSearchManager = nullptr;
    QDateTime m_dtBeginTime;
    QDateTime m_dtEndTime;
    QStringList m_listTableHeader;
    int m_iChartStyle = 0;
};

}  // namespace Corvane
