#pragma once

#include "Migrix/DBConversion.h"

namespace Migrix {

// The maps of an earlier system database into an e-map database.
class CDBConversionToEmap : public CDBConversion
{
public:
    bool FromNetSysToEmap(const std::string& earlier, const std::string& target);
};

}  // namespace Migrix
