#include "ui/MainWindow/Title/Intelligent/Chart/XYChartBase.h"

#include "ChartDirector/BaseChart.h"
#include "ChartDirector/QChartViewer.h"
#include "ChartDirector/XYChart.h"
#include "CorvaGUIToolkit/HorScrollBar.h"
#include "ui/MainWindow/Title/Intelligent/Chart/ChartSmallBox.h"
#include "ui/MainWindow/Title/Intelligent/Chart/ChartTip.h"
#include "ui/MainWindow/Title/Intelligent/Chart/XYChartData.h"

#include <QDate>
#include <QEvent>
#include <QMouseEvent>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace Ravador {

namespace {

// A range so wide that a mark every ten units would exhaust memory is split
// into this many steps instead; the marks still span the whole range.
constexpr double kMaxChartScaleSteps = 100000;

std::string ChartDateLabel(const QDate& date)
{
    return QString::asprintf("%04d.%02d.%02d", date.year(), date.month(), date.day()).toStdString();
}

std::string ChartTimeLabel(const QTime& time)
{
    return QString::asprintf("%02d:%02d:%02d", time.hour(), time.minute(), time.second()).toStdString();
}

uint32_t ChartAttributeBit(CChartData::ChartAttribute attribute)
{
    return attribute < CChartData::AttributeCount ? uint32_t(1) << attribute : 0;
}

}  // namespace

CXYChartBase::CXYChartBase(CChartTip* tip, CChartSmallBox* smallBox, CXYChartData* data, QWidget* parent)
    : QWidget(parent), m_pViewer(new QChartViewer(this)), m_pScrollBar(new CorvaGUIToolkit::CHorScrollBar(this)),
      m_pTip(tip), m_pSmallBox(smallBox), m_pChartData(data)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pViewer, 1);
    layout->addWidget(m_pScrollBar);
    m_pScrollBar->hide();
    connect(m_pViewer, &QChartViewer::clicked, this, &CXYChartBase::OnChartClicked);
    connect(m_pViewer, &QChartViewer::viewPortChanged, this, &CXYChartBase::OnViewPortChanged);
    connect(m_pViewer, &QChartViewer::mouseMovePlotArea, this, &CXYChartBase::OnMouseMovePlotArea);
    connect(m_pViewer, &QChartViewer::mouseWheel, this, &CXYChartBase::OnMouseWheelChart);
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, &CXYChartBase::OnHScrollBarChanged);
    m_pViewer->installEventFilter(this);
}

CXYChartBase::~CXYChartBase()
{
    DestroyReport();
}

bool CXYChartBase::eventFilter(QObject* watched, QEvent* event)
{
    // A drawn chart no longer fits a resized viewer: it is drawn anew. The
    // viewer still gets the resize.
    if (watched == m_pViewer && event->type() == QEvent::Resize && !m_pChartData->m_vecXItems.empty() && HoldsChart())
        RepaintReport();
    return false;
}

void CXYChartBase::ClearData()
{
    m_pChartData->Reset();
    SetChartAttribute(CChartData::Attribute4, false);
    m_vecYAxisScale.clear();
    DestroyReport();
}

void CXYChartBase::SetChartAttribute(CChartData::ChartAttribute attribute, bool on)
{
    if (on)
        m_pChartData->m_uAttributes |= ChartAttributeBit(attribute);
    else
        m_pChartData->m_uAttributes &= ~ChartAttributeBit(attribute);
}

bool CXYChartBase::TestChartAttribute(CChartData::ChartAttribute attribute) const
{
    return (m_pChartData->m_uAttributes & ChartAttributeBit(attribute)) != 0;
}

void CXYChartBase::SetTitle(const QString& title)
{
    m_pChartData->m_strTitle = title.toStdString();
    SetChartAttribute(CChartData::Attribute5, true);
}

void CXYChartBase::SetUnitName(const QString& name)
{
    m_pChartData->m_strUnitName = name.toStdString();
    SetChartAttribute(CChartData::Attribute7, !name.isEmpty());
}

void CXYChartBase::SetXAxisTitle(const QString& title)
{
    m_pChartData->m_strXAxisTitle = title.toStdString();
}

void CXYChartBase::SetYAxisTitle(const QString& title)
{
    m_pChartData->m_strYAxisTitle = title.toStdString();
}

void CXYChartBase::AddXItem(const QString& label)
{
    AppendXItem(label.toStdString());
}

void CXYChartBase::AddXItem(const QDate& date)
{
    AppendXItem(ChartDateLabel(date));
}

