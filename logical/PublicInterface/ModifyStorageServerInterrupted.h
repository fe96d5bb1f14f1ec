#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/PublicInterface/HubRequest.h"
#include "logical/PublicInterface/LoginParam.h"

namespace corvane {

// Modifies a storage server; kept for plug-ins, nothing in the client carries it out.
class CModifyStorageServerInterrupted : public Foundry::CRefCountedThreadSafe<CModifyStorageServerInterrupted>,
                                        public CHubRequest
{
public:
    CModifyStorageServerInterrupted(std::uint32_t storageServerID, std::string storageServerName, LoginParam loginParam)
        : m_nStorageServerID(storageServerID), m_sStorageServerName(std::move(storageServerName)),
          m_stLoginParam(std::move(loginParam))
    {
    }

    std::uint32_t GetStorageServerID() const { return m_nStorageServerID; }
    std::string GetStorageServerName() const { return m_sStorageServerName; }
    LoginParam GetLoginParam() const { return m_stLoginParam; }

    void SetModifyRst(bool done) { m_bResult = done; }
    bool GetModifyRst() const { return m_bResult; }

private:
    const std::uint32_t m_nStorageServerID;
    const std::string m_sStorageServerName;
    const LoginParam m_stLoginParam;
    bool m_bResult = false;
};

}  // namespace corvane
