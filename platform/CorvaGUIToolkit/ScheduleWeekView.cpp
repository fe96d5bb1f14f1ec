#include "CorvaGUIToolkit/ScheduleWeekView.h"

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

// The second a time stands for; the day's last second closes the bar.
int SecondOf(QTime time)
{
    const int second = time.msecsSinceStartOfDay() / 1000;
    return second >= kSecondsPerDay - 1 ? kSecondsPerDay : second;
}

}  // namespace

CScheduleWeekView::CScheduleWeekView(bool holiday, QWidget* parent) : QWidget(parent), m_bHoliday(holiday)
{
    setObjectName(QStringLiteral("CScheduleWeekView"));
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
