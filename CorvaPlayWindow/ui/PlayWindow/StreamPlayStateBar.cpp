#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayStateBar.h"

#include <iterator>

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QStringList>

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

using corvane::loggers::kPlayWindow;

// The bar's pictures are compiled into this static library, whose resources
// are registered only when something refers to them.
static void InitStreamPlayStateBarResources()
{
    Q_INIT_RESOURCE(StreamPlayStateBar);
}

namespace {

constexpr int kStateBarHeight = 18;
constexpr int kStateIconSize = 16;
constexpr int kSpeedLabelWidth = 40;
// Floating over the video as a window of its own, the bar has the video
// nowhere behind it but its window colour: a dark one, with white text, keeps
// the light icons and the speed readable.
constexpr QRgb kBarBackground = qRgb(0x1e, 0x22, 0x27);
constexpr QRgb kBarText = qRgb(0xff, 0xff, 0xff);

const char kPlaybackImage[] = ":/Corvane/Toolbar/Images/Public/Control/Toolbar/SwitchCamera.png";
const char kVoiceImage[] = ":/CorvaGUIToolkit/Volume/Images/Volume/OpenSound.png";
const char kTalkImage[] = ":/Corvane/Toolbar/Images/Public/Control/Toolbar/Talking.png";
const char kAlarmImage[] = ":/Corvane/MainView/Images/MainView/AlarmState.png";

// The recording kinds, which share one label.
struct RecordKind
{
    CStreamPlayStateBar::State state;
    const char* image;
    const char* toolTip;
};

const RecordKind kRecordKinds[] = {
    {CStreamPlayStateBar::ScheduleRecord, ":/Corvane/MainView/Images/MainView/ScheduleRecord.png",
     QT_TRANSLATE_NOOP("CStreamPlayStateBar", "Schedule Record")},
    {CStreamPlayStateBar::MotionRecord, ":/Corvane/MainView/Images/MainView/MotionRecord.png",
     QT_TRANSLATE_NOOP("CStreamPlayStateBar", "Motion Record")},
    {CStreamPlayStateBar::AlarmRecord, ":/Corvane/MainView/Images/MainView/AlarmRecord.png",
     QT_TRANSLATE_NOOP("CStreamPlayStateBar", "Alarm Record")},
    {CStreamPlayStateBar::ManualRecord, ":/Corvane/MainView/Images/MainView/ManualRecord.png",
     QT_TRANSLATE_NOOP("CStreamPlayStateBar", "Manual Record")},
    {CStreamPlayStateBar::AlarmOrMotionRecord, ":/Corvane/MainView/Images/MainView/AlarmOrMotionRecord.png",
     QT_TRANSLATE_NOOP("CStreamPlayStateBar", "Event Record")},
};

const RecordKind* FindRecordKind(CStreamPlayStateBar::State state)
{
    for (const RecordKind& kind : kRecordKinds) {
        if (kind.state == state)
            return &kind;
    }
    return nullptr;
}

QString LabelImageStyle(const char* image)
{
    return QStringLiteral("QLabel{image: url(%1);}").arg(QLatin1String(image));
}

QLabel* AddStateLabel(QWidget* bar, QHBoxLayout* layout, const char* objectName, const QSize& size)
{
    auto* label = new QLabel(bar);
    label->setObjectName(QLatin1String(objectName));
    label->setMinimumSize(size);
    label->setMaximumSize(size);
    layout->addWidget(label);
    return label;
}

QLabel* AddIconLabel(QWidget* bar, QHBoxLayout* layout, const char* objectName, const char* image)
{
    QLabel* label = AddStateLabel(bar, layout, objectName, QSize(kStateIconSize, kStateIconSize));
    label->setStyleSheet(LabelImageStyle(image));
    return label;
}

}  // namespace

CStreamPlayStateBar::CStreamPlayStateBar(int margin, QWidget* parent, int topOffset)
    : QFrame(parent), m_iMargin(margin), m_iTopOffset(topOffset)
{
    static const bool s_bResourcesRegistered = (InitStreamPlayStateBarResources(), true);
    Q_UNUSED(s_bResourcesRegistered);
    if (!parent)
        FOUNDRY_LOG_ERROR(kPlayWindow, "Video-window state bar made without a window; it is not placed.");
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setMinimumSize(0, kStateBarHeight);
    setMaximumSize(QWIDGETSIZE_MAX, kStateBarHeight);
    QPalette strip = palette();
    strip.setColor(QPalette::Window, QColor(kBarBackground));
    strip.setColor(QPalette::WindowText, QColor(kBarText));
    setPalette(strip);
    CreateButtons();
    RemoveAllState();
    adjustSize();
}

void CStreamPlayStateBar::CreateButtons()
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pLabAlarmState = AddIconLabel(this, layout, "m_pLabAlarmState", kAlarmImage);
    m_pLabRecordState = AddIconLabel(this, layout, "m_pLabRecordState", FindRecordKind(ManualRecord)->image);
    m_pLabTalkState = AddIconLabel(this, layout, "m_pLabTalkState", kTalkImage);
    m_pLabVoiceState = AddIconLabel(this, layout, "m_pLabVoiceState", kVoiceImage);
    m_pLabPlaybackState = AddIconLabel(this, layout, "m_pLabPlaybackState", kPlaybackImage);
    m_pLabPlaybackSpeed = AddStateLabel(this, layout, "m_pLabPlaybackSpeed", QSize(kSpeedLabelWidth, kStateIconSize));
    m_pLabPlaybackSpeed->setText(QStringLiteral("1/16x"));
    m_pLabPlaybackSpeed->setAlignment(Qt::AlignCenter);
}

