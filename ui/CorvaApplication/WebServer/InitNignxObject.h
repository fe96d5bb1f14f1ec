#pragma once

#include <QObject>
#include <QString>

#include "ui/CorvaApplication/InitAppControlSplashObjct.h"
#include "ui/CorvaApplication/ProgramProcess.h"

namespace Corvane {

// Runs the nginx server of the remote configuration: finds its directory,
// makes sure its port is free (the user may choose another), writes the port
// into its configuration and starts it there, as a normal user: the
// directory is its prefix, holding conf/nginx.conf, its error log and pid
// file under logs/. Stopping waits a bounded time and then makes it go; a
// server left running by an earlier client is stopped before a start.
class CInitNignxObject : public QObject, public CInitAppControlSplashObjct
{
    Q_OBJECT

public:
    static constexpr char kDirectoryName[] = "Nginx";
    static constexpr char kConfigFile[] = "conf/nginx.conf";
    static constexpr char kPidFile[] = "logs/nginx.pid";
    static constexpr char kErrorLog[] = "logs/error.log";
    static constexpr char kExecutable[] = "nginx";

    struct Settings
    {
        // For the pid file of a server just started.
        Polls StartPolls;
        // For a server to leave after each signal.
        Polls StopPolls;
        int LaunchTimeoutMs;
    };
    static Settings DefaultSettings();

    explicit CInitNignxObject(QObject* parent);
    CInitNignxObject(const Settings& settings, QObject* parent);
    ~CInitNignxObject() override;

    // The data directory's "Nginx" first, then "Program Files/<product>
    // Station/Nginx" under each drive root; a directory counts when it holds
    // the executable or the configuration. Empty when none does.
    void InitPath();
    // False, logged, when running already, without system configuration, with
    // no installation found, when the user leaves a port conflict unresolved
    // or when the server does not start.
    bool Start();
    void Stop();
    // Stops the server that the pid file names, whatever the running flag says.
    void StopNginx();

    bool IsRunning() const { return m_bRunning; }
    QString GetNginxDir() const { return m_strNginxDir; }
    // The directory's own executable, else the system's.
    QString GetExecutable() const { return m_strExecutable; }

private:
    bool Launch();
    QString PathOf(const char* name) const;
    qint64 PidFromFile() const;

    Settings m_settings;
    bool m_bRunning = false;
    QString m_strNginxDir;
    QString m_strExecutable;
};

}  // namespace Corvane
