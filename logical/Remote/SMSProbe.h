#pragma once

#include <QObject>

class QTimer;

namespace corvane {

// Periodic check of the stream media servers: every cycle asks each server
// whether it accepts the client's security certificate and keeps the answer
// as the server's authentication state. Runs on the thread of its timer (the
// GUI thread).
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

    // Whether the server with the ID accepts the client's certificate, as
    // the server answers; false (logged) when no server has the ID or the
    // server does not answer.
    static bool SMSProbe(unsigned int serverID);
    static bool SMSAuthValidProbe(unsigned int serverID);

public slots:
    void OnCycleTimer();

private:
    QTimer* m_pCycleTimer;
};

}  // namespace corvane
