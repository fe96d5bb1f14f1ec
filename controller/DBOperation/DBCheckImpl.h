#pragma once

#include <string>
#include <vector>

#include "Dataloom/BaseDBCheckImpl.h"

namespace corvane {

// The start-up check of the entity, system and local databases, run before
// the logical layer starts. Each database is opened through its connection
// and must then pass SQLite's quick check. No database file is ever deleted:
// - a file that is not a database any more is moved aside by its connection
//   and created anew; the operator is told where the old one was kept;
// - a file that opens but is damaged inside is left untouched for repair and
//   reported unusable, so that nothing is written into it.
class CDBCheckImpl : public Dataloom::CBaseDBCheckImpl
{
public:
    std::vector<std::string> GetDBNames() const override;
    int CheckDB(const std::string& name, QString& message) override;
};

}  // namespace corvane
