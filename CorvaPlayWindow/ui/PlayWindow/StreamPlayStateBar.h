#pragma once

#include <map>

#include <QFrame>

#include "logical/PublicInterface/AlarmType.h"

class QLabel;

// The strip of state icons at the top-right corner of a video window: alarm,
// recording, voice talk, sound, instant playback and the playback speed. The
// window adds and removes states; the bar shows only once the window allows
// it (setCanbeShowed), so states gathered before then appear at the next
// update. The window may make the bar a top-level window floating over the
// native video; it is then placed in screen coordinates, else in the window's.
class CStreamPlayStateBar : public QFrame
{
    Q_OBJECT

public:
    enum State
    {
        InstantPlayback = 0,
        SoundOn = 1,
        VoiceTalk = 2,
        ScheduleRecord = 3,
        MotionRecord = 4,
        AlarmRecord = 5,
        ManualRecord = 6,
        AlarmOrMotionRecord = 7,
    };

    // margin: gap to the window's top-right corner; topOffset: further down.
    CStreamPlayStateBar(int margin, QWidget* parent, int topOffset);

    // Hides every label and the bar, and forgets every state and alarm.
    void RemoveAllState();
    // The record kinds share one label: adding one replaces the shown kind,
    // removing any of them hides it.
    void AddState(State state);
    // Removing instant playback also hides the speed.
    void RemoveState(State state);

    void AddAlarmState(const corvane::Alarm::AlarmType& type, const QString& text);
    void RemoveAlarmState(const corvane::Alarm::AlarmType& type);
    // Stores the alarm's text (empty: not active) and shows the alarm label
    // while any alarm is active, with their distinct texts as its tool tip,
    // one a line in type order. The flag is not used.
    void UpdateAlarmState(const corvane::Alarm::AlarmType& type, bool, const QString& text);
    bool IsShowAlarm() const;
    // True when no alarm and no state is shown.
    bool IsAllHide() const;

    // Shows the speed while instant playback is shown; a speed without a text
    // hides it. Does not show or hide the bar.
    void SetSpeed(int speed);
    // The text of a playback speed step, -4 to 4: "1/16x" to "16x"; empty
    // for any other step.
    static QString GetSpeedSting(int speed);

    // Room kept free at the right of the bar (negative counts as 0).
    void SetRightSpace(int space);
    // Follows the window after it moved or resized.
    void AdjustGeometry();
    void setCanbeShowed(bool canBeShowed);
    // Places the bar and shows it while the window allows it, is visible and
    // something is to be seen; with nothing to be seen, show decides.
    void UpdateStateBar(bool show);

private:
    void CreateButtons();
    // The label that shows a state; null for an unknown one.
    QLabel* StateLabel(State state) const;
    void PlaceBar();
    bool IsAnyStateShown() const;

    int m_iMargin;
    int m_iTopOffset;
    QLabel* m_pLabAlarmState = nullptr;
    QLabel* m_pLabPlaybackState = nullptr;
    QLabel* m_pLabTalkState = nullptr;
    QLabel* m_pLabVoiceState = nullptr;
    QLabel* m_pLabRecordState = nullptr;
    QLabel* m_pLabPlaybackSpeed = nullptr;
    int m_iRightSpace = 0;
    bool m_bCanbeShowed = false;
    std::map<corvane::Alarm::AlarmType, QString> m_mapAlarmText;
};
