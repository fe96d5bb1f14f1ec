#pragma once

// The alarm source of the frequent-person strip: of the client alarm events
// it takes the pulses of frequently-appeared-person alarms (100112) and hands
// each to the page as a HighFrequencyAlarmInfo.
#include <QObject>

#include "ui/MainWindow/Title/Intelligent/FaceTools/HighFrequencyAlarmInfo.h"

namespace Corvane {

class CHighFrequencyAlarmModel : public QObject
{
    Q_OBJECT

public:
    // Listens to the public client controller; without one (logged) no alarm
    // comes in, and none is made.
    explicit CHighFrequencyAlarmModel(QObject* parent = nullptr);
    ~CHighFrequencyAlarmModel() override;

signals:
    // With the model's own record, overwritten by the next pulse: a receiver
    // that keeps it copies it.
    void SignalNewAlarmToTable(Corvane::HighFrequencyAlarmInfo& vsAlarmInfo);

private slots:
    void OnClientAlarmEvent(QObject* pEvent);

private:
    HighFrequencyAlarmInfo m_struAlarmInfo;
};

}  // namespace Corvane
