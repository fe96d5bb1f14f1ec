#include "ui/CorvaApplication/WebServer/InitNignxObject.h"

#include <signal.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/Wait.h"
#include "Dataloom/CustomConfigMgr.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/Loggers.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/CorvaApplication/NginxPortConfigureDialog.h"
#include "ui/CorvaApplication/PortOccupancy.h"
#include "ui/CorvaApplication/WebServer/NginxConfigHelper.h"
#include "ui/Public/ClientObjects.h"

namespace Corvane {

namespace {

using corvane::loggers::kClient;

QString ProductName()
{
    QString product = QStringLiteral("Corvane");
    if (ClientConfig()->GetVersionType() == 1)
        product = QStringLiteral("Orvel CMS");
    const QVariant custom = CorvaGUIToolkit::CUiSingleton<Dataloom::CCustomConfigMgr>::Instance()->GetCustomValue(
        Dataloom::CCustomConfigMgr::AppName);
    if (!custom.isNull())
        product = QString::fromLocal8Bit(custom.toByteArray());
    return product;
}

bool IsNginxDirectory(const QString& dir)
{
    return QFileInfo(dir + QLatin1Char('/') + CInitNignxObject::kExecutable).isExecutable() ||
           QFileInfo::exists(dir + QLatin1Char('/') + CInitNignxObject::kConfigFile);
}

QString FindExecutable(const QString& dir)
{
    const QString own = dir + QLatin1Char('/') + CInitNignxObject::kExecutable;
    if (QFileInfo(own).isExecutable())
        return own;
    const QString onPath = QStandardPaths::findExecutable(CInitNignxObject::kExecutable);
    if (!onPath.isEmpty())
        return onPath;
    // A normal user's path often leaves out where Debian puts it.
    return QStandardPaths::findExecutable(CInitNignxObject::kExecutable,
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")});
}

}  // namespace

CInitNignxObject::Settings CInitNignxObject::DefaultSettings()
{
    return {{100, 50}, {100, 50}, 30000};
}

CInitNignxObject::CInitNignxObject(QObject* parent) : CInitNignxObject(DefaultSettings(), parent) {}

CInitNignxObject::CInitNignxObject(const Settings& settings, QObject* parent) : QObject(parent), m_settings(settings)
{
    InitPath();
}

CInitNignxObject::~CInitNignxObject()
{
    Stop();
}

void CInitNignxObject::InitPath()
{
    QStringList candidates{CorvaGUIToolkit::GetTargetPathFile(QLatin1String(kDirectoryName))};
    const QString product = ProductName();
    for (const QFileInfo& drive : QDir::drives())
        candidates << QStringLiteral("%1Program Files/%2 Station/%3")
                          .arg(drive.absolutePath(), product, QLatin1String(kDirectoryName));
    m_strNginxDir.clear();
    m_strExecutable.clear();
    for (const QString& dir : candidates) {
        if (IsNginxDirectory(dir)) {
            m_strNginxDir = QDir::cleanPath(dir);
            m_strExecutable = FindExecutable(m_strNginxDir);
            return;
        }
    }
}

QString CInitNignxObject::PathOf(const char* name) const
{
    return m_strNginxDir + QLatin1Char('/') + QLatin1String(name);
}

bool CInitNignxObject::Start()
{
    if (m_bRunning) {
        FOUNDRY_LOG_ERROR(kClient, "Failed to start nginx.");
        return false;
    }
    corvane::CSystemConfig* config = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
    if (!config) {
        FOUNDRY_LOG_ERROR(kClient, "Failed to start nginx, pSystemConfig is nullptr.");
        return false;
    }
    // Without an installation there is no directory to write into or run from.
    if (m_strNginxDir.isEmpty() || m_strExecutable.isEmpty()) {
        FOUNDRY_LOG_ERROR(kClient, "Failed to start nginx: no nginx installation was found (directory '%s').",
                          qUtf8Printable(m_strNginxDir));
        return false;
    }
    if (QFileInfo::exists(PathOf(kPidFile)))
        StopNginx();

    quint16 port = config->GetRemoteConfigurationNginxPort();
    QString owner;
    // Taken only when two tests in a row say so.
    const bool taken = IsPortUsed(port, owner) && IsPortUsed(port, owner);
    if (taken) {
        CNginxPortConfigureDialog dialog(QString::number(port), owner, nullptr);
        if (!ExecPortDialog(dialog, tr("Web Server Port conflict. Please reconfigure in System Configuration.")))
            return false;
        port = dialog.GetNginxPort();
        config->SetRemoteConfigurationNginxPort(port);
        config->Save();
    }
    CNginxConfigHelper::ChangePort(QFile::encodeName(PathOf(kConfigFile)).toStdString(), port);
    config->SetRuntimeNginxPort(port);
    if (!Launch())
        return false;
    m_bRunning = true;
    return true;
}

bool CInitNignxObject::Launch()
{
    QDir().mkpath(PathOf("logs"));
    QProcess launcher;
    launcher.setWorkingDirectory(m_strNginxDir);
    launcher.start(m_strExecutable, {QStringLiteral("-p"), m_strNginxDir + QLatin1Char('/'), QStringLiteral("-c"),
                                     QLatin1String(kConfigFile), QStringLiteral("-e"), QLatin1String(kErrorLog),
                                     QStringLiteral("-g"), QStringLiteral("pid %1;").arg(QLatin1String(kPidFile))});
    // nginx leaves for the background once its sockets are bound.
    if (!launcher.waitForStarted(m_settings.LaunchTimeoutMs) || !launcher.waitForFinished(m_settings.LaunchTimeoutMs) ||
        launcher.exitStatus() != QProcess::NormalExit || launcher.exitCode() != 0) {
        FOUNDRY_LOG_ERROR(kClient, "Failed to start nginx %s: %s %s", qUtf8Printable(m_strExecutable),
                          qUtf8Printable(launcher.errorString()),
                          launcher.readAllStandardError().trimmed().constData());
        launcher.kill();
        launcher.waitForFinished(m_settings.LaunchTimeoutMs);
        return false;
    }
    if (PollUntil(m_settings.StartPolls, CorvaGUIToolkit::qWait,
                  [this]() { return IsRunningProgram(PidFromFile(), m_strExecutable); }))
        return true;
    FOUNDRY_LOG_ERROR(kClient, "nginx was started but does not run: no server in %s.",
                      qUtf8Printable(PathOf(kPidFile)));
    return false;
}

qint64 CInitNignxObject::PidFromFile() const
{
    QFile file(PathOf(kPidFile));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool isNumber = false;
    const qint64 pid = file.read(32).trimmed().toLongLong(&isNumber);
    return isNumber ? pid : 0;
}

void CInitNignxObject::Stop()
{
    if (!m_bRunning)
        return;
    StopNginx();
    m_bRunning = false;
}

void CInitNignxObject::StopNginx()
{
    if (m_strNginxDir.isEmpty())
        return;
    const qint64 pid = PidFromFile();
    // A pid file left by a server that is gone may name another program now.
    if (IsRunningProgram(pid, m_strExecutable) && !EndProgram(pid, m_strExecutable, SIGQUIT, m_settings.StopPolls))
        FOUNDRY_LOG_ERROR(kClient, "nginx (process %lld) could not be stopped.", pid);
    if (!IsRunningProgram(pid, m_strExecutable))
        QFile::remove(PathOf(kPidFile));
}

}  // namespace Corvane
