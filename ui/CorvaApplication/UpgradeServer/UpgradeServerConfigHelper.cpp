#include "ui/CorvaApplication/UpgradeServer/UpgradeServerConfigHelper.h"

#include <atomic>
#include <mutex>

#include "CorvaGUIToolkit/GenericDS.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace Corvane {

namespace {

using corvane::loggers::kUpkeep;

std::atomic<unsigned short> g_uWebSocketPort{0};
// The client-update check asks from its own thread.
std::mutex g_skyletMutex;
std::string g_strSkyletAddr;

bool LoadConfig(CorvaGUIToolkit::CGenericDS& root)
{
    if (root.LoadXML(CUpgradeServerConfigHelper::ConfigPath()))
        return true;
    FOUNDRY_LOG_ERROR(kUpkeep, "Failed to load server config file.");
    return false;
}

}  // namespace

QString CUpgradeServerConfigHelper::ConfigPath()
{
    return CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("ServerConfg.xml"));
}

void CUpgradeServerConfigHelper::ChangePort(unsigned short port)
{
    CorvaGUIToolkit::CGenericDS root;
    if (!LoadConfig(root))
        return;
    for (int i = 0; i < root.GetChildrenCount(); ++i) {
        CorvaGUIToolkit::CGenericDS child = root.GetChild(i);
        if (child.GetName() == QLatin1String("WebSocketPort") && child.SetValue(QString::number(port)))
            break;
    }
    if (!root.SaveXML(ConfigPath())) {
        FOUNDRY_LOG_ERROR(kUpkeep, "Failed to save server config file.");
        return;
    }
    g_uWebSocketPort = port;
}

unsigned short CUpgradeServerConfigHelper::GetPort()
{
    return g_uWebSocketPort;
}

std::string CUpgradeServerConfigHelper::GetSkyletAddr()
{
    const std::lock_guard<std::mutex> lock(g_skyletMutex);
    if (!g_strSkyletAddr.empty())
        return g_strSkyletAddr;
    CorvaGUIToolkit::CGenericDS root;
    if (!LoadConfig(root))
        return std::string();
    for (int i = 0; i < root.GetChildrenCount(); ++i) {
        const CorvaGUIToolkit::CGenericDS child = root.GetChild(i);
        if (child.GetName() == QLatin1String("SkyletAddr"))
            g_strSkyletAddr = child.GetValue().toStdString();
    }
    return g_strSkyletAddr;
}

}  // namespace Corvane
