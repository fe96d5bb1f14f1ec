// Loading a site file into a site: the sections read in their order, the
// site's description forgotten when the file fails, and which file the
// client's device plug-ins load. The sections' reading is in the SiteFile*.cpp
// files named for them, the parse in SiteFileParse.cpp.
#include "SimulatedSite/SiteFile.h"
#include "SimulatedSite/SiteFileSections.h"

#include "SimulatedSite/AccessCardsFile.h"
#include "SimulatedSite/DeviceArmingFile.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteLog.h"
#include "SimulatedSite/StateStore.h"
#include "libFoundry/Log.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <string>

namespace simsite {
namespace site_file {

namespace {

bool Fill(CSite& site, const Description& description)
{
    for (const CloudAccountInfo& account : description.accounts) {
        if (!site.AddCloudAccount(account))
            return false;
    }
    for (const DeviceInfo& device : description.devices) {
        if (!site.AddDevice(device))
            return false;
    }
    return true;
}

void ForgetDescription(CSite& site)
{
    site.KeepStateIn(std::string());
    site.KeepPicturesIn(std::string());
    site.ClearDevices();
    site.SetAlarmSchedule({});
    site.SetIntelligentAlarmStreams({});
    site.Media().ClearMedia();
    site.Logs().Reset();
    site.Arming().Reset();
    site.ChanCtrlLinks().Reset();
    site.Thermal().Reset();
    site.Config().ForgetSiteFile();
    site.ClearStreamMediaServers();
    site.Cards().Reset();
}

// The stream media servers on the network and whether each accepts the
// client's certificate; an item without address or port is left out.
void ReadStreamMediaServers(CSite& site, const Json::Value& root, const std::string& origin)
{
    CReader reader;
    for (const Json::Value& item : reader.Items(root, "streamMediaServers", "document")) {
        std::string address;
        int port = 0;
        bool accepted = true;
        reader.Read(item, "address", address, "streamMediaServers", true);
        reader.Read(item, "port", port, "streamMediaServers", true);
        reader.Read(item, "certificateAccepted", accepted, "streamMediaServers");
        if (address.empty() || port <= 0 || port > 65535) {
            FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: a stream media server without address or port is left out.",
                              origin.c_str());
            continue;
        }
        site.SetStreamMediaServer(address, std::uint16_t(port), accepted);
    }
    if (!reader.Ok())
        FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: %s", origin.c_str(), reader.Error().c_str());
}

}  // namespace

}  // namespace site_file

bool CSiteFile::Load(CSite& site, const std::string& path, const std::string& dataDirectory)
{
    bool read = false;
    const std::string text = site_file::ReadWhole(path, read);
    if (!read) {
        site_file::ForgetDescription(site);
        FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s cannot be read; the site has no devices.", path.c_str());
        return false;
    }
    return LoadText(site, text, path, dataDirectory);
}

bool CSiteFile::LoadOnce(const std::string& path, const std::string& dataDirectory)
{
    static const bool loaded = Load(*CSite::Instance(), path, dataDirectory);
    return loaded;
}

std::string CSiteFile::ClientSiteFile(const std::string& programDirectory)
{
    if (const char* configured = std::getenv("CORVANE_SITE_FILE"); configured && *configured)
        return configured;
    const std::string shipped = programDirectory + "/DemoSite.json";
    return std::ifstream(shipped).good() ? shipped : std::string();
}

bool CSiteFile::LoadText(CSite& site, const std::string& text, const std::string& origin,
                         const std::string& dataDirectory)
{
    // The sections, each read by the file named for it (SiteFileSections.h).
    using namespace site_file;
    ForgetDescription(site);
    std::string error;
    bool loaded = false;
    // The parser throws on some inputs (nesting too deep); a bad file must
    // never take the program down.
    try {
        const std::unique_ptr<ParsedText> parsed = DigestOrTake(text);
        const Json::Value& root = parsed->root;
        Description& description = parsed->description;
        if (!parsed->wellFormed)
            error = "not well formed: " + parsed->error;
        else if (!parsed->described)
            error = parsed->error;
        else if (ReadPanelLogs(description, DeviceNow(site.Media().NowMs()), origin); !Fill(site, description))
            error = "a device or an account clashes with another (see above)";
        else {
            ReadMedia(site, root, description, origin);
            ReadThermalChannels(site, root, description, origin);
            ReadPTZChannels(site, description, origin);
            ReadLogs(site, description, origin);
            ReadLaneEventLinks(site, description, origin);
            ReadDiskFormats(site, description, origin);
            ReadDeviceArmings(site.Arming(), description.devices, description.deviceItems,
                              description.deviceWheres, origin);
            const std::string keptDirectory = ReadConfig(site, root, description, origin, dataDirectory);
            site.SetAlarmSchedule(ReadAlarmSchedule(site, root, origin));
            site.SetIntelligentAlarmStreams(ReadIntelligentAlarmStreams(site, root, origin));
            ReadStreamMediaServers(site, root, origin);
            ReadAccessCards(site.Cards(), root, description.devices, description.deviceItems,
                            description.deviceWheres, origin);
            // Last, so that what the devices kept lies over their description.
            if (!keptDirectory.empty()) {
                site.KeepStateIn(keptDirectory + CStateStore::kFileName);
                site.KeepPicturesIn(keptDirectory + CKeptPictures::kFolderName);
            }
            loaded = true;
        }
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    if (!loaded) {
        ForgetDescription(site);
        FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s not loaded, the site has no devices: %s", origin.c_str(),
                          error.c_str());
    }
    return loaded;
}

}  // namespace simsite
