#pragma once

// The alarm source of the face-comparison page: of the client alarm events it
// takes the pulses of face-comparison (100103) and stranger (100506) alarms
// and hands each to the page as a FaceContrastAlarmInfo.
#include <QObject>

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmInfo.h"

namespace Corvane {

class CFaceContrastAlarmModel : public QObject
{
    Q_OBJECT

public:
    // Registers the record's meta type and listens to the public client
    // controller, making it when it does not exist yet (the application
    // initialises that same object later), so that no alarm is missed.
    explicit CFaceContrastAlarmModel(QObject* parent = nullptr);
    ~CFaceContrastAlarmModel() override;

signals:
    // With the model's own record, valid only during the emission and
    // overwritten by the next pulse: a receiver that keeps it copies it.
    void SignalNewAlarmToTable(Corvane::FaceContrastAlarmInfo& vsAlarmInfo);

private slots:
    void OnClientAlarmEvent(QObject* pEvent);

private:
    FaceContrastAlarmInfo m_struAlarmInfo;
};

}  // namespace Corvane
