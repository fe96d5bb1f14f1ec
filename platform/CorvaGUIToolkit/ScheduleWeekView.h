#pragma once

#include <QWidget>

#include "CorvaGUIToolkit/ScheduleData.h"

namespace CorvaGUIToolkit {

// A week's schedule drawn as one bar a day over the 24 hours, each segment in
// the colour of its type, with the days' names on the left, the hours above
// and a key below. Editable, the operator draws a segment of the drawing
// type by dragging over a free part of a day, moves a segment by dragging
// it, and deletes the chosen one (Delete key, right click) or a whole day;
// segments of a day never overlap and never exceed the day's limit. Times
// snap to the half hour.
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

    void SetEditable(bool editable) { m_bEditable = editable; }
    void SetMaxItemNum(int count) { m_nMaxItemNum = count; }
    void SetDrawType(int segmentType) { m_nDrawType = segmentType; }
    int DrawType() const { return m_nDrawType; }

    // The edits, also what the mouse does: false, changing nothing, for a
    // segment that would overlap another, leave the day or pass its limit.
    bool DrawSegment(int day, QTime from, QTime to);
    bool MoveSegment(int day, int index, int seconds);
    bool DeleteSegment(int day, int index);
    void ClearDay(int day);
    // The segment under the time, or -1.
    int SegmentAt(int day, QTime time) const;
    // The chosen segment: its day, or -1, and its index.
    int ChosenDay() const { return m_nChosenDay; }
    int ChosenIndex() const { return m_nChosenIndex; }
    bool DeleteChosen();
    // The day and time under a point of the widget; false outside the bars.
    bool HitTest(const QPoint& point, int& day, QTime& time) const;

signals:
    void SignalScheduleEdited();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect BarsArea() const;
    int DayCount() const { return m_bHoliday ? 8 : 7; }
    QString DayName(int day) const;

    bool Fits(int day, int skip, int from, int to) const;
    int SnappedSecondAt(int x) const;
    void Sort(int day);
    void Edited();

    bool m_bHoliday = false;
    ScheduleMap m_schedule;
    bool m_bEditable = false;
    int m_nMaxItemNum = 8;
    int m_nDrawType = kContinuousSegment;
    int m_nChosenDay = -1;
    int m_nChosenIndex = -1;
    // A drag in progress: the day, where it began, and whether it moves the chosen segment.
    int m_nDragDay = -1;
    int m_nDragFrom = 0;
    int m_nDragTo = 0;
    bool m_bDragMoves = false;
};

}  // namespace CorvaGUIToolkit
