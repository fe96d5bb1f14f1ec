#pragma once

#include <cstdint>
#include <string>

#include "libFoundry/ScopedRefptr.h"
#include "logical/PublicInterface/IStreamMediaServer.h"

namespace corvane {

class CStreamMediaServer;

// A server copy: one counted reference to the server, every operation passed
// to it unchanged. The reference keeps a deleted server alive until the copy
// goes. The server's authentication flag is not offered.
class CStreamMediaServerDelegate final : public IStreamMediaServer
{
public:
    // server is never null: copies are made only over a server that was found.
    explicit CStreamMediaServerDelegate(const Foundry::CScopedRefptr<CStreamMediaServer>& server);
    ~CStreamMediaServerDelegate() override;
    CStreamMediaServerDelegate(const CStreamMediaServerDelegate&) = delete;
    CStreamMediaServerDelegate& operator=(const CStreamMediaServerDelegate&) = delete;

    std::uint32_t GetID() const override;
    std::string GetName() const override;
    std::string GetLoginAddress() const override;
    std::uint16_t uLoginPort() const override;
    Stream::ProtocolType GetProtocolType() const override;
    StreamMediaServerStruct ToStruct() const override;

    bool RegisterObserver(IStreamMediaServerObserver* observer) override;
    bool AsyncUnregisterObserver(IStreamMediaServerObserver* observer) override;
    bool SyncUnregisterObserver(IStreamMediaServerObserver* observer) override;

    // Stream media servers belong to no plug-in.
    std::string GetPluginID() const { return std::string(); }

private:
    const Foundry::CScopedRefptr<CStreamMediaServer> m_pServer;
};

}  // namespace corvane
