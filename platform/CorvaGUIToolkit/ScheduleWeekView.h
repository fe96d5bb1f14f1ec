#pragma once

#include <QWidget>

#include "CorvaGUIToolkit/ScheduleData.h"

namespace CorvaGUIToolkit {

// A week's schedule drawn as one bar a day over the 24 hours, each segment in
// the colour of its type, with the days' names on the left, the hours above
// and a key below. Shows; does not edit.
class CScheduleWeekView : public QWidget
{
    Q_OBJECT

public:
    explicit CScheduleWeekView(bool holiday, QWidget* parent = nullptr);

    void SetSchedule(const ScheduleMap& schedule);
    const ScheduleMap& GetSchedule() const { return m_schedule; }

    // Where a time of a day lies, for the tests and for the painting alike.
    QPoint PointOf(int day, QTime time) const;
    static QColor ColorOf(int segmentType);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect BarsArea() const;
    int DayCount() const { return m_bHoliday ? 8 : 7; }
    QString DayName(int day) const;

    bool m_bHoliday = false;
    ScheduleMap m_schedule;
};

}  // namespace CorvaGUIToolkit
