#pragma once

// The target-capture page's alarm source: the pulses of target-capture
// alarms among the client alarm events, each handed on as a record that
// lives only while the signal is delivered. GUI thread.
#include <QObject>

#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/ObjectSnapAlarmInfo.h"

namespace Corvane {

class CHumanSnapAlarmModel : public QObject
{
    Q_OBJECT

public:
    explicit CHumanSnapAlarmModel(QObject* parent);
    ~CHumanSnapAlarmModel() override;

signals:
    void SignalNewAlarmToTable(Corvane::ObjectSnapAlarmInfo& vsAlarmInfo);

private slots:
    void OnClientAlarmEvent(QObject* pEvent);
};

}  // namespace Corvane
