#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Entity/DatabaseSession/ACSCardReaderInfo.h"

namespace corvane {

// Table ACSCardReader of the entity database: the card readers of access-control devices.
class ACSCardReaderSession
{
public:
    static void Query(std::vector<ACSCardReaderInfo>& cardReaders, const std::string& deviceGuid);
    static std::int32_t QueryMaxID();
    static void Insert(const ACSCardReaderInfo& cardReader);
    static void UpdateDeviceInfo(const std::string& name, const std::string& cardReaderGuid);
    static void Remove(const std::string& cardReaderGuid);
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
