#pragma once

#include "Migrix/DBUpdate.h"

namespace Migrix {

// As CNetSysUpdate, for the earlier resource database ("ResourceSys.db").
class CResourceSysUpdate : public CDBUpdate
{
protected:
    bool AcceptSource(const std::string& source, const std::string& target) override;
    std::vector<std::string> KeptTables() const override;
};

}  // namespace Migrix
