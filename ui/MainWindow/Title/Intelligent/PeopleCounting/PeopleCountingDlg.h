#pragma once

// The people-counting report page: cameras or groups, a report type, a
// search mode, a measure and one or two dates on the left; the bar or line
// chart, its legend, the result table and the CSV export on the right. The
// "Counting" page searches with the smart-capability flag, "PeopleCounting"
// without. GUI thread only; the search manager's wait keeps the event loop turning.

#include <QDateTime>
#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "ui/MainWindow/Title/Intelligent/PeopleCountingModelType.h"

class QLabel;
class Ui_PeopleCountingUi;

namespace corvane {
struct CameraStruct;
}

namespace Ravador {
class CXYChartBase;
}

namespace Corvane {

class CPeopleCountingCameraModel;
struct PeopleCountingResultStruct;

class CPeopleCountingDlg : public QFrame
{
    Q_OBJECT

public:
    explicit CPeopleCountingDlg(bool bSmartCapability, QWidget* parent = nullptr);
    ~CPeopleCountingDlg() override;

    // The period of the chosen report type around date, stored in
    // m_dtSearchBegin/m_dtSearchEnd; seconds since 1970 (UTC).
    bool GetSearchTime(long& begin, long& end, int& reportType, const QDate& date);

    // The conditions of one search mode, with the series titles appended to
    // titles; false, with any message already shown, when no search may run.
    bool GetSearchParam(QVector<corvane::CameraStruct>& cameras, long& begin, long& end, int& reportType,
                        QList<QString>& titles);
    bool GetSearchParam(QVector<unsigned int>& groupIDs, long& begin, long& end, int& reportType,
                        QList<QString>& titles);
    bool GetSearchParam(corvane::CameraStruct& camera, QVector<long>& begins, QVector<long>& ends, int& reportType,
                        QList<QString>& titles);
    bool GetSearchParam(unsigned int& groupID, QVector<long>& begins, QVector<long>& ends, int& reportType,
                        QList<QString>& titles);
    bool GetSearchParam(corvane::CameraStruct& camera, long& begin, long& end, int& reportType, QList<QString>& titles);

    // Replaces the result's device records by one record per time slot.
    void ProcessShowData(PeopleCountingResultStruct& result);
    void ShowBarCurveChart(const QVector<PeopleCountingResultStruct>& results, const PeopleCountingModelType& type);
    void ShowChartTitle(const QList<QString>& titles);
    void ShowTableList(const QVector<QVector<double> >& series, const QList<QString>& titles,
                       const PeopleCountingModelType& type);
    // The suggested export file name, without extension.
    QString SetExcelFileName();
    // Whether its searches ask for the smart analysis kind.
    bool HasSmartCapability() const { return m_bSmartCapability; }

    // Wraps a legend title anew whenever its label's width changes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnCountTypeChanged(int iIndex);
    void OnBtnSearch();
    void OnPeopleCountShowTypeChanged();
    void OnReportTimeTypeChanged(int iIndex);
    void OnBtnExport();

private:
    using SeriesList = QVector<QVector<double> >;

    void InitUiParam();
    QVector<Ravador::CXYChartBase*> Charts() const;
    void ShowChartPage(bool bBar);
    void ShowNotice(const QString& text);
    int CurrentReportType() const;
    int CurrentStatisticsType() const;
    PeopleCountingModelType CurrentMode() const;
    // The first date's (and with two the second date's) period and date text;
    // false with a message when two periods are the same.
    bool ReadPeriods(int periods, QVector<long>& begins, QVector<long>& ends, int& reportType, QStringList& texts);
    bool CheckedCameras(QVector<corvane::CameraStruct>& cameras, int most);
    bool CheckedGroups(QVector<unsigned int>& groupIDs, QList<QString>& names, int most);
    QString Measure(int statisticsType) const;
    // One title per name and period; a single camera with both measures gets two per period.
    void AppendTitles(QList<QString>& titles, const QStringList& names, const QStringList& texts,
                      bool bOneCamera) const;
    void SetChartAxes(int reportType, const QDate& monthDate);
    QDate ReferenceMonth(PeopleCountingModelType type) const;
    bool BuildSeries(const QVector<PeopleCountingResultStruct>& results, PeopleCountingModelType type, int slotCount,
                     SeriesList& series, QList<QString>& titles);
    QStringList RowLabels(PeopleCountingModelType type) const;
    void ShowLegendEntries(int series);
    QList<QLabel*> LegendTitles() const;
    void SetLegendTitle(QLabel& label, const QString& title);
    static void WrapLegendTitleLater(QLabel& label);

    Ui_PeopleCountingUi* m_pUi = nullptr;
    CPeopleCountingCameraModel* m_pCameraModel = nullptr;
    QDateTime m_dtSearchBegin;
    QDateTime m_dtSearchEnd;
    QStringList m_listTableHeader;
    const bool m_bSmartCapability;
};

}  // namespace Corvane