void CXYChartBase::AddXItem(const QTime& time)
{
    AppendXItem(ChartTimeLabel(time));
}

void CXYChartBase::AddXItem(const QDate& first, const QDate& second)
{
    AppendXItem(ChartDateLabel(first) + "\n-" + ChartDateLabel(second));
    SetChartAttribute(CChartData::Attribute4, true);
}

void CXYChartBase::AddXItem(const QTime& first, const QTime& second)
{
    AppendXItem(ChartTimeLabel(first) + "\n-" + ChartTimeLabel(second));
    SetChartAttribute(CChartData::Attribute4, true);
}

void CXYChartBase::SetXItems(const QStringList& labels)
{
    m_pChartData->m_vecXItems.clear();
    for (const QString& label : labels)
        AddXItem(label);
}

void CXYChartBase::SetColors(const std::vector<int>& colors)
{
    m_vecColors = colors;
}

void CXYChartBase::SetYAxisScale(double min, double max)
{
    m_vecYAxisScale.clear();
    const double steps = std::trunc((max - min) / 10);
    if (!std::isfinite(steps) || steps < 0)
        return;
    if (steps == 0) {
        m_vecYAxisScale.push_back(min);
        return;
    }
    const auto n = static_cast<int>(std::min(steps, kMaxChartScaleSteps));
    m_vecYAxisScale.reserve(n + 1);
    for (int k = 0; k <= n; ++k)
        m_vecYAxisScale.push_back(min + k * (max - min) / n);
}

// The viewer shows a fresh chart of the data; without X labels it stays empty.
bool CXYChartBase::DrawReport()
{
    DestroyReport();
    if (m_pChartData->m_vecXItems.empty())
        return true;
    auto* chart = new XYChart;
    QStringList labels;
    for (const std::string& item : m_pChartData->m_vecXItems)
        labels.append(QString::fromStdString(item));
    chart->setXLabels(labels);
    chart->setTitle(QString::fromStdString(m_pChartData->m_strTitle));
    chart->setAxisTitles(QString::fromStdString(m_pChartData->m_strXAxisTitle),
                         QString::fromStdString(m_pChartData->m_strYAxisTitle));
    if (!m_vecYAxisScale.empty())
        chart->setYRange(m_vecYAxisScale.front(), m_vecYAxisScale.back());
    DrawY1Report(chart);
    DrawY2Report(chart);
    m_pViewer->setChart(chart);
    return true;
}

int CXYChartBase::SeriesColor(size_t index) const
{
    constexpr int kDefaultColor = 0x67f278;
    return m_vecColors.empty() ? kDefaultColor : m_vecColors[index % m_vecColors.size()];
}

bool CXYChartBase::RepaintReport()
{
    DestroyReport();
    if (m_pChartData->m_vecXItems.empty())
        return false;
    return DrawReport();
}

void CXYChartBase::DestroyReport()
{
    if (!HoldsChart())
        return;
    delete m_pViewer->getChart();
    m_pViewer->setChart(nullptr);
}

void CXYChartBase::UpdateScrollBar() {}

void CXYChartBase::TestLegend() {}

const CXYChartData& CXYChartBase::ChartData() const
{
    return *m_pChartData;
}

const std::vector<int>& CXYChartBase::Colors() const
{
    return m_vecColors;
}

const std::vector<double>& CXYChartBase::YAxisScale() const
{
    return m_vecYAxisScale;
}

QChartViewer* CXYChartBase::Viewer() const
{
    return m_pViewer;
}

void CXYChartBase::OnChartClicked(QMouseEvent*) {}

void CXYChartBase::OnMouseMovePlotArea(QMouseEvent* event)
{
    if (m_pTip)
        m_pTip->Show(m_pViewer, *m_pChartData, event->localPos().toPoint());
    m_pViewer->updateDisplay();
    m_pViewer->removeDynamicLayer("mouseLeavePlotArea");
}

void CXYChartBase::OnMouseWheelChart(QWheelEvent*) {}

void CXYChartBase::OnHScrollBarChanged(int) {}

void CXYChartBase::OnViewPortChanged()
{
    if (m_pViewer->needUpdateChart() && HoldsChart())
        DestroyReport();
}

CXYChartData& CXYChartBase::MutableChartData()
{
    return *m_pChartData;
}

void CXYChartBase::AppendXItem(std::string label)
{
    if (m_pChartData->m_vecXItems.size() < CXYChartData::kMaxXItems)
        m_pChartData->m_vecXItems.push_back(std::move(label));
}

bool CXYChartBase::HoldsChart() const
{
    return m_pViewer->getChart() != nullptr;
}

}  // namespace Ravador
