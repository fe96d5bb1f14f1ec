#include "CorvaGUIToolkit/MultiTimeSlider.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

namespace CorvaGUIToolkit {

namespace {

constexpr int kSimplifiedHeight = 24;
constexpr int kFullHeight = 40;
constexpr int kDragDistance = 3;
constexpr qint64 kOneScaleSeconds = 3600;
constexpr qint64 kTickSeconds = 600;

}  // namespace

CTimeSlider::CTimeSlider(QWidget* parent) : QWidget(parent) {}

void CTimeSlider::SetTimeRange(const QDate& from, const QDate& to)
{
    if (!from.isValid() || !to.isValid() || to < from)
        return;
    m_rangeBegin = from.startOfDay();
    m_rangeEnd = to.endOfDay();
    update();
}

CMultiTimeSlider::CMultiTimeSlider(QWidget* parent) : CTimeSlider(parent)
{
    setObjectName(QStringLiteral("CMultiTimeSlider"));
    // SignalMouseClick may travel queued.
    qRegisterMetaType<time_t>("time_t");
    setMouseTracking(true);
    m_current = QDateTime::currentDateTime();
}

void CMultiTimeSlider::SetShowSimplifyMode()
{
    m_bSimplify = true;
    updateGeometry();
    update();
}

void CMultiTimeSlider::SetSpanType(TimeSliderSpanType type)
{
    m_spanType = type;
    update();
}

int CMultiTimeSlider::GetHintHeight() const
{
    return m_bSimplify ? kSimplifiedHeight : kFullHeight;
}

void CMultiTimeSlider::CloseSynTime()
{
    m_bSynTime = false;
}

qint64 CMultiTimeSlider::SpanSeconds() const
{
    return kOneScaleSeconds;
}

QDateTime CMultiTimeSlider::Bounded(const QDateTime& time) const
{
    if (!m_rangeBegin.isValid())
        return time;
    const qint64 half = SpanSeconds() / 2;
    const QDateTime first = m_rangeBegin.addSecs(half);
    const QDateTime last = m_rangeEnd.addSecs(-half);
    if (last < first)
        return m_rangeBegin.addSecs(m_rangeBegin.secsTo(m_rangeEnd) / 2);
    return std::clamp(time, first, last);
}

void CMultiTimeSlider::SetPlayTime(unsigned int track, unsigned int time, bool follow)
{
    m_playTimes[track] = std::time_t(time);
    if (follow)
        m_current = Bounded(QDateTime::fromSecsSinceEpoch(time));
    update();
}

void CMultiTimeSlider::SetCurrentTime(const QDateTime& time)
{
    m_current = Bounded(time);
    update();
}

void CMultiTimeSlider::ClearTime(int track)
{
    m_tracks.remove(track);
    update();
}

void CMultiTimeSlider::AddTime(QList<struTimeSliderData::TimeSegmentParam>& segments, int track)
{
    m_tracks[track] += segments;
    update();
}

int CMultiTimeSlider::PositionOf(const QDateTime& time) const
{
    const qint64 fromLeft = m_current.addSecs(-SpanSeconds() / 2).secsTo(time);
    return int(fromLeft * width() / SpanSeconds());
}

QDateTime CMultiTimeSlider::TimeAt(int x) const
{
    const qint64 seconds = width() > 0 ? qint64(x) * SpanSeconds() / width() : 0;
    const QDateTime time = m_current.addSecs(-SpanSeconds() / 2 + seconds);
    if (m_rangeBegin.isValid())
        return std::clamp(time, m_rangeBegin, m_rangeEnd);
    return time;
}

QSize CMultiTimeSlider::sizeHint() const
{
    return QSize(300, GetHintHeight());
}

void CMultiTimeSlider::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(38, 38, 38));
    const int trackTop = height() / 3;
    const QRect track(0, trackTop, width(), height() - trackTop - 2);
    painter.fillRect(track, QColor(62, 62, 62));
    for (const struTimeSliderData::TimeSegmentParam& segment : m_tracks.value(0)) {
        const int left = std::max(PositionOf(segment.begin), 0);
        const int right = std::min(PositionOf(segment.end), width());
        if (right > left && segment.brush.style() != Qt::NoBrush)
            painter.fillRect(QRect(left, track.top(), right - left, track.height()), segment.brush);
    }
    // Ticks every ten minutes, labelled at the full hour and half hour.
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(QColor(200, 200, 200));
    const QDateTime left = m_current.addSecs(-SpanSeconds() / 2);
    const qint64 firstTick = (left.toSecsSinceEpoch() / kTickSeconds + 1) * kTickSeconds;
    for (qint64 tick = firstTick; tick < left.toSecsSinceEpoch() + SpanSeconds(); tick += kTickSeconds) {
        const QDateTime time = QDateTime::fromSecsSinceEpoch(tick);
        const int x = PositionOf(time);
        const bool labelled = time.time().minute() % 30 == 0;
        painter.drawLine(x, 0, x, labelled ? trackTop : trackTop / 2);
        if (labelled)
            painter.drawText(QRect(x + 2, 0, 40, trackTop + 2), Qt::AlignLeft | Qt::AlignVCenter,
                             time.toString(QStringLiteral("hh:mm")));
    }
    if (m_playTimes.contains(0)) {
        const int x = PositionOf(QDateTime::fromSecsSinceEpoch(m_playTimes.value(0)));
        painter.setPen(QPen(QColor(255, 170, 0), 2));
        painter.drawLine(x, 0, x, height());
    }
}

void CMultiTimeSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bPressed = true;
        m_bDragged = false;
        m_pressPos = event->pos();
    }
    QWidget::mousePressEvent(event);
}

void CMultiTimeSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bPressed && (event->pos() - m_pressPos).manhattanLength() > kDragDistance)
        m_bDragged = true;
    QWidget::mouseMoveEvent(event);
}

void CMultiTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bPressed && event->button() == Qt::LeftButton && !m_bDragged)
        emit SignalMouseClick(time_t(TimeAt(event->pos().x()).toSecsSinceEpoch()));
    m_bPressed = false;
    QWidget::mouseReleaseEvent(event);
}

}  // namespace CorvaGUIToolkit
