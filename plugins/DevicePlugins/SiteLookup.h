#pragma once

#include "SimulatedSite/SiteRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace simsite {
class CSite;
}

namespace DevicePlugins {

// The site's device or element of that family with the client's numeric ID.
// The site's IDs are ints, so a larger ID names none.
std::optional<simsite::DeviceInfo> FindDeviceByID(const simsite::CSite& site, simsite::DeviceFamily family,
                                                  unsigned int id);
std::optional<simsite::ElementView> FindElementByID(const simsite::CSite& site, simsite::DeviceFamily family,
                                                    simsite::ElementKind kind, unsigned int id);
std::optional<simsite::CloudAccountInfo> FindCloudAccount(const simsite::CSite& site, unsigned int id);

// The device's element of that kind with this number; none without a device.
std::optional<simsite::ElementView> FindByNumber(const std::optional<simsite::DeviceInfo>& device,
                                                 simsite::ElementKind kind, unsigned int number);

// Fills record with build's record of the element with that number; false,
// record untouched, when there is no such element.
template <class Record, class Build>
bool FillByNumber(const std::optional<simsite::DeviceInfo>& device, simsite::ElementKind kind, unsigned int number,
                  Record& record, Build build)
{
    const std::optional<simsite::ElementView> view = FindByNumber(device, kind, number);
    if (!view)
        return false;
    record = build(*view);
    return true;
}

// Appends build's record of every element of that kind of the device.
template <class Record, class Build>
void AppendRecords(simsite::DeviceInfo device, simsite::ElementKind kind, std::vector<Record>& records, Build build)
{
    // One view of the device, its element swapped in turn: the device is not
    // copied once per element.
    const std::vector<simsite::ElementInfo> elements = std::move(device.Elements(kind));
    simsite::ElementView view = simsite::ViewOf(std::move(device), kind, {});
    records.reserve(records.size() + elements.size());
    for (const simsite::ElementInfo& element : elements) {
        view.element = element;
        records.push_back(build(view));
    }
}

}  // namespace DevicePlugins
