#include "CorvaGUIToolkit/ScheduleWeekView.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace CorvaGUIToolkit {

namespace {

constexpr int kRowHeight = 22;
constexpr int kBarMargin = 4;
constexpr int kHeaderHeight = 18;
constexpr int kKeyHeight = 24;
constexpr int kSecondsPerDay = 24 * 60 * 60;

struct Key
{
    int type;
    const char* text;
};

const Key kKeys[] = {
    {kContinuousSegment, QT_TRANSLATE_NOOP("CorvaGUIToolkit::CScheduleWeekView", "Continuous")},
    {kEventSegment, QT_TRANSLATE_NOOP("CorvaGUIToolkit::CScheduleWeekView", "Event")},
    {kCommandSegment, QT_TRANSLATE_NOOP("CorvaGUIToolkit::CScheduleWeekView", "Command")},
};

constexpr int kSnapSeconds = 30 * 60;

// The second a time stands for; the day's last second closes the bar.
int SecondOf(QTime time)
{
    const int second = time.msecsSinceStartOfDay() / 1000;
    return second >= kSecondsPerDay - 1 ? kSecondsPerDay : second;
}

// The time of a second of the day; the day's end is its last second.
QTime TimeOf(int second)
{
    return second >= kSecondsPerDay ? QTime(23, 59, 59) : QTime(0, 0).addSecs(second);
}

int Snapped(int second)
{
    return std::clamp((second + kSnapSeconds / 2) / kSnapSeconds * kSnapSeconds, 0, kSecondsPerDay);
}

}  // namespace

CScheduleWeekView::CScheduleWeekView(bool holiday, QWidget* parent) : QWidget(parent), m_bHoliday(holiday)
{
    setObjectName(QStringLiteral("CScheduleWeekView"));
    setFocusPolicy(Qt::ClickFocus);
}

void CScheduleWeekView::SetSchedule(const ScheduleMap& schedule)
{
    m_schedule = schedule;
    update();
}

QColor CScheduleWeekView::ColorOf(int segmentType)
{
    switch (segmentType) {
        case kContinuousSegment:
            return QColor(0x3c, 0xa5, 0x5c);
        case kEventSegment:
            return QColor(0xe8, 0x8a, 0x1a);
        case kCommandSegment:
            return QColor(0x2f, 0x6f, 0xc9);
        default:
            return QColor(0x9a, 0xa3, 0xad);
    }
}

QString CScheduleWeekView::DayName(int day) const
{
    static const char* const kDays[] = {QT_TR_NOOP("Monday"),   QT_TR_NOOP("Tuesday"), QT_TR_NOOP("Wednesday"),
                                        QT_TR_NOOP("Thursday"), QT_TR_NOOP("Friday"),  QT_TR_NOOP("Saturday"),
                                        QT_TR_NOOP("Sunday"),   QT_TR_NOOP("Holiday")};
    return tr(kDays[day]);
}

QRect CScheduleWeekView::BarsArea() const
{
    int nameWidth = 0;
    for (int day = 0; day < DayCount(); ++day)
        nameWidth = std::max(nameWidth, fontMetrics().horizontalAdvance(DayName(day)));
    const int left = nameWidth + 2 * kBarMargin;
    return QRect(left, kHeaderHeight, std::max(width() - left - kBarMargin * 3, 1), DayCount() * kRowHeight);
}

QPoint CScheduleWeekView::PointOf(int day, QTime time) const
{
    const QRect area = BarsArea();
    const int x = area.left() + static_cast<int>(static_cast<qint64>(area.width()) * SecondOf(time) / kSecondsPerDay);
    return QPoint(x, area.top() + day * kRowHeight + kRowHeight / 2);
}

QSize CScheduleWeekView::sizeHint() const
{
    return QSize(560, kHeaderHeight + DayCount() * kRowHeight + kKeyHeight);
}

QSize CScheduleWeekView::minimumSizeHint() const
{
    return QSize(360, sizeHint().height());
}

