#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/PublicInterface/HubRequest.h"
#include "logical/PublicInterface/StreamTypes.h"

namespace corvane {

// Changes a camera's name, stream types, protocol and stream media server.
// The playback stream type is changed only when the asker gives one: a
// request that does not name it must not reset what the operator chose.
class CModifyCameraInterrupted : public Foundry::CRefCountedThreadSafe<CModifyCameraInterrupted>, public CHubRequest
{
public:
    CModifyCameraInterrupted(std::uint32_t groupID, std::uint32_t cameraID, std::string cameraName,
                             Stream::StreamType streamType, Stream::ProtocolType protocolType, std::uint32_t smsID,
                             std::optional<Stream::StreamType> playbackStreamType = std::nullopt)
        : m_nGroupID(groupID), m_nCameraID(cameraID), m_sCameraName(std::move(cameraName)), m_eStreamType(streamType),
          m_oPlaybackStreamType(playbackStreamType), m_eProtocolType(protocolType), m_nSMSID(smsID)
    {
    }

    std::uint32_t GetGroupID() const { return m_nGroupID; }
    std::uint32_t GetCameraID() const { return m_nCameraID; }
    std::string GetCameraName() const { return m_sCameraName; }
    Stream::StreamType GetStreamType() const { return m_eStreamType; }
    // Empty when the camera's playback stream type is to stay as it is.
    std::optional<Stream::StreamType> GetPlaybackStreamType() const { return m_oPlaybackStreamType; }
    Stream::ProtocolType GetProtocolType() const { return m_eProtocolType; }
    std::uint32_t GetSMSID() const { return m_nSMSID; }

    void SetModifyRst(bool done) { m_bResult = done; }
    bool GetModifyRst() const { return m_bResult; }

private:
    const std::uint32_t m_nGroupID;
    const std::uint32_t m_nCameraID;
    const std::string m_sCameraName;
    const Stream::StreamType m_eStreamType;
    const std::optional<Stream::StreamType> m_oPlaybackStreamType;
    const Stream::ProtocolType m_eProtocolType;
    const std::uint32_t m_nSMSID;
    bool m_bResult = false;
};

}  // namespace corvane
