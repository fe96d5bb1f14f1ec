#pragma once

#include <cstdint>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/PublicInterface/HubRequest.h"

namespace corvane {

// Moves a camera to a position in its group.
class CModifyCameraIndexInterrupted : public Foundry::CRefCountedThreadSafe<CModifyCameraIndexInterrupted>,
                                      public CHubRequest
{
public:
    CModifyCameraIndexInterrupted(std::uint32_t groupID, std::uint32_t cameraID, std::uint64_t index)
        : m_nGroupID(groupID), m_nCameraID(cameraID), m_nIndex(index)
    {
    }

    std::uint32_t GetGroupID() const { return m_nGroupID; }
    std::uint32_t GetCameraID() const { return m_nCameraID; }
    std::uint64_t GetIndex() const { return m_nIndex; }

    void SetModifyRst(bool done) { m_bResult = done; }
    bool GetModifyRst() const { return m_bResult; }

private:
    const std::uint32_t m_nGroupID;
    const std::uint32_t m_nCameraID;
    const std::uint64_t m_nIndex;
    bool m_bResult = false;
};

}  // namespace corvane