bool CScheduleWeekView::Fits(int day, int skip, int from, int to) const
{
    if (day < 0 || day >= DayCount() || from < 0 || to > kSecondsPerDay || from >= to)
        return false;
    const std::vector<ScheduleData> segments = m_schedule.value(day);
    for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
        if (i != skip && from < SecondOf(segments[i].endTime) && SecondOf(segments[i].startTime) < to)
            return false;
    }
    return true;
}

void CScheduleWeekView::Sort(int day)
{
    std::vector<ScheduleData>& segments = m_schedule[day];
    std::sort(segments.begin(), segments.end(),
              [](const ScheduleData& a, const ScheduleData& b) { return a.startTime < b.startTime; });
}

void CScheduleWeekView::Edited()
{
    update();
    emit SignalScheduleEdited();
}

bool CScheduleWeekView::DrawSegment(int day, QTime from, QTime to)
{
    const int start = SecondOf(from);
    const int end = SecondOf(to);
    if (!Fits(day, -1, start, end) || static_cast<int>(m_schedule.value(day).size()) >= m_nMaxItemNum)
        return false;
    m_schedule[day].push_back({TimeOf(start), TimeOf(end), m_nDrawType, 0});
    Sort(day);
    m_nChosenDay = day;
    m_nChosenIndex = SegmentAt(day, TimeOf(start));
    Edited();
    return true;
}

bool CScheduleWeekView::MoveSegment(int day, int index, int seconds)
{
    if (day < 0 || index < 0 || index >= static_cast<int>(m_schedule.value(day).size()))
        return false;
    ScheduleData& segment = m_schedule[day][index];
    const int start = SecondOf(segment.startTime) + seconds;
    const int end = SecondOf(segment.endTime) + seconds;
    if (!Fits(day, index, start, end))
        return false;
    segment.startTime = TimeOf(start);
    segment.endTime = TimeOf(end);
    Edited();
    return true;
}

bool CScheduleWeekView::DeleteSegment(int day, int index)
{
    if (day < 0 || index < 0 || index >= static_cast<int>(m_schedule.value(day).size()))
        return false;
    m_schedule[day].erase(m_schedule[day].begin() + index);
    m_nChosenDay = -1;
    m_nChosenIndex = -1;
    Edited();
    return true;
}

bool CScheduleWeekView::DeleteChosen()
{
    return DeleteSegment(m_nChosenDay, m_nChosenIndex);
}

void CScheduleWeekView::ClearDay(int day)
{
    if (day < 0 || day >= DayCount())
        return;
    m_schedule[day].clear();
    m_nChosenDay = -1;
    m_nChosenIndex = -1;
    Edited();
}

int CScheduleWeekView::SegmentAt(int day, QTime time) const
{
    const int second = SecondOf(time);
    const std::vector<ScheduleData> segments = m_schedule.value(day);
    for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
        if (second >= SecondOf(segments[i].startTime) && second < SecondOf(segments[i].endTime))
            return i;
    }
    return -1;
}

bool CScheduleWeekView::HitTest(const QPoint& point, int& day, QTime& time) const
{
    const QRect area = BarsArea();
    if (!area.contains(point))
        return false;
    day = (point.y() - area.top()) / kRowHeight;
    const qint64 second = static_cast<qint64>(point.x() - area.left()) * kSecondsPerDay / area.width();
    time = TimeOf(static_cast<int>(second));
    return day >= 0 && day < DayCount();
}

void CScheduleWeekView::mousePressEvent(QMouseEvent* event)
{
    int day = -1;
    QTime time;
    if (!m_bEditable || !HitTest(event->pos(), day, time))
        return;
    setFocus();
    const int index = SegmentAt(day, time);
    if (event->button() == Qt::RightButton) {
        DeleteSegment(day, index);
        return;
    }
    m_nChosenDay = index < 0 ? -1 : day;
    m_nChosenIndex = index;
    m_nDragDay = day;
    m_nDragFrom = Snapped(SecondOf(time));
    m_nDragTo = m_nDragFrom;
    m_bDragMoves = index >= 0;
    update();
}

