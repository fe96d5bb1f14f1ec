#include "DevicePlugins/SiteOrganizationManager.h"

#include <optional>
#include <utility>
#include <vector>

#include "SimulatedSite/Site.h"

namespace DevicePlugins {

namespace {

// A copy of the station's entries, read without the site afterwards.
class COrganizationNode final : public corvane::IOrganizationNode
{
public:
    explicit COrganizationNode(std::vector<simsite::ElementInfo> entries) : m_entries(std::move(entries)) {}

    bool GetEntry(std::int32_t entryNo, corvane::OrganizationEntry& entry) const override
    {
        for (const simsite::ElementInfo& known : m_entries) {
            if (known.number == entryNo) {
                entry = {known.number, known.name};
                return true;
            }
        }
        return false;
    }

private:
    const std::vector<simsite::ElementInfo> m_entries;
};

std::optional<simsite::DeviceInfo> Station(const simsite::CSite& site, std::int64_t deviceID)
{
    if (deviceID < 0 || deviceID > INT32_MAX)
        return std::nullopt;
    std::optional<simsite::DeviceInfo> device = site.FindDeviceByID(simsite::DeviceFamily::Marb, int(deviceID));
    if (!device || device->organization.empty())
        return std::nullopt;
    return device;
}

}  // namespace

bool CSiteOrganizationManager::GetOrganizationByDevice(corvane::OrganizationRecord& record, std::uint32_t deviceID,
                                                       std::int32_t /*kind*/) const
{
    if (!Station(m_site, deviceID))
        return false;
    record.NodeID = static_cast<std::int32_t>(deviceID);
    return true;
}

std::shared_ptr<const corvane::IOrganizationNode> CSiteOrganizationManager::GetNode(std::int32_t nodeID) const
{
    const std::optional<simsite::DeviceInfo> station = Station(m_site, nodeID);
    if (!station)
        return nullptr;
    return std::make_shared<COrganizationNode>(station->organization);
}

}  // namespace DevicePlugins
