#pragma once

#include "Migrix/DBConversion.h"

namespace Migrix {

// The operation, alarm and system logs of an earlier system database into a local database, the user names encrypted.
class CDBConversionToLocal : public CDBConversion
{
public:
    bool FromNetSysToLocal(const std::string& earlier, const std::string& target);
};

}  // namespace Migrix
