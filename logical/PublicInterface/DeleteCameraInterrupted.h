#pragma once

#include <cstdint>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/PublicInterface/HubRequest.h"

namespace corvane {

// Deletes one camera of a group.
class CDeleteCameraInterrupted : public Foundry::CRefCountedThreadSafe<CDeleteCameraInterrupted>, public CHubRequest
{
public:
    CDeleteCameraInterrupted(std::uint32_t groupID, std::uint32_t cameraID) : m_nGroupID(groupID), m_nCameraID(cameraID)
    {
    }

    std::uint32_t GetGroupID() const { return m_nGroupID; }
    std::uint32_t GetCameraID() const { return m_nCameraID; }

    void SetDeleteRst(bool done) { m_bResult = done; }
    bool GetDeleteRst() const { return m_bResult; }

private:
    const std::uint32_t m_nGroupID;
    const std::uint32_t m_nCameraID;
    bool m_bResult = false;
};

}  // namespace corvane
