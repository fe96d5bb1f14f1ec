#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Entity/DatabaseSession/ACSDoorInfo.h"

namespace corvane {

// Table ACSDoor of the entity database: the doors of access-control devices.
class ACSDoorSession
{
public:
    static void Query(std::vector<ACSDoorInfo>& doors, const std::string& deviceGuid);
    static std::int32_t QueryMaxID();
    static void Insert(const ACSDoorInfo& door);
    static void UpdateDeviceInfo(const std::string& name, const std::string& doorGuid);
    static void Remove(const std::string& doorGuid);
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
