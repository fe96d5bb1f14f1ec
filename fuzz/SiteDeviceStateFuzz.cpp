// The devices' state file ("SiteDeviceState.json" in the data directory), as
// a start finds it: the input is the file. A site with a dome (a fish-eye
// camera too), an access-control host and its cards takes it, and the client
// reads back what the dome, the host and the cards kept. Nothing read back
// may lie outside what the devices' records hold; a preset name the client
// then writes comes back at the next start with the rest as it was.

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Livecore/PTZCtrlStream.h"
#include "SimulatedSite/AccessControlHosts.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/StateStore.h"
#include "tests/platform/Rewindcore/SiteCamera.h"

namespace {

using corvane_fuzz::Fail;

// The recorder and dome channel of the demo site, which the seeds name.
constexpr char kRecorder[] = "4f6b1c2a-8d3e-4a51-9c07-1e2f3a4b5c01";
constexpr int kDome = 8;
constexpr char kDomeGUID[] = "FUZZ-DOME-1";
constexpr int kPresetRecords = 300;

simsite::DeviceInfo Host()
{
    simsite::DeviceInfo host;
    host.guid = "FUZZ-ACS-1";
    host.accessLinkage.capacity = 8;
    host.accessLinkage.linkages = {{{"id", "1"}, {"cardNo", "described"}}};
    return host;
}

simsite::CSite& SiteOverTheFile(const std::string& path)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    site.Reset();
    simsite::DeviceInfo recorder;
    recorder.guid = kRecorder;
    recorder.channels = {{kDomeGUID, kDome, "Dome"}};
    if (!site.AddDevice(recorder))
        Fail(QStringLiteral("the site took no recorder"));
    simsite::PTZChannelInfo dome;
    dome.channel = {kRecorder, kDome};
    dome.fishEye = true;
    dome.presets[1] = {10, -5, 2};
    site.PTZ().SetChannel(dome);
    site.KeepStateIn(path);
    return site;
}

rewindcore_site::CSiteCamera& DomeCamera()
{
    static rewindcore_site::CSiteCamera camera([] {
        corvane::CameraStruct record;
        record.CameraID = 1;
        record.ChannelGUID = kDomeGUID;
        return record;
    }());
    return camera;
}

bool Sound(const simsite::PTZPosition& position)
{
    return std::isfinite(position.pan) && position.pan >= 0 && position.pan <= 360 && position.tilt >= -90 &&
           position.tilt <= 0 && position.zoom >= 1 && position.zoom <= 32;
}

// What the dome holds lies within its records.
void CheckDome(const simsite::PTZChannelInfo& dome)
{
    for (const auto& [number, position] : dome.presets) {
        if (number < 1 || number > dome.presetLimit || !Sound(position))
            Fail(QStringLiteral("preset %1 lies outside the dome's records").arg(number));
    }
    for (const auto& [number, name] : dome.presetNames) {
        if (number < 1 || number > dome.presetLimit || name.size() > simsite::kPresetNameBytes ||
            name.find('\0') != std::string::npos)
            Fail(QStringLiteral("the name of preset %1 does not fit its record").arg(number));
    }
    for (const int pattern : dome.patterns) {
        if (pattern < 1 || pattern > simsite::kPatternLimit)
            Fail(QStringLiteral("pattern %1 lies outside the dome's numbers").arg(pattern));
    }
    for (const auto& [route, points] : dome.routes) {
        for (const simsite::PTZPatrolPoint& point : points) {
            if (point.preset < 0 || point.preset > simsite::kPatrolPresetLimit || point.dwell < 0 ||
                point.dwell > 65535 || point.speed < 0 || point.speed > simsite::kPatrolSpeedLimit)
                Fail(QStringLiteral("a point of route %1 does not fit the patrol record").arg(route));
        }
    }
    for (const simsite::FishEyePreset& preset : dome.fishEyePresets) {
        if (preset.index < 0 || preset.index > simsite::kFishEyePresetLimit)
            Fail(QStringLiteral("fish-eye preset %1 lies outside the library's").arg(preset.index));
    }
    for (const auto& [route, points] : dome.fishEyeRoutes) {
        if (route < 0 || route >= simsite::kFishEyeRoutes || points.size() > std::size_t(simsite::kPatrolPointSlots))
            Fail(QStringLiteral("fish-eye route %1 lies outside the library's").arg(route));
        for (const simsite::FishEyeRoutePoint& point : points) {
            if (point.dwell < 0 || point.dwell > 255 || point.speed < 0 || point.speed > 255)
                Fail(QStringLiteral("a point of fish-eye route %1 does not fit its bytes").arg(route));
        }
    }
}

