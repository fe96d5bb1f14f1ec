#include "logical/PublicInterface/SMSManagerDeletage.h"

#include "libFoundry/Singleton.h"
#include "logical/Entity/SMSManager.h"
#include "logical/PublicInterface/DelegateLists.h"
#include "logical/PublicInterface/StreamMediaServerDelegate.h"

namespace corvane {

namespace {

CSMSManager& SMSManagerServers()
{
    return *Foundry::CSingleton<CSMSManager>::Instance();
}

bool AllServers(CSMSManager::ServerList& servers)
{
    return SMSManagerServers().GetAllStreamMediaServers(servers);
}

}  // namespace

bool CSMSManagerDeletage::GetSMSStructByID(StreamMediaServerStruct& server, std::uint32_t serverID) const
{
    const Foundry::CScopedRefptr<CStreamMediaServer> found = SMSManagerServers().FindStreamMediaServerByID(serverID);
    if (!found)
        return false;
    server = found->ToStruct();
    return true;
}

bool CSMSManagerDeletage::GetAllSMSStructs(std::vector<StreamMediaServerStruct>& servers) const
{
    return ListRecords<CStreamMediaServer>(servers, AllServers);
}

IStreamMediaServer* CSMSManagerDeletage::CreateSMSCopy(std::uint32_t serverID) const
{
    const Foundry::CScopedRefptr<CStreamMediaServer> found = SMSManagerServers().FindStreamMediaServerByID(serverID);
    return found ? new CStreamMediaServerDelegate(found) : nullptr;
}

bool CSMSManagerDeletage::CreateAllSMSCopys(std::vector<IStreamMediaServer*>& servers) const
{
    return ListCopies<CStreamMediaServerDelegate, CStreamMediaServer>(servers, AllServers);
}

bool CSMSManagerDeletage::DestroySMSCopy(const IStreamMediaServer* server) const
{
    delete server;
    return true;
}

bool CSMSManagerDeletage::RegisterObserver(ISMSManagerObserver* observer)
{
    return SMSManagerServers().RegisterObserver(observer);
}

bool CSMSManagerDeletage::AsyncUnregisterObserver(ISMSManagerObserver* observer)
{
    return SMSManagerServers().AsyncUnregisterObserver(observer);
}

bool CSMSManagerDeletage::SyncUnregisterObserver(ISMSManagerObserver* observer)
{
    return SMSManagerServers().SyncUnregisterObserver(observer);
}

}  // namespace corvane
