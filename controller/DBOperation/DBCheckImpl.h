#pragma once

#include <string>

#include <QString>

#include "Dataloom/BaseDBCheckImpl.h"
#include "Dataloom/DBCheckImplHelper.h"

namespace corvane {

class CBaseDBConn;

// The start-up check, run before the logical layer starts: converts an
// earlier client's system database, makes sure "Entity", "System" and
// "Local" can be used, then converts an earlier resource database and at
// last takes the map pictures an import handed over into "map"; the first
// step that fails ends the check. Each current database is opened through
// its connection and must pass SQLite's quick check; a damaged one is kept
// aside by its connection under a dated name, never deleted, and a new,
// empty database takes its place (CSetAsideDatabases tells the operator).
class CDBCheckImpl : public Dataloom::CBaseDBCheckImpl, public Dataloom::CDBCheckImplHelper
{
public:
    CDBCheckImpl();
    ~CDBCheckImpl() override;

    // Starts the quick checks of the current databases on a worker, so that
    // the check later need not run those of files unchanged since.
    static void StartCheckAhead();
    // Waits for that worker and forgets what it found.
    static void DropCheckAhead();

    bool CheckDBExisted() override;
    QString GetLastErrorMsg() const override;
    // Imports the rows of source into target with the database-update library:
    // the tables of source replace those of target, but for the local logs,
    // which the rows of source join.
    bool DBUpdate(QString& message, const std::string& source, const std::string& target) const override;

private:
    // Checks the file, then has its connection open it as it is now (reached
    // through the getter only then: making a connection opens its file).
    bool OpenDatabase(const std::string& name, CBaseDBConn* (*connection)(const std::string& name));

    QString m_strErrorMsg;
};

}  // namespace corvane
