#include "logical/Remote/SMSProbe.h"

#include <QTimer>

#include "NuvexUtils/NuvexUtils.h"
#include "libFoundry/GuidUtil.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/SMSManager.h"

namespace corvane {

CSMSProbe::CSMSProbe(QObject* parent) : QObject(parent), m_pCycleTimer(new QTimer(this))
{
    m_pCycleTimer->setInterval(kCycleIntervalMs);
    connect(m_pCycleTimer, &QTimer::timeout, this, &CSMSProbe::OnCycleTimer);
}

CSMSProbe::~CSMSProbe()
{
    StopCycle();
    delete m_pCycleTimer;
}

void CSMSProbe::StartCycle()
{
    OnCycleTimer();
    if (!m_pCycleTimer->isActive())
        m_pCycleTimer->start();
}

void CSMSProbe::StopCycle()
{
    if (m_pCycleTimer->isActive())
        m_pCycleTimer->stop();
}

void CSMSProbe::OnCycleTimer()
{
    CSMSManager::ServerList servers;
    Foundry::CSingleton<CSMSManager>::Instance()->GetAllStreamMediaServers(servers);
    for (const Foundry::CScopedRefptr<CStreamMediaServer>& server : servers)
        server->SetAuthEnabled(SMSAuthValidProbe(server->GetID()));
}

bool CSMSProbe::SMSProbe(unsigned int serverID)
{
    return SMSAuthValidProbe(serverID);
}

bool CSMSProbe::SMSAuthValidProbe(unsigned int serverID)
{
    const Foundry::CScopedRefptr<CStreamMediaServer> server =
        Foundry::CSingleton<CSMSManager>::Instance()->FindStreamMediaServerByID(serverID);
    if (!server) {
        FOUNDRY_LOG_ERROR(loggers::kEntity, "Certificate probe: no stream media server %u.", serverID);
        return false;
    }
    // The identification token does not exist yet; a fresh GUID stands for it.
    const std::string token = Foundry::GuidUtil::CreateGuid();
    bool accepted = false;
    if (!NUtils_SMSAuthProbe(server->GetAddress().c_str(), server->GetPort(), token.c_str(), &accepted)) {
        FOUNDRY_LOG_ERROR(loggers::kEntity, "Certificate probe of stream media server %u failed: error %u.", serverID,
                          NUtils_GetLastError());
        return false;
    }
    if (!accepted)
        FOUNDRY_LOG_WARN(loggers::kEntity, "Stream media server %u does not accept the client's security certificate.",
                         serverID);
    return accepted;
}

}  // namespace corvane
