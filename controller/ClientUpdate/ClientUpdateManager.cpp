#include "controller/ClientUpdate/ClientUpdateManager.h"

#include "libFoundry/Singleton.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"

namespace corvane {

namespace {

// Without system options the client prompts.
bool PromptWanted()
{
    const CSystemConfig* config = Foundry::CSingleton<CSystemManager>::Instance()->GetSystemConfig();
    return !config || config->GetInitiativePromptClientUpdate();
}

}  // namespace

ClientUpdateManager::ClientUpdateManager() = default;

ClientUpdateManager::~ClientUpdateManager() = default;

void ClientUpdateManager::ReportNewVersion(const QString& version, const QString& packageUrl)
{
    if (packageUrl.isEmpty())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_strNewVersion = version;
        m_strPackageUrl = packageUrl;
    }
    if (PromptWanted())
        emit SignalPromptUpdate();
}

void ClientUpdateManager::GetNewVersionInfo(QString& version, QString& packageUrl) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    version = m_strNewVersion;
    packageUrl = m_strPackageUrl;
}

}  // namespace corvane
