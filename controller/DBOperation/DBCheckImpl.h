#pragma once

#include <string>
#include <vector>

#include "Dataloom/BaseDBCheckImpl.h"

namespace corvane {

// The start-up check of the entity, system and local databases, run before
// the logical layer starts. Each database is opened through its connection
// and must then pass SQLite's quick check. A file that is not a database any
// more, or one that opens but is damaged inside, is kept aside by its
// connection under a dated name, never deleted, and a new, empty database
// takes its place; CSetAsideDatabases lists it for the operator, so the
// check itself has nothing more to tell. A database that cannot be opened
// even then is unusable.
class CDBCheckImpl : public Dataloom::CBaseDBCheckImpl
{
public:
    std::vector<std::string> GetDBNames() const override;
    int CheckDB(const std::string& name, QString& message) override;
};

}  // namespace corvane
