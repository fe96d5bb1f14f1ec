#pragma once

#include <QStringList>
#include <QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace Corvane {

class CWaitInLineDetectionLineChart;

// The widgets of a queue chart: the line chart above a row of six legend
// entries (a colour square and a title each).
struct Ui_WaitInLineChartWidget
{
    static constexpr int kLegendEntries = 6;

    QVBoxLayout* verticalLayout = nullptr;
    CWaitInLineDetectionLineChart* chart = nullptr;
    QFrame* m_pFrameTitle = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QLabel* colours[kLegendEntries] = {};
    QLabel* titles[kLegendEntries] = {};

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
};

// One queue-length chart with its legend.
class CWaitInLineChartWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CWaitInLineChartWidget(QWidget* parent);
    ~CWaitInLineChartWidget() override;

    CWaitInLineDetectionLineChart* Chart() const { return m_ui.chart; }
    // The first six titles; the entries after the last are hidden.
    void SetTitle(const QStringList& titles);
    void SetColorMode(bool levels, bool first, bool second, bool third);

    const Ui_WaitInLineChartWidget& Form() const { return m_ui; }

private:
    Ui_WaitInLineChartWidget m_ui;
};

}  // namespace Corvane
