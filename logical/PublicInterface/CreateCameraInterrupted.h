#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/PublicInterface/HubRequest.h"

namespace corvane {

// Creates a camera node over a plug-in channel at a position of a group.
class CCreateCameraInterrupted : public Foundry::CRefCountedThreadSafe<CCreateCameraInterrupted>, public CHubRequest
{
public:
    static constexpr std::uint32_t kNoID = 0xFFFFFFFFu;

    CCreateCameraInterrupted(std::uint32_t groupID, std::uint32_t channelID, std::string pluginID, std::uint64_t index)
        : m_nGroupID(groupID), m_nChannelID(channelID), m_sPluginID(std::move(pluginID)), m_nIndex(index)
    {
    }

    std::uint32_t GetGroupID() const { return m_nGroupID; }
    std::uint32_t GetChannelID() const { return m_nChannelID; }
    std::string GetPluginID() const { return m_sPluginID; }
    std::uint64_t GetIndex() const { return m_nIndex; }

    void SetCameraID(std::uint32_t id) { m_nResultID = id; }
    std::uint32_t GetCameraID() const { return m_nResultID; }

private:
    const std::uint32_t m_nGroupID;
    const std::uint32_t m_nChannelID;
    const std::string m_sPluginID;
    const std::uint64_t m_nIndex;
    std::uint32_t m_nResultID = kNoID;  // all bits set until created
};

}  // namespace corvane
