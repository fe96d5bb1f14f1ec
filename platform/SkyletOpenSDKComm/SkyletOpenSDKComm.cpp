#include "SkyletOpenSDKComm/SkyletOpenSDKComm.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "SimulatedSite/Site.h"

namespace SkyletOpenSDKComm {

bool NetSkyletLoadLib(const char* directory)
{
    return simsite::CSite::Instance()->Call(__func__, {directory ? directory : "null"}).succeed;
}

bool NetSkyletUnloadLib()
{
    return simsite::CSite::Instance()->Call(__func__, {}).succeed;
}

namespace {

std::string Text(const char* text)
{
    return text ? text : "null";
}

unsigned char* NewBuffer(const std::vector<std::uint8_t>& bytes)
{
    auto* buffer = new unsigned char[std::max<std::size_t>(bytes.size(), 1)];
    std::memcpy(buffer, bytes.data(), bytes.size());
    return buffer;
}

}  // namespace

// The site's storage keeps the cloud's pictures too, by URL; a device whose
// stream is encrypted yields its pictures only to its own stream key.
int NetSkyletDownloadPicture(const char* url, const char* serialNo, const char* key, unsigned char** buffer,
                             unsigned int* length)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    // The key is a secret: the journal only shows whether one was given.
    const simsite::Outcome outcome = site.Call(__func__, {Text(url), Text(serialNo), key && *key ? "hidden" : ""});
    if (!outcome.succeed)
        return static_cast<int>(outcome.errorCode);
    if (!url || !serialNo || !key || !buffer || !length)
        return kErrorNoPicture;
    const std::vector<simsite::DeviceInfo> devices = site.GetDevices(simsite::DeviceFamily::Cloud);
    const auto device = std::find_if(devices.begin(), devices.end(),
                                     [serialNo](const simsite::DeviceInfo& d) { return d.serialNo == serialNo; });
    if (device == devices.end())
        return kErrorUnknownDevice;
    const std::optional<std::vector<std::uint8_t>> picture = site.FindPicture(url);
    if (!picture)
        return kErrorNoPicture;
    if (device->encrypted && device->streamKey != key) {
        const std::string refusal = std::string(kErrorTextPrefix) + " the picture cannot be decrypted.";
        *buffer = NewBuffer(std::vector<std::uint8_t>(refusal.begin(), refusal.end()));
        *length = static_cast<unsigned int>(refusal.size());
        return 0;
    }
    *buffer = NewBuffer(*picture);
    *length = static_cast<unsigned int>(picture->size());
    return 0;
}

void NetSkyletFreeBuffer(void* buffer)
{
    delete[] static_cast<unsigned char*>(buffer);
}

}  // namespace SkyletOpenSDKComm
