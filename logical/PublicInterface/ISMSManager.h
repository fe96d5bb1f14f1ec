#pragma once

#include <cstdint>
#include <vector>

#include "logical/Entity/StreamMediaServerStruct.h"

namespace corvane {

class ISMSManagerObserver;
class IStreamMediaServer;

// The stream media servers as code outside the logical layer sees them:
// records written into the caller's record or vector, and server copies that
// the caller owns and gives back through DestroySMSCopy.
class ISMSManager
{
public:
    virtual ~ISMSManager() = default;

    // False, and the record left as it was, when no server has the ID.
    virtual bool GetSMSStructByID(StreamMediaServerStruct& server, std::uint32_t serverID) const = 0;
    // Replaces the vector's records, in ID order; on false it is left as it was.
    virtual bool GetAllSMSStructs(std::vector<StreamMediaServerStruct>& servers) const = 0;

    // Null when no server has the ID.
    virtual IStreamMediaServer* CreateSMSCopy(std::uint32_t serverID) const = 0;
    // Replaces the vector's pointers with new copies; the copies it held
    // before stay the caller's to destroy. On false it is left as it was.
    virtual bool CreateAllSMSCopys(std::vector<IStreamMediaServer*>& servers) const = 0;
    // Deletes a copy made by this interface; null is ignored. Always true.
    virtual bool DestroySMSCopy(const IStreamMediaServer* server) const = 0;

    // Observers are called on the notify loop. Inside a notification only
    // AsyncUnregisterObserver may be used.
    virtual bool RegisterObserver(ISMSManagerObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(ISMSManagerObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(ISMSManagerObserver* observer) = 0;
};

}  // namespace corvane