// The names of the presets as the panel reads them; the routes and fish-eye
// presets and routes are read as it reads them too.
std::vector<std::string> ReadAsTheClient(Livecore::CPTZCtrlStream& stream, Livecore::CFishEyePTZCtrlStream& fishEye)
{
    std::vector<tagNVX_PRESET_NAME> records(kPresetRecords);
    if (!stream.GetPresetName(records.data(), kPresetRecords))
        Fail(QStringLiteral("the dome answers no preset names"));
    for (long route = 1; route <= 16; ++route) {
        NVX_CRUISEPOINT_V50 points{};
        stream.GetCruise(points, route, 1);
    }
    std::vector<Livecore::FishEyePresetInfo> presets;
    std::vector<Livecore::FishEyeCruisePathInfo> paths;
    fishEye.GetAllPresets(presets);
    fishEye.GetAllCruisePaths(paths);
    std::vector<std::string> names;
    for (const tagNVX_PRESET_NAME& record : records)
        names.emplace_back(record.byName, strnlen(record.byName, sizeof(record.byName)));
    return names;
}

void CheckHostAndCards(simsite::CSite& site)
{
    for (const auto& [linkNo, linkage] : site.AccessHosts().Linkages().Stored(Host())) {
        if (linkNo < 1 || linkNo > Host().accessLinkage.capacity)
            Fail(QStringLiteral("linkage %1 lies outside the host").arg(linkNo));
    }
    for (const simsite::AccessCard& card : site.Cards().GetCards()) {
        if (card.id.empty())
            Fail(QStringLiteral("a card without its identifier"));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path =
        corvane_fuzz::PutInput(QString::fromLatin1(simsite::CStateStore::kFileName), data, size).toStdString();
    simsite::CSite& site = SiteOverTheFile(path);
    Livecore::CPTZCtrlStream stream;
    Livecore::CFishEyePTZCtrlStream fishEye;
    stream.SetStream(&DomeCamera());
    fishEye.SetStream(&DomeCamera());
    CheckDome(*site.PTZ().Find({kRecorder, kDome}));
    CheckHostAndCards(site);
    std::vector<std::string> names = ReadAsTheClient(stream, fishEye);

    tagNVX_PRESET_NAME record{};
    record.dwSize = sizeof record;
    record.wPresetNum = 1;
    std::memcpy(record.byName, "Fuzz", 4);
    // Without a store (one that could not be set aside) nothing is kept to come back.
    if (!site.KeptState() || !stream.SetPresetName(&record, 1))
        return 0;
    names[0] = "Fuzz";
    const simsite::PTZChannelInfo written = *site.PTZ().Find({kRecorder, kDome});
    SiteOverTheFile(path);
    const simsite::PTZChannelInfo again = *site.PTZ().Find({kRecorder, kDome});
    if (ReadAsTheClient(stream, fishEye) != names)
        Fail(QStringLiteral("the preset names do not come back as the client left them"));
    if (again.presets.size() != written.presets.size() || again.patterns != written.patterns ||
        again.fishEyePresets.size() != written.fishEyePresets.size() ||
        again.fishEyeRoutes.size() != written.fishEyeRoutes.size())
        Fail(QStringLiteral("what the dome kept does not come back as it was"));
    return 0;
}
