#pragma once

#include <cstdint>
#include <vector>

#include "logical/PublicInterface/ISMSManager.h"

namespace corvane {

// The stream-media-server interface over the process-wide server manager. It
// holds nothing, so any number of instances may exist side by side; every
// server copy it makes holds one reference to its server and is deleted by
// DestroySMSCopy.
class CSMSManagerDeletage final : public ISMSManager
{
public:
    CSMSManagerDeletage() = default;
    ~CSMSManagerDeletage() override = default;

    bool GetSMSStructByID(StreamMediaServerStruct& server, std::uint32_t serverID) const override;
    bool GetAllSMSStructs(std::vector<StreamMediaServerStruct>& servers) const override;

    IStreamMediaServer* CreateSMSCopy(std::uint32_t serverID) const override;
    bool CreateAllSMSCopys(std::vector<IStreamMediaServer*>& servers) const override;
    bool DestroySMSCopy(const IStreamMediaServer* server) const override;

    bool RegisterObserver(ISMSManagerObserver* observer) override;
    bool AsyncUnregisterObserver(ISMSManagerObserver* observer) override;
    bool SyncUnregisterObserver(ISMSManagerObserver* observer) override;
};

}  // namespace corvane
