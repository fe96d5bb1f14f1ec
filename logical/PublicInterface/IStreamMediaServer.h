#pragma once

#include <cstdint>
#include <string>

#include "logical/Entity/StreamMediaServerStruct.h"
#include "logical/PublicInterface/StreamTypes.h"

namespace corvane {

class IStreamMediaServerObserver;

// A stream media server as code outside the logical layer sees it. Copies
// come from ISMSManager::CreateSMSCopy and CreateAllSMSCopys and go back
// through ISMSManager::DestroySMSCopy. A copy of a deleted server keeps
// answering with the values the server had.
class IStreamMediaServer
{
public:
    virtual ~IStreamMediaServer() = default;

    virtual std::uint32_t GetID() const = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetLoginAddress() const = 0;
    virtual std::uint16_t uLoginPort() const = 0;
    virtual Stream::ProtocolType GetProtocolType() const = 0;
    virtual StreamMediaServerStruct ToStruct() const = 0;

    // Observers are called on the notify loop. Inside a notification only
    // AsyncUnregisterObserver may be used.
    virtual bool RegisterObserver(IStreamMediaServerObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IStreamMediaServerObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IStreamMediaServerObserver* observer) = 0;
};

}  // namespace corvane
