#pragma once

#include <memory>

#include <QDateTime>
#include <QFrame>
#include <QMap>
#include <QString>

class Ui_HeatMapWidgetUI;

namespace Corvane {

struct HeatMapDataStruct;
class CHeatMapCurveChart;

// The heat-map report page: the checked cameras' heat values over a day,
// week, month or year as one summed curve, and for a single camera its heat
// picture with the highest and lowest value.
class CHeatMapWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CHeatMapWidget(QWidget* parent = nullptr);
    ~CHeatMapWidget() override;

    // The period of the report type and date chosen, stored in
    // m_dtSearchBegin/m_dtSearchEnd; seconds since 1970 UTC.
    void GetSearchTime(long& begin, long& end, int& type);
    // Puts one camera's time slots on the keys of the chosen report type.
    void ProcessMapData(HeatMapDataStruct& data);
    void ShowSpaceHeatMap(const QMap<unsigned int, HeatMapDataStruct>& results);
    void ShowLineChart(const QMap<unsigned int, HeatMapDataStruct>& results);
    // 0 seconds, 1 minutes, 2 hours, 3 days, by the largest slot value.
    int GetUnitByMaxValue(const QMap<unsigned int, HeatMapDataStruct>& results) const;
    QString ShowStringByDataSize(unsigned int seconds) const;
    QString SetExcelFileName();

private slots:
    void OnSearchBtnClicked();
    void OnHeatMapShowTypeChanged();
    void OnBtnExport();

private:
    // Page 1 (chart) or 0 (picture), with the two buttons' styles to match.
    void ShowChartPage(bool bChart);
    void ShowNotice(const QString& text);
    int CurrentReportType() const;
    void WriteCsv(const QString& path, QMap<unsigned int, HeatMapDataStruct>& results);

    std::unique_ptr<Ui_HeatMapWidgetUI> m_pUi;
    CHeatMapCurveChart* m_pPageLineChart = nullptr;
    QDateTime m_dtSearchBegin;
    QDateTime m_dtSearchEnd;
    int m_nDataUnit = 0;
};

}  // namespace Corvane
