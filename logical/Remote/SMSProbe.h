#pragma once

#include <QObject>

class QTimer;

namespace corvane {

// Periodic check of the stream media servers: every cycle prepares an
// authentication probe for each server and marks it authentication-enabled.
// The probe request is prepared and discarded; nothing is sent. Runs on the
// thread of its timer (the GUI thread).
class CSMSProbe : public QObject
{
    Q_OBJECT

public:
    static constexpr int kCycleIntervalMs = 180000;

    explicit CSMSProbe(QObject* parent = nullptr);
    ~CSMSProbe() override;

    // One cycle at once, then one every kCycleIntervalMs.
    void StartCycle();
    void StopCycle();

    // Prepare the probe of one server; true also when no server has the ID.
    bool SMSProbe(unsigned int serverID);
    bool SMSAuthValidProbe(unsigned int serverID);

public slots:
    void OnCycleTimer();

private:
    QTimer* m_pCycleTimer;
};

}  // namespace corvane
