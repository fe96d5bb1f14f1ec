// JPEG captures of a device channel: the frame the channel shows now, as its
// pictures are painted everywhere on the site.

#include <QByteArray>

#include <cstring>
#include <optional>
#include <string>

#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/PictureServer.h"

using nvx::details::BeginCall;
using nvx::details::Fail;
using nvx::details::PointerText;

namespace {

// The picture, padded after its end to the scripted size: a device's
// picture of that size.
QByteArray CapturedPicture(simsite::CSite& site, const std::string& device, int channel,
                           const std::optional<std::uint32_t>& size)
{
    QByteArray picture = simsite::SeededPicture(site, {device, channel}, site.Media().NowMs() / 1000);
    if (size && picture.size() >= 0 && *size > static_cast<std::uint32_t>(picture.size()))
        picture.append(static_cast<int>(*size - static_cast<std::uint32_t>(picture.size())), '\0');
    return picture;
}

}  // namespace

bool NVX_CaptureJPEGPicture_NEW(int loginID, int channel, const NVX_JPEGPARA* parameters, char* buffer,
                                std::uint32_t bufferSize, std::uint32_t* returned)
{
    std::optional<std::uint32_t> size;
    if (!BeginCall(__func__,
                   {std::to_string(loginID), std::to_string(channel),
                    parameters ? std::to_string(parameters->wPicSize) + "/" + std::to_string(parameters->wPicQuality)
                               : "null",
                    PointerText(buffer), std::to_string(bufferSize), PointerText(returned)},
                   &size)) {
        return false;
    }
    if (!parameters || !buffer || !returned)
        return Fail(NVX_ERR_PARAMETER);
    simsite::CSite& site = *simsite::CSite::Instance();
    const std::optional<simsite::DeviceInfo> device = site.FindDevice(loginID);
    if (!device)
        return Fail(NVX_ERR_UNKNOWN_LOGIN);
    const QByteArray picture = CapturedPicture(site, device->guid, channel, size);
    if (picture.isEmpty())
        return Fail(NVX_ERR_PARAMETER);
    if (static_cast<std::uint32_t>(picture.size()) > bufferSize)
        return Fail(NVX_ERR_CAPTURE_BUFFER_TOO_SMALL);
    std::memcpy(buffer, picture.constData(), static_cast<std::size_t>(picture.size()));
    *returned = static_cast<std::uint32_t>(picture.size());
    return true;
}
