#pragma once

#include "ui/MainWindow/Title/Intelligent/Chart/ChartData.h"

#include <QWidget>
#include <memory>
#include <vector>

class BaseChart;
class QChartViewer;
class QDate;
class QTime;

namespace CorvaGUIToolkit {
class CHorScrollBar;
}

namespace Ravador {

class CChartTip;
class CChartSmallBox;
class CXYChartData;

// An X-Y chart widget: keeps the chart's complete data and hosts the kit's
// viewer. No chart engine draws here, so the viewer stays empty; every limit
// on the data still holds.
class CXYChartBase : public QWidget
{
    Q_OBJECT

public:
    // Takes ownership of tip, small box (both may be null) and data.
    CXYChartBase(CChartTip* tip, CChartSmallBox* smallBox, CXYChartData* data, QWidget* parent);
    ~CXYChartBase() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void ClearData();
    virtual void DrawY1Report(BaseChart* chart) = 0;
    virtual void DrawY2Report(BaseChart* chart) = 0;

    void SetChartAttribute(CChartData::ChartAttribute attribute, bool on);
    bool TestChartAttribute(CChartData::ChartAttribute attribute) const;
    void SetTitle(const QString& title);
    void SetUnitName(const QString& name);
    void SetXAxisTitle(const QString& title);
    void SetYAxisTitle(const QString& title);
    void AddXItem(const QString& label);
    void AddXItem(const QDate& date);
    void AddXItem(const QTime& time);
    void AddXItem(const QDate& first, const QDate& second);
    void AddXItem(const QTime& first, const QTime& second);
    void SetXItems(const QStringList& labels);
    void SetColors(const std::vector<int>& colors);
    void SetYAxisScale(double min, double max);
    bool DrawReport();
    bool RepaintReport();
    void DestroyReport();
    void UpdateScrollBar();
    void TestLegend();

    const CXYChartData& ChartData() const;
    const std::vector<int>& Colors() const;
    const std::vector<double>& YAxisScale() const;
    QChartViewer* Viewer() const;

signals:
    void SignalClicked(int iXIndex);

public slots:
    void OnChartClicked(QMouseEvent* event);
    void OnMouseMovePlotArea(QMouseEvent* event);
    void OnMouseWheelChart(QWheelEvent* event);
    void OnHScrollBarChanged(int value);
    void OnViewPortChanged();

protected:
    // The colour of the series at that position, the colours repeating.
    int SeriesColor(size_t index) const;
    CXYChartData& MutableChartData();

private:
    void AppendXItem(std::string label);
    bool HoldsChart() const;

    QChartViewer* m_pViewer;
    CorvaGUIToolkit::CHorScrollBar* m_pScrollBar;
    std::unique_ptr<CChartTip> m_pTip;
    std::unique_ptr<CChartSmallBox> m_pSmallBox;
    std::unique_ptr<CXYChartData> m_pChartData;
    std::vector<int> m_vecColors;
    std::vector<double> m_vecYAxisScale;
};

}  // namespace Ravador