void CStreamPlayStateBar::RemoveAllState()
{
    for (QLabel* label : {m_pLabAlarmState, m_pLabPlaybackState, m_pLabTalkState, m_pLabVoiceState, m_pLabRecordState,
                          m_pLabPlaybackSpeed}) {
        label->hide();
    }
    m_mapAlarmText.clear();
    m_pLabAlarmState->setToolTip(QString());
    adjustSize();
    hide();
}

void CStreamPlayStateBar::AddState(State state)
{
    if (QLabel* label = StateLabel(state)) {
        if (const RecordKind* kind = FindRecordKind(state)) {
            label->setStyleSheet(LabelImageStyle(kind->image));
            label->setToolTip(tr(kind->toolTip));
        }
        label->show();
    } else {
        FOUNDRY_LOG_ERROR(kPlayWindow, "Unknown video-window state %d not added.", static_cast<int>(state));
    }
    UpdateStateBar(true);
}

void CStreamPlayStateBar::RemoveState(State state)
{
    if (QLabel* label = StateLabel(state)) {
        label->hide();
        if (state == InstantPlayback)
            m_pLabPlaybackSpeed->hide();
    } else {
        FOUNDRY_LOG_ERROR(kPlayWindow, "Unknown video-window state %d not removed.", static_cast<int>(state));
    }
    UpdateStateBar(false);
}

QLabel* CStreamPlayStateBar::StateLabel(State state) const
{
    switch (state) {
        case InstantPlayback:
            return m_pLabPlaybackState;
        case SoundOn:
            return m_pLabVoiceState;
        case VoiceTalk:
            return m_pLabTalkState;
        default:
            return FindRecordKind(state) ? m_pLabRecordState : nullptr;
    }
}

void CStreamPlayStateBar::AddAlarmState(const corvane::Alarm::AlarmType& type, const QString& text)
{
    UpdateAlarmState(type, false, text);
    UpdateStateBar(true);
}

void CStreamPlayStateBar::RemoveAlarmState(const corvane::Alarm::AlarmType& type)
{
    UpdateAlarmState(type, false, QString());
    UpdateStateBar(false);
}

void CStreamPlayStateBar::UpdateAlarmState(const corvane::Alarm::AlarmType& type, bool, const QString& text)
{
    m_mapAlarmText[type] = text;
    QStringList activeTexts;
    for (const auto& alarm : m_mapAlarmText) {
        if (!alarm.second.isEmpty() && !activeTexts.contains(alarm.second))
            activeTexts.append(alarm.second);
    }
    m_pLabAlarmState->setToolTip(activeTexts.join(QLatin1Char('\n')));
    m_pLabAlarmState->setVisible(!activeTexts.isEmpty());
}

bool CStreamPlayStateBar::IsShowAlarm() const
{
    for (const auto& alarm : m_mapAlarmText) {
        if (!alarm.second.isEmpty())
            return true;
    }
    return false;
}

bool CStreamPlayStateBar::IsAnyStateShown() const
{
    for (const QLabel* label :
         {m_pLabPlaybackState, m_pLabTalkState, m_pLabVoiceState, m_pLabRecordState, m_pLabPlaybackSpeed}) {
        if (!label->isHidden())
            return true;
    }
    return false;
}

bool CStreamPlayStateBar::IsAllHide() const
{
    return !IsShowAlarm() && !IsAnyStateShown();
}

void CStreamPlayStateBar::SetSpeed(int speed)
{
    const QString text = GetSpeedSting(speed);
    if (text.isEmpty()) {
        m_pLabPlaybackSpeed->hide();
    } else {
        m_pLabPlaybackSpeed->setText(text);
        // The bar itself may be hidden: what counts is whether playback is
        // among the shown states.
        if (!m_pLabPlaybackState->isHidden())
            m_pLabPlaybackSpeed->show();
    }
    PlaceBar();
}

QString CStreamPlayStateBar::GetSpeedSting(int speed)
{
    // Step n plays at 2^n times the normal speed, a negative step at 1/2^-n.
    static const char* const kSpeedSteps[] = {"1x", "2x", "4x", "8x", "16x"};
    constexpr int kFastestStep = static_cast<int>(std::size(kSpeedSteps)) - 1;
    if (speed < -kFastestStep || speed > kFastestStep)
        return QString();
    const QString step = QLatin1String(kSpeedSteps[speed < 0 ? -speed : speed]);
    return speed < 0 ? QStringLiteral("1/") + step : step;
}

void CStreamPlayStateBar::SetRightSpace(int space)
{
    m_iRightSpace = qMax(space, 0);
    PlaceBar();
}

void CStreamPlayStateBar::AdjustGeometry()
{
    PlaceBar();
}

void CStreamPlayStateBar::setCanbeShowed(bool canBeShowed)
{
    m_bCanbeShowed = canBeShowed;
}

void CStreamPlayStateBar::UpdateStateBar(bool show)
{
    // Floating over the video, the bar is a window of its own: it would stay
    // on screen over whatever page took the place of a hidden video window.
    const QWidget* window = parentWidget();
    if (!m_bCanbeShowed || (window && !window->isVisible())) {
        hide();
        return;
    }
    PlaceBar();
    setVisible(show || !IsAllHide());
}

void CStreamPlayStateBar::PlaceBar()
{
    adjustSize();
    const QWidget* window = parentWidget();
    if (!window)
        return;
    // The window's top-right pixel, in the coordinates the bar is placed in.
    QPoint corner(window->width() - 1, 0);
    if (isWindow())
        corner = window->mapToGlobal(corner);
    move(corner.x() - m_iMargin - m_iRightSpace - width(), corner.y() + m_iMargin + m_iTopOffset);
}
