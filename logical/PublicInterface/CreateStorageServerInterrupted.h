#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/PublicInterface/HubRequest.h"
#include "logical/PublicInterface/LoginParam.h"

namespace corvane {

// Creates a storage server; kept for plug-ins, nothing in the client carries it out.
class CCreateStorageServerInterrupted : public Foundry::CRefCountedThreadSafe<CCreateStorageServerInterrupted>,
                                        public CHubRequest
{
public:
    static constexpr std::uint32_t kNoID = 0xFFFFFFFFu;

    CCreateStorageServerInterrupted(std::string storageServerName, LoginParam loginParam)
        : m_sStorageServerName(std::move(storageServerName)), m_stLoginParam(std::move(loginParam))
    {
    }

    std::string GetStorageServerName() const { return m_sStorageServerName; }
    LoginParam GetLoginParam() const { return m_stLoginParam; }

    void SetStorageServerID(std::uint32_t id) { m_nResultID = id; }
    std::uint32_t GetStorageServerID() const { return m_nResultID; }

private:
    const std::string m_sStorageServerName;
    const LoginParam m_stLoginParam;
    std::uint32_t m_nResultID = kNoID;  // all bits set until created
};

}  // namespace corvane
