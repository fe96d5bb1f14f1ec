#include "ui/CorvaApplication/WebServer/InitWebServerObject.h"

#include <QProcess>

#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/CustomConfigMgr.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "ui/CorvaApplication/PortOccupancy.h"
#include "ui/CorvaApplication/WebServerConfigureDialog.h"
#include "ui/Public/ClientObjects.h"

namespace Corvane {

namespace {

const QStringList kStopArguments{QStringLiteral("-s"), QStringLiteral("stop")};

}  // namespace

QString CInitWebServerObject::DefaultExecutable()
{
    // The application directory's first component: empty for an absolute path.
    const QString first = CorvaGUIToolkit::GetTargetPath().split(QLatin1Char('/')).first();
    const QVariant custom = CorvaGUIToolkit::CUiSingleton<Dataloom::CCustomConfigMgr>::Instance()->GetCustomValue(
        Dataloom::CCustomConfigMgr::AppName);
    if (custom.isNull())
        return first + QStringLiteral("/Program Files/Corvane Station/Corvane Web/WebServer");
    const QString name = QString::fromLocal8Bit(custom.toByteArray());
    return first + QStringLiteral("/Program Files/%1 Station/%2 Web/WebServer").arg(name, name);
}

CInitWebServerObject::CInitWebServerObject(QObject* parent) : CInitWebServerObject(DefaultExecutable(), parent) {}

CInitWebServerObject::CInitWebServerObject(const QString& executable, QObject* parent, int processTimeoutMs)
    : QObject(parent), m_strExecutable(executable), m_nProcessTimeoutMs(processTimeoutMs)
{
}

CInitWebServerObject::~CInitWebServerObject()
{
    Stop();
}

void CInitWebServerObject::RunStopCommand()
{
    QProcess stop;
    stop.start(m_strExecutable, kStopArguments);
    // A missing executable fails to start at once; one that hangs is ended.
    if (stop.waitForStarted(m_nProcessTimeoutMs) && !stop.waitForFinished(m_nProcessTimeoutMs)) {
        FOUNDRY_LOG_WARN(corvane::loggers::kClient, "%s -s stop did not finish; it is ended.",
                         qUtf8Printable(m_strExecutable));
        stop.kill();
        stop.waitForFinished(m_nProcessTimeoutMs);
    }
}

bool CInitWebServerObject::Start(unsigned int /*port*/, QString& /*out*/)
{
    if (m_bRunning || m_strExecutable.isEmpty())
        return false;
    RunStopCommand();
    const quint16 port = ClientConfig()->GetWebServerPort();
    QString owner;
    if (IsPortUsed(port, owner)) {
        // On acceptance the dialog has stored the new port itself.
        CWebServerConfigureDialog dialog(QString::number(port), owner, nullptr);
        ExecWithoutSplash(dialog);
    }
    return false;
}

void CInitWebServerObject::Stop()
{
    if (!m_bRunning)
        return;
    RunStopCommand();
    m_bRunning = false;
}

}  // namespace Corvane
