#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace corvane {

// The organisation a device belongs to: the node that holds its entries.
struct OrganizationRecord
{
    std::int32_t NodeID = -1;
};

// One entry of an organisation node, such as a flat of a building.
struct OrganizationEntry
{
    std::int32_t EntryNo = -1;
    std::string Name;
};

class IOrganizationNode
{
public:
    virtual ~IOrganizationNode() = default;
    // False when the node has no entry of that number.
    virtual bool GetEntry(std::int32_t entryNo, OrganizationEntry& entry) const = 0;
};

// The organisation tree the data controller keeps for video-intercom
// stations, registered with it by the library that keeps the tree.
class IOrganizationManager
{
public:
    virtual ~IOrganizationManager() = default;
    // The organisation of the device with that numeric ID, as the given kind
    // of member; false when it belongs to none.
    virtual bool GetOrganizationByDevice(OrganizationRecord& record, std::uint32_t deviceID,
                                         std::int32_t kind) const = 0;
    // Null when there is no node of that ID.
    virtual std::shared_ptr<const IOrganizationNode> GetNode(std::int32_t nodeID) const = 0;
};

}  // namespace corvane
