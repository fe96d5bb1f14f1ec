#pragma once

#include <cstdint>
#include <memory>

#include "logical/PublicInterface/IOrganizationManager.h"

namespace simsite {
class CSite;
}

namespace DevicePlugins {

// The organisation tree of the site's video-intercom stations: a station
// with "organization" entries belongs to the node of its own device ID,
// which holds those entries by number. Any kind of member is looked up alike.
class CSiteOrganizationManager final : public corvane::IOrganizationManager
{
public:
    explicit CSiteOrganizationManager(simsite::CSite& site) : m_site(site) {}

    bool GetOrganizationByDevice(corvane::OrganizationRecord& record, std::uint32_t deviceID,
                                 std::int32_t kind) const override;
    std::shared_ptr<const corvane::IOrganizationNode> GetNode(std::int32_t nodeID) const override;

private:
    simsite::CSite& m_site;
};

}  // namespace DevicePlugins
