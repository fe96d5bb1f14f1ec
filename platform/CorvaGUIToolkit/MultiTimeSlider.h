#pragma once

#include <ctime>

#include <QBrush>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QWidget>

namespace CorvaGUIToolkit {

// How much time the slider's width shows.
enum TimeSliderSpanType
{
    TimeSliderOneScale = 14,  // one hour across the slider
};

namespace struTimeSliderData {

// One recorded stretch of a track: its times, its colour and a type of the
// caller's.
struct TimeSegmentParam
{
    QDateTime begin;
    QDateTime end;
    QBrush brush;
    int type = 0;
};

}  // namespace struTimeSliderData

// A time line over a range of days: the times shown are those of the days of
// the range, and nothing outside them can be reached.
class CTimeSlider : public QWidget
{
    Q_OBJECT

public:
    explicit CTimeSlider(QWidget* parent = nullptr);

    // From the start of the first day to the end of the last; an empty or
    // reversed range is ignored.
    void SetTimeRange(const QDate& from, const QDate& to);
    QDateTime GetRangeBegin() const { return m_rangeBegin; }
    QDateTime GetRangeEnd() const { return m_rangeEnd; }

protected:
    QDateTime m_rangeBegin;
    QDateTime m_rangeEnd;
};

// A time slider with tracks of segments and a play cursor per track. The
// view spans the span type's time around its current time; a click (a press
// and a release without a drag) tells the time under the mouse.
class CMultiTimeSlider : public CTimeSlider
{
    Q_OBJECT

public:
    explicit CMultiTimeSlider(QWidget* parent = nullptr);

    // One compact row: no date caption, hour labels inside the track.
    void SetShowSimplifyMode();
    void SetSpanType(TimeSliderSpanType type);
    int GetHintHeight() const;
    // The slider no longer tells other sliders of its time.
    void CloseSynTime();
    bool IsSynTime() const { return m_bSynTime; }

    // The play cursor of the track; the view follows it when follow is set.
    void SetPlayTime(unsigned int track, unsigned int time, bool follow);
    // Centres the view on the time.
    void SetCurrentTime(const QDateTime& time);
    QDateTime GetCurrentTime() const { return m_current; }
    void ClearTime(int track);
    void AddTime(QList<struTimeSliderData::TimeSegmentParam>& segments, int track);
    QList<struTimeSliderData::TimeSegmentParam> GetTime(int track) const { return m_tracks.value(track); }
    std::time_t GetPlayTime(unsigned int track) const { return m_playTimes.value(track, 0); }

    // Where a time stands across the slider, and the time at a position.
    int PositionOf(const QDateTime& time) const;
    QDateTime TimeAt(int x) const;

    QSize sizeHint() const override;

signals:
    void SignalMouseClick(time_t tmClicked);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    qint64 SpanSeconds() const;
    // Keeps the view inside the range.
    QDateTime Bounded(const QDateTime& time) const;

    bool m_bSimplify = false;
    bool m_bSynTime = true;
    TimeSliderSpanType m_spanType = TimeSliderOneScale;
    QDateTime m_current;
    QMap<int, QList<struTimeSliderData::TimeSegmentParam>> m_tracks;
    QMap<unsigned int, std::time_t> m_playTimes;
    QPoint m_pressPos;
    bool m_bPressed = false;
    bool m_bDragged = false;
};

}  // namespace CorvaGUIToolkit
