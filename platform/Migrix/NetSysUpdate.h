#pragma once

#include "Migrix/DBUpdate.h"

namespace Migrix {

// Imports an earlier system database ("NetSys.db") into a copy of the
// system benchmark. The source must be an earlier system database whose
// version is not newer than the target's; the target keeps its own version
// record, so the result reads as the benchmark's version.
class CNetSysUpdate : public CDBUpdate
{
protected:
    bool AcceptSource(const std::string& source, const std::string& target) override;
    std::vector<std::string> KeptTables() const override;
};

}  // namespace Migrix
