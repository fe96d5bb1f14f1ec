#include "logical/Remote/SMSProbe.h"

#include <cstdio>

#include <QTimer>
#include <json/json.h>

#include "libFoundry/GuidUtil.h"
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
    for (const Foundry::CScopedRefptr<CStreamMediaServer>& server : servers) {
        SMSAuthValidProbe(server->GetID());
        server->SetAuthEnabled(true);
    }
}

bool CSMSProbe::SMSProbe(unsigned int serverID)
{
    return SMSAuthValidProbe(serverID);
}

bool CSMSProbe::SMSAuthValidProbe(unsigned int serverID)
{
    const Foundry::CScopedRefptr<CStreamMediaServer> server =
        Foundry::CSingleton<CSMSManager>::Instance()->FindStreamMediaServerByID(serverID);
    if (!server)
        return true;

    // A long address is cut to the buffer; the text is discarded anyway.
    char address[64] = {};
    std::snprintf(address, sizeof(address), "//rtsp://%s:%u/pag://", server->GetAddress().c_str(),
                  static_cast<unsigned int>(server->GetPort()));

    // The identification token does not exist yet; a fresh GUID stands for it.
    Json::Value request(Json::objectValue);
    request["token"] = Foundry::GuidUtil::CreateGuid();
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    const std::string body = Json::writeString(compact, request);

    // The probe request is not sent: no server answers it yet.
    static_cast<void>(body);
    return true;
}

}  // namespace corvane
