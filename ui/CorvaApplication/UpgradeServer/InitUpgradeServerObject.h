#pragma once

#include <QObject>

#include "logical/PublicInterface/ISystemConfigObserver.h"
#include "ui/CorvaApplication/InitAppControlSplashObjct.h"

namespace Corvane {

// Keeps the local upgrade server's port usable while device automatic
// upgrade is on: checks that the configured port is free (the user may
// choose another), stores a new port and writes it into the server's
// configuration file, again whenever the system configuration changes the
// switch or the port. The server itself is no program of the client's.
class CInitUpgradeServerObject : public QObject,
                                 public corvane::ISystemConfigObserver,
                                 public CInitAppControlSplashObjct
{
    Q_OBJECT

public:
    explicit CInitUpgradeServerObject(QObject* parent);
    ~CInitUpgradeServerObject() override;

    void RegisterObserverToISystemConfig();
    // Any thread: the work runs on this object's thread.
    void UpdateSystemConfigState(const Param& param) override;

    // True with automatic upgrade off, and once the port is written; false,
    // with the file untouched, when running or when the user leaves a port
    // conflict unresolved.
    bool Start();
    void Stop();

signals:
    void SignalUpgradeServerConfigChanged();

private slots:
    void OnUpgradeServerConfigChanged();

private:
    bool m_bRunning = false;
};

}  // namespace Corvane
