#pragma once

#include "Migrix/DBConversion.h"

namespace Migrix {

// The saved views of an earlier system database into a main-view database.
class CDBConversionToMainView : public CDBConversion
{
public:
    bool FromNetSysToMainView(const std::string& earlier, const std::string& target);
};

}  // namespace Migrix
