#include "Rewindcore/CameraSource.h"

#include "Livecore/CameraChannel.h"
#include "Rewindcore/Rewindcore.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/ICamera.h"

namespace Rewindcore {

CameraSource SourceOf(const corvane::ICamera& camera, bool subStream)
{
    CameraSource source;
    source.record = camera.ToStruct();
    source.strChannelGUID = Livecore::SiteChannelGUID(camera);
    source.iChannelNo = camera.GetChannelNo();
    source.bSubStream = subStream;
    source.bCloud = camera.GetDeviceCategoty() == corvane::Device::CloudDevice;
    return source;
}

std::int32_t CheckChannel(const CameraSource& source)
{
    const std::optional<simsite::ElementView> view = simsite::CSite::Instance()->FindElement(source.strChannelGUID);
    if (!view || view->kind != simsite::ElementKind::Channel)
        return kErrorUnknownChannel;
    return view->element.online && view->device.IsReached() ? 0 : kErrorChannelOffline;
}

bool IsStreamKeyWrong(const CameraSource& source)
{
    const std::optional<simsite::ElementView> view = simsite::CSite::Instance()->FindElement(source.strChannelGUID);
    return view && view->device.encrypted && view->device.streamKey != source.record.StreamKey;
}

simsite::ChannelMedia MediaOf(const CameraSource& source)
{
    return simsite::CSite::Instance()->Media().GetChannelMedia(source.strChannelGUID);
}

const simsite::StreamFormat& StreamOf(const simsite::ChannelMedia& media, const CameraSource& source)
{
    return media.Stream(source.bSubStream ? simsite::kSubStream : simsite::kMainStream);
}

}  // namespace Rewindcore
