#pragma once

#include <QObject>

namespace Corvane {

struct MixedTargetDetectionAlarmInfo;

// Hears the client alarm events of the public client controller and passes on
// the pulses of the multi-target-type (100509) and human-body capture
// (100104) alarms. Without a controller when it is built it stays silent.
// GUI thread.
class CMixedTargetDetectionAlarmListener : public QObject
{
    Q_OBJECT

public:
    explicit CMixedTargetDetectionAlarmListener(QObject* parent);
    ~CMixedTargetDetectionAlarmListener() override;

signals:
    // The record lives only while the signal is emitted.
    void SignalNewAlarmComing(MixedTargetDetectionAlarmInfo& vsAlarmInfo);

public slots:
    void OnClientAlarmEvent(QObject* pEvent);
};

}  // namespace Corvane
