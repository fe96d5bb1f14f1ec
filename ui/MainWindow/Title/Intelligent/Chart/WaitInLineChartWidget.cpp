#include "ui/MainWindow/Title/Intelligent/Chart/WaitInLineChartWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "ui/MainWindow/Title/Intelligent/Chart/WaitInLineDetectionLineChart.h"

namespace Corvane {

namespace {

// The regions' legend colours, as the chart draws its first six series.
const char* const kRegionColours[Ui_WaitInLineChartWidget::kLegendEntries] = {
    "background-color: rgb(103, 242, 120);", "background-color: rgb(103, 168, 255);",
    "background-color: rgb(103, 242, 255);", "background-color: rgb(255, 1, 213);",
    "background-color: rgb(0, 100, 0);",     "background-color: rgb(232, 229, 134);"};

const char* const kNames[Ui_WaitInLineChartWidget::kLegendEntries] = {"One", "Two", "Three", "Four", "Five", "Six"};

}  // namespace

void Ui_WaitInLineChartWidget::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("WaitInLineChartWidget"));
    widget->resize(816, 603);
    verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    chart = new CWaitInLineDetectionLineChart(widget);
    chart->setObjectName(QStringLiteral("chart"));
    verticalLayout->addWidget(chart);
    m_pFrameTitle = new QFrame(widget);
    m_pFrameTitle->setObjectName(QStringLiteral("m_pFrameTitle"));
    m_pFrameTitle->setFrameShape(QFrame::NoFrame);
    m_pFrameTitle->setFrameShadow(QFrame::Raised);
    m_pFrameTitle->setMinimumSize(0, 50);
    m_pFrameTitle->setMaximumSize(16777215, 50);
    horizontalLayout_4 = new QHBoxLayout(m_pFrameTitle);
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout_4->addItem(new QSpacerItem(206, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (int entry = 0; entry < kLegendEntries; ++entry) {
        colours[entry] = new QLabel(m_pFrameTitle);
        colours[entry]->setObjectName(QStringLiteral("m_pLabelColor%1").arg(kNames[entry]));
        colours[entry]->setFixedSize(10, 10);
        colours[entry]->setStyleSheet(QStringLiteral("QLabel\n{\n    %1\n}").arg(kRegionColours[entry]));
        titles[entry] = new QLabel(m_pFrameTitle);
        titles[entry]->setObjectName(QStringLiteral("m_pLabelTitle%1").arg(kNames[entry]));
        horizontalLayout_4->addWidget(colours[entry]);
        horizontalLayout_4->addWidget(titles[entry]);
    }
    horizontalLayout_4->addItem(new QSpacerItem(205, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(m_pFrameTitle);
    retranslateUi(widget);
}

void Ui_WaitInLineChartWidget::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QString());
    for (int entry = 0; entry < kLegendEntries; ++entry) {
        colours[entry]->setText(QString());
        titles[entry]->setText(QString());
    }
}

CWaitInLineChartWidget::CWaitInLineChartWidget(QWidget* parent) : QWidget(parent)
{
    m_ui.setupUi(this);
    // Nothing is drawn yet: no colour stands without the title of its series.
    SetTitle({});
}

CWaitInLineChartWidget::~CWaitInLineChartWidget() = default;

void CWaitInLineChartWidget::SetTitle(const QStringList& titles)
{
    for (int entry = 0; entry < Ui_WaitInLineChartWidget::kLegendEntries; ++entry) {
        const bool shown = entry < titles.size();
        if (shown)
            m_ui.titles[entry]->setText(titles[entry]);
        m_ui.colours[entry]->setVisible(shown);
        m_ui.titles[entry]->setVisible(shown);
    }
}

void CWaitInLineChartWidget::SetColorMode(bool levels, bool first, bool second, bool third)
{
    m_ui.chart->SetColorMode(levels, first, second, third);
    if (!levels) {
        for (int entry = 0; entry < Ui_WaitInLineChartWidget::kLegendEntries; ++entry)
            m_ui.colours[entry]->setStyleSheet(QString::fromLatin1(kRegionColours[entry]));
        return;
    }
    QStringList sheets;
    if (first)
        sheets << QStringLiteral("background-color: rgb(0, 255, 0);");
    if (second)
        sheets << QStringLiteral("background-color: rgb(255, 255, 0);");
    if (third)
        sheets << QStringLiteral("background-color: rgb(255, 0, 0);");
    for (int entry = 0; entry < sheets.size(); ++entry)
        m_ui.colours[entry]->setStyleSheet(sheets[entry]);
}

}  // namespace Corvane
