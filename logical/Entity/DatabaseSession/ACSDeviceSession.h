#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Entity/DatabaseSession/ACSDeviceInfo.h"

namespace corvane {

// Table ACSDevice of the entity database, for the access-control plug-ins.
class ACSDeviceSession
{
public:
    static void Query(std::vector<ACSDeviceInfo>& devices);
    static std::int32_t QueryMaxID();
    static void Insert(const ACSDeviceInfo& device);
    static void UpdateDeviceInfo(const std::string& name, const std::string& serialNo, const std::string& deviceGuid);
    static void UpdateDeviceInfo(const std::string& name, const std::string& serialNo, unsigned int id);
    static void UpdateAddress(const std::string& address, unsigned int port, const std::string& deviceGuid);
    static void UpdateAddress(const std::string& address, unsigned int port, unsigned int id);
    static void UpdateLoginInfo(const std::string& userName, const std::string& password,
                                const std::string& deviceGuid);
    static void UpdateLoginInfo(const std::string& userName, const std::string& password, unsigned int id);
    static void Remove(const std::string& deviceGuid);
    static void Remove(unsigned int id);
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
