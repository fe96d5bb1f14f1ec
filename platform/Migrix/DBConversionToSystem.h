#pragma once

#include "Migrix/DBConversion.h"

namespace Migrix {

// The user accounts of an earlier system database into a system database; the names are stored encrypted, as the
// current layout keeps them.
class CDBConversionToSystem : public CDBConversion
{
public:
    bool FromNetSysToSystem(const std::string& earlier, const std::string& target);
};

}  // namespace Migrix
