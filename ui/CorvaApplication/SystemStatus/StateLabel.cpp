// The status label's sampling tick, its per-kind icons and texts, and its pop-up.
#include "ui/CorvaApplication/SystemStatus/StateLabel.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPixmap>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/SystemStatusMonitor.h"
#include "ui/CorvaApplication/SystemStatus/DispFrame.h"

// Resources are named at global scope.
static void InitStateLabelResources()
{
    Q_INIT_RESOURCE(SystemStatus);
}

namespace {

constexpr char kStateLabelIconFolder[] = ":/Corvane/Status/Images/System/Status/";
constexpr int kStateLabelAlarmAbove = 60;
constexpr int kStateLabelAbnormalAbove = 80;
constexpr int kStateLabelMaxUsage = 100;

// What one kind of label shows; texts in the context CStateLabel.
struct StateLabelKind
{
    const char* normalIcon;
    const char* alarmIcon;
    const char* abnormalIcon;
    const char* caption;
    const char* title;
};

const StateLabelKind kStateLabelKinds[] = {
    {"Network.png", "NetworkAlarm.png", "NetworkAbnormal.png", QT_TRANSLATE_NOOP("CStateLabel", "Network:"),
     QT_TRANSLATE_NOOP("CStateLabel", "Network usage:")},
    {"CPU.png", "CPUAlarm.png", "CPUAbnormal.png", QT_TRANSLATE_NOOP("CStateLabel", "CPU:"),
     QT_TRANSLATE_NOOP("CStateLabel", "CPU usage:")},
    {"Memory.png", "MemoryAlarm.png", "MemoryAbnormal.png", QT_TRANSLATE_NOOP("CStateLabel", "Memory:"),
     QT_TRANSLATE_NOOP("CStateLabel", "Memory usage:")},
};

bool IsStateLabelKind(int kind)
{
    return kind >= CStateLabel::KindNetwork && kind <= CStateLabel::KindMemory;
}

const char* StateLabelIcon(const StateLabelKind& kind, int value)
{
    if (value > kStateLabelAbnormalAbove)
        return kind.abnormalIcon;
    return value > kStateLabelAlarmAbove ? kind.alarmIcon : kind.normalIcon;
}

// "45%".
QString StateLabelPercent(int value)
{
    return QString::number(value) + QLatin1Char('%');
}

}  // namespace

CStateLabel::CStateLabel(QWidget* parent)
    : QLabel(parent), m_strIconFolder(QString::fromLatin1(kStateLabelIconFolder)), m_pDispFrame(new CDispFrame(this))
{
    InitStateLabelResources();
    m_pDispFrame->hide();
    connect(&m_tmrSample, &QTimer::timeout, this, &CStateLabel::OnProcessState);
    m_tmrSample.start(kSampleIntervalMs);
}

void CStateLabel::ChangeNetIconByValue(int value)
{
    ChangeIconByValue(KindNetwork, value);
}

void CStateLabel::ChangeCPUIconByValue(int value)
{
    ChangeIconByValue(KindCpu, value);
}

void CStateLabel::ChangeMemIconByValue(int value)
{
    ChangeIconByValue(KindMemory, value);
}

void CStateLabel::ChangeIconByValue(int kind, int value)
{
    const StateLabelKind& rules = kStateLabelKinds[kind];
    if (m_bGraphic)
        setPixmap(QPixmap(m_strIconFolder + QLatin1String(StateLabelIcon(rules, value))));
    else
        setText(QCoreApplication::translate("CStateLabel", rules.caption) + StateLabelPercent(value));
}

void CStateLabel::OpenGraphicStyle(bool graphic)
{
    m_bGraphic = graphic;
    // Text style has no pop-up, and its leave would no longer hide one left open.
    if (!graphic)
        HideStateFrame();
    if (IsStateLabelKind(m_nKind))
        ChangeIconByValue(m_nKind, 0);
}

void CStateLabel::ShowStateFrame(const QString& title, const QString& value)
{
    m_pDispFrame->ShowStateFrame(title, value);
}

void CStateLabel::CalculatePos()
{
    const QPoint local((width() - 1) / 2 - m_pDispFrame->width() / 2, (height() - 1) / 2 + height() / 2);
    m_pDispFrame->move(mapToGlobal(local));
    m_pDispFrame->show();
}

void CStateLabel::HideStateFrame()
{
    m_pDispFrame->hide();
}

void CStateLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bGraphic)
        CalculatePos();
    QLabel::mouseMoveEvent(event);
}

void CStateLabel::enterEvent(QEvent* event)
{
    if (m_bGraphic)
        CalculatePos();
    QLabel::enterEvent(event);
}

void CStateLabel::leaveEvent(QEvent* event)
{
    if (m_bGraphic)
        HideStateFrame();
    QLabel::leaveEvent(event);
}

void CStateLabel::OnProcessState()
{
    const CSystemStatusMonitor* monitor = CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::ExistingInstance();
    if (!m_tmrSample.isActive() || !monitor)
        return;
    // All three on every tick, whatever the kind; a faulty source may report more than 100.
    const int usages[] = {std::min(monitor->GetNetUsage(), kStateLabelMaxUsage),
                          std::min(monitor->GetCpuUsage(), kStateLabelMaxUsage),
                          std::min(monitor->GetMemUsage(), kStateLabelMaxUsage)};
    if (IsStateLabelKind(m_nKind)) {
        const int value = usages[m_nKind];
        m_strValue = StateLabelPercent(value);
        m_strTitle = QCoreApplication::translate("CStateLabel", kStateLabelKinds[m_nKind].title);
        ChangeIconByValue(m_nKind, value);
        m_nLastValue = value;
    }
    // An open pop-up follows the samples.
    ShowStateFrame(m_strTitle, m_strValue);
}
