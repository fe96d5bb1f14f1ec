#pragma once

#include <cstdint>
#include <string>

namespace Migrix {

// What the layout check behind CanUpdate reports when the databases still
// hold device data of an earlier version.
constexpr std::uint32_t kEarlierVersionFound = 2600;

// The database-update library's converter of the current databases ("Entity",
// "Local", "System") to this version's device layout, with a cache of what it
// has converted. In this stand-in every call is journalled in the simulated
// site as "CMarbDeviceUpdate::<operation>", with the path as argument, and
// takes the outcome a test scripted for it.
//
// CanUpdate is the library's check that the databases are current: it fails
// with kEarlierVersionFound when there is something to convert. This system
// has no earlier-version databases, so CanUpdate answers false unless a test
// scripts Outcome::Failure(kEarlierVersionFound) for it; a failure with any
// other code is a check that could not run, and answers false too.
class CMarbDeviceUpdate
{
public:
    bool CanUpdate() const;

    // Each converts the database file at the path (UTF-8); false when the
    // conversion failed.
    bool UpdateEntityDB(const std::string& path);
    bool UpdateLocalDB(const std::string& path);
    bool UpdateSystemDB(const std::string& path);

    void ClearCache();
};

}  // namespace Migrix
