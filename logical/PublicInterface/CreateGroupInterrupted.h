#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/PublicInterface/HubRequest.h"

namespace corvane {

// Creates a group at a position of the group list.
class CCreateGroupInterrupted : public Foundry::CRefCountedThreadSafe<CCreateGroupInterrupted>, public CHubRequest
{
public:
    static constexpr std::uint32_t kNoID = 0xFFFFFFFFu;

    CCreateGroupInterrupted(std::string groupName, std::uint64_t index)
        : m_sGroupName(std::move(groupName)), m_nIndex(index)
    {
    }

    std::string GetGroupName() const { return m_sGroupName; }
    std::uint64_t GetIndex() const { return m_nIndex; }

    void SetGroupID(std::uint32_t id) { m_nResultID = id; }
    std::uint32_t GetGroupID() const { return m_nResultID; }

private:
    const std::string m_sGroupName;
    const std::uint64_t m_nIndex;
    std::uint32_t m_nResultID = kNoID;  // all bits set until created
};

}  // namespace corvane
