#pragma once

#include <QObject>
#include <QString>

#include "ui/CorvaApplication/InitAppControlSplashObjct.h"

namespace Corvane {

// Prepares the stand-alone web server's port: stops a web server still
// running ("-s stop"), checks the configured port and lets the user choose
// another when it is taken. It never launches the server, so Start answers
// false and Stop, which would send "-s stop" again, has nothing to stop.
class CInitWebServerObject : public QObject, public CInitAppControlSplashObjct
{
    Q_OBJECT

public:
    // The executable's path under the installation's product name.
    static QString DefaultExecutable();

    explicit CInitWebServerObject(QObject* parent);
    // Another executable, such as a test's; an empty one is no executable.
    CInitWebServerObject(const QString& executable, QObject* parent, int processTimeoutMs = 30000);
    ~CInitWebServerObject() override;

    bool Start(unsigned int port, QString& out);
    void Stop();

    QString GetExecutable() const { return m_strExecutable; }

private:
    // Waits a bounded time for it, unlike the server it stops.
    void RunStopCommand();

    bool m_bRunning = false;
    QString m_strExecutable;
    int m_nProcessTimeoutMs;
};

}  // namespace Corvane
