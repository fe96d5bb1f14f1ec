#include "logical/Entity/SkyletCamera.h"

namespace corvane {

CSkyletCamera::CSkyletCamera(std::uint32_t id, const std::string& name, IHostGroup* hostGroup,
                             IAbstractSkyletChannel* element, std::uint64_t sequence)
    : CCamera(id, name, hostGroup, static_cast<IAbstractChannel*>(element), sequence)
{
}

CSkyletCamera::CSkyletCamera(std::uint32_t id, const std::string& name, IHostGroup* hostGroup, std::uint32_t channelID,
                             const std::string& pluginID, Stream::StreamType streamType,
                             Stream::StreamType playbackStreamType, Stream::ProtocolType protocolType,
                             Stream::RotateType rotateType, std::uint32_t smsID, std::uint32_t transcoderStreamIDInfoID,
                             std::uint64_t sequence, Stream::SkyletVideoClarity videoLevel, std::uint32_t doorID,
                             Stream::StreamProtocolType streamProtocolType, std::uint32_t streamTypeDisplay)
    : CCamera(id, name, hostGroup, channelID, pluginID, streamType, playbackStreamType, protocolType,
              Stream::PreviewMode(0), rotateType, smsID, transcoderStreamIDInfoID, sequence, std::string(), videoLevel,
              doorID, streamProtocolType, streamTypeDisplay)
{
}

CSkyletCamera::~CSkyletCamera() = default;

bool CSkyletCamera::AttachChannel(IAbstractChannel* element)
{
    if (!dynamic_cast<IAbstractSkyletChannel*>(element))
        return false;
    return CCamera::AttachChannel(element);
}

template <class Result, class Question>
Result CSkyletCamera::AskSkylet(Question&& ask, Result noElement) const
{
    return AskElement(
        [&](const IAbstractChannel& element) {
            const auto* skylet = dynamic_cast<const IAbstractSkyletChannel*>(&element);
            return skylet ? ask(*skylet) : noElement;
        },
        noElement);
}

std::int32_t CSkyletCamera::GetSkyletAccountID() const
{
    return AskSkylet([](const IAbstractSkyletChannel& e) { return e.GetSkyletAccountID(); }, std::int32_t(-1));
}

std::string CSkyletCamera::GetAccountName() const
{
    return AskSkylet([](const IAbstractSkyletChannel& e) { return e.GetAccountName(); }, std::string());
}

std::string CSkyletCamera::GetDeviceInfo() const
{
    return AskSkylet([](const IAbstractSkyletChannel& e) { return e.GetDeviceInfo(); }, std::string());
}

std::int64_t CSkyletCamera::GetOpenSkyletUserID() const
{
    return AskSkylet([](const IAbstractSkyletChannel& e) { return e.GetOpenSkyletUserID(); }, std::int64_t(-1));
}

bool CSkyletCamera::IsEncrypt() const
{
    return AskSkylet([](const IAbstractSkyletChannel& e) { return e.IsEncrypt(); }, false);
}

bool CSkyletCamera::IsStreamKeyCorrect(const std::string& key) const
{
    return AskSkylet([&key](const IAbstractSkyletChannel& e) { return e.IsStreamKeyCorrect(key); }, false);
}

SkyletCameraStruct CSkyletCamera::ToSkyletStruct() const
{
    SkyletCameraStruct record;
    static_cast<CameraStruct&>(record) = ToStruct();
    record.SkyletAccountID = GetSkyletAccountID();
    record.AccountName = GetAccountName();
    record.DeviceInfo = GetDeviceInfo();
    record.Encrypted = IsEncrypt();
    return record;
}

}  // namespace corvane
