#pragma once

#include "Migrix/DBConversion.h"

namespace Migrix {

// The encoders of an earlier system database, with their camera channels, into an encoding-device database.
class CDBConversionToEncodeDevice : public CDBConversion
{
public:
    bool FromNetSysToEncodeDevice(const std::string& earlier, const std::string& target);
};

}  // namespace Migrix
