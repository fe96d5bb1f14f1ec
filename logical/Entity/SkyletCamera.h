#pragma once

#include <cstdint>
#include <string>

#include "logical/Entity/Camera.h"
#include "logical/Entity/SkyletCameraStruct.h"
#include "logical/PublicInterface/IAbstractSkyletChannel.h"

namespace corvane {

// A camera of a channel of the maker's cloud service (device category 100),
// stored as a Camera row of kind 2. Its element also answers for the cloud
// account and device; those answers have fixed defaults without an element.
class CSkyletCamera : public CCamera
{
public:
    // A cloud camera of a live cloud channel (non-null), which it owns from
    // now on.
    CSkyletCamera(std::uint32_t id, const std::string& name, IHostGroup* hostGroup, IAbstractSkyletChannel* element,
                  std::uint64_t sequence);
    // A cloud camera of a stored row, without element; cloud channels are
    // named by their ID, so it has no channel GUID, and its preview mode is 0.
    CSkyletCamera(std::uint32_t id, const std::string& name, IHostGroup* hostGroup, std::uint32_t channelID,
                  const std::string& pluginID, Stream::StreamType streamType, Stream::StreamType playbackStreamType,
                  Stream::ProtocolType protocolType, Stream::RotateType rotateType, std::uint32_t smsID,
                  std::uint32_t transcoderStreamIDInfoID, std::uint64_t sequence, Stream::SkyletVideoClarity videoLevel,
                  std::uint32_t doorID, Stream::StreamProtocolType streamProtocolType, std::uint32_t streamTypeDisplay);
    ~CSkyletCamera() override;

    // Only a cloud channel can be attached.
    bool AttachChannel(IAbstractChannel* element) override;

    // -1, empty, empty, -1 and false without element.
    std::int32_t GetSkyletAccountID() const;
    std::string GetAccountName() const;
    std::string GetDeviceInfo() const;
    std::int64_t GetOpenSkyletUserID() const;
    bool IsEncrypt() const;
    // False without element.
    virtual bool IsStreamKeyCorrect(const std::string& key) const;

    SkyletCameraStruct ToSkyletStruct() const;

private:
    // ask(cloud element) under the camera's read lock, or noElement.
    template <class Result, class Question>
    Result AskSkylet(Question&& ask, Result noElement) const;
};

}  // namespace corvane
