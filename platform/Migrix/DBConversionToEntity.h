#pragma once

#include "Migrix/DBConversion.h"

namespace Migrix {

// The groups and cameras of an earlier system database into an entity database.
class CDBConversionToEntity : public CDBConversion
{
public:
    bool FromNetSysToEntity(const std::string& earlier, const std::string& target);
};

}  // namespace Migrix
