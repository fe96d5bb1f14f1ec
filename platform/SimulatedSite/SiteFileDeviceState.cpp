// What the site file's devices keep besides their description, read once
// they stand in the site: the lane-event linkage of channel controllers, the
// recorders' disk formats and the configuration records and faults.
#include "SimulatedSite/SiteFileSections.h"

#include "SimulatedSite/DeviceConfigFile.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteLog.h"
#include "libFoundry/Log.h"

#include <string>
#include <utility>
#include <vector>

namespace simsite {
namespace site_file {

// A device's "laneEventLinks": [ { "event", "master", "slave" } ], "event"
// required, the alarm-output texts empty when left out: the lane-event
// linkage of its channel controller. A wrong entry leaves the whole linkage
// out, so the device never answers with part of it.
void ReadLaneEventLinks(CSite& site, const Description& description, const std::string& origin)
{
    for (std::size_t i = 0; i < description.devices.size(); ++i) {
        const Json::Value& item = description.deviceItems[i];
        const std::string& where = description.deviceWheres[i];
        if (!item.isMember("laneEventLinks"))
            continue;
        CReader reader;
        std::vector<LaneEventLink> links;
        for (const Json::Value& entry : reader.Items(item, "laneEventLinks", where)) {
            LaneEventLink link;
            reader.Read(entry, "event", link.eventType, where + " laneEventLinks", true);
            reader.Read(entry, "master", link.masterAlarmOut, where + " laneEventLinks");
            reader.Read(entry, "slave", link.slaveAlarmOut, where + " laneEventLinks");
            links.push_back(std::move(link));
        }
        if (description.devices[i].guid.empty())
            reader.Fail(where, "a channel controller's linkage needs a \"guid\"");
        if (!reader.Ok()) {
            FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: %s; the lane-event linkage is left out.", origin.c_str(),
                              reader.Error().c_str());
            continue;
        }
        site.ChanCtrlLinks().SetLinks(description.devices[i].guid, std::move(links));
    }
}

// A recorder's "diskFormats": [ { "disk", "steps": [ { "position", "status" } ],
// "refuse" } ]: what a format of the disk reports, or the error that refuses
// it. A wrong entry is logged and left out.
void ReadDiskFormats(CSite& site, const Description& description, const std::string& origin)
{
    for (std::size_t i = 0; i < description.devices.size(); ++i) {
        CReader reader;
        const std::string& guid = description.devices[i].guid;
        const std::string where = description.deviceWheres[i] + " diskFormats";
        for (const Json::Value& item : reader.Items(description.deviceItems[i], "diskFormats", where)) {
            int disk = -1;
            std::uint32_t refusal = 0;
            reader.Read(item, "disk", disk, where, true);
            reader.Read(item, "refuse", refusal, where);
            std::vector<FormatStep> steps;
            for (const Json::Value& step : reader.Items(item, "steps", where)) {
                FormatStep read;
                reader.Read(step, "position", read.position, where, true);
                reader.Read(step, "status", read.status, where, true);
                steps.push_back(read);
            }
            if (!reader.Ok() || guid.empty())
                break;
            site.DiskFormats().SetSteps(guid, disk, std::move(steps));
            if (refusal != 0)
                site.DiskFormats().SetRefusal(guid, disk, refusal);
        }
        if (!reader.Ok() || (guid.empty() && description.deviceItems[i].isMember("diskFormats"))) {
            FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: %s; the recorder's formats finish at once.", origin.c_str(),
                              reader.Ok() ? (where + ": the device has no \"guid\"").c_str() : reader.Error().c_str());
        }
    }
}

// The devices' configuration records and faults, then the store that keeps
// what they are given; the directory the site keeps its stores in.
std::string ReadConfig(CSite& site, const Json::Value& root, const Description& description,
                       const std::string& origin, const std::string& dataDirectory)
{
    const CDeviceConfigFile file(origin);
    for (std::size_t i = 0; i < description.devices.size(); ++i)
        file.ReadDevice(description.deviceItems[i], description.devices[i].guid, site.Config(),
                        description.deviceWheres[i]);
    const std::string directory = file.KeptDirectory(root, dataDirectory);
    if (!directory.empty())
        site.Config().AttachStore(directory + CDeviceConfigFile::kStoreName);
    return directory;
}

}  // namespace site_file
}  // namespace simsite