int CScheduleWeekView::SnappedSecondAt(int x) const
{
    const QRect area = BarsArea();
    const int within = std::clamp(x, area.left(), area.right() + 1);
    return Snapped(static_cast<int>(static_cast<qint64>(within - area.left()) * kSecondsPerDay / area.width()));
}

void CScheduleWeekView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_nDragDay < 0)
        return;
    const int second = SnappedSecondAt(event->pos().x());
    if (m_bDragMoves && MoveSegment(m_nDragDay, m_nChosenIndex, second - m_nDragTo))
        m_nDragTo = second;
    else if (!m_bDragMoves)
        m_nDragTo = second;
    update();
}

void CScheduleWeekView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_nDragDay >= 0 && !m_bDragMoves)
        m_nDragTo = SnappedSecondAt(event->pos().x());
    if (m_nDragDay >= 0 && !m_bDragMoves && m_nDragFrom != m_nDragTo) {
        DrawSegment(m_nDragDay, TimeOf(std::min(m_nDragFrom, m_nDragTo)), TimeOf(std::max(m_nDragFrom, m_nDragTo)));
    }
    m_nDragDay = -1;
    update();
}

void CScheduleWeekView::keyPressEvent(QKeyEvent* event)
{
    if (m_bEditable && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace))
        DeleteChosen();
    else
        QWidget::keyPressEvent(event);
}

void CScheduleWeekView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = BarsArea();
    painter.setPen(palette().color(QPalette::WindowText));
    for (int hour = 0; hour <= 24; hour += 2) {
        const int x = area.left() + area.width() * hour / 24;
        painter.drawText(QRect(x - 12, 0, 24, kHeaderHeight), Qt::AlignCenter, QString::number(hour));
    }
    for (int day = 0; day < DayCount(); ++day) {
        const QRect bar(area.left(), area.top() + day * kRowHeight + kBarMargin, area.width(),
                        kRowHeight - 2 * kBarMargin);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(kBarMargin, bar.top() - kBarMargin, area.left() - 2 * kBarMargin, kRowHeight),
                         Qt::AlignVCenter | Qt::AlignLeft, DayName(day));
        painter.fillRect(bar, palette().color(QPalette::Base));
        for (const ScheduleData& segment : m_schedule.value(day)) {
            const int from = PointOf(day, segment.startTime).x();
            const int to = PointOf(day, segment.endTime).x();
            painter.fillRect(QRect(from, bar.top(), std::max(to - from, 1), bar.height()), ColorOf(segment.iType));
        }
        const std::vector<ScheduleData> shown = m_schedule.value(day);
        if (day == m_nChosenDay && m_nChosenIndex >= 0 && m_nChosenIndex < static_cast<int>(shown.size())) {
            const ScheduleData& chosen = shown[m_nChosenIndex];
            const int from = PointOf(day, chosen.startTime).x();
            const int to = PointOf(day, chosen.endTime).x();
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.drawRect(QRect(from, bar.top(), std::max(to - from, 1), bar.height()).adjusted(1, 1, -1, -1));
        }
        if (day == m_nDragDay && !m_bDragMoves && m_nDragFrom != m_nDragTo) {
            const int from = PointOf(day, TimeOf(std::min(m_nDragFrom, m_nDragTo))).x();
            const int to = PointOf(day, TimeOf(std::max(m_nDragFrom, m_nDragTo))).x();
            QColor drawn = ColorOf(m_nDrawType);
            drawn.setAlpha(140);
            painter.fillRect(QRect(from, bar.top(), to - from, bar.height()), drawn);
        }
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(bar.adjusted(0, 0, -1, -1));
    }
    int x = area.left();
    const int keyTop = area.bottom() + kBarMargin + 2;
    for (const Key& key : kKeys) {
        painter.fillRect(QRect(x, keyTop + 3, 12, 12), ColorOf(key.type));
        const QString text = tr(key.text);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(x + 16, keyTop, fontMetrics().horizontalAdvance(text) + 4, 18),
                         Qt::AlignVCenter | Qt::AlignLeft, text);
        x += 16 + fontMetrics().horizontalAdvance(text) + 20;
    }
}

}  // namespace CorvaGUIToolkit
