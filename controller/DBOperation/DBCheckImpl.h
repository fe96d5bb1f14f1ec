#pragma once

#include <string>

#include <QString>

#include "Dataloom/BaseDBCheckImpl.h"
#include "Dataloom/DBCheckImplHelper.h"
#include "controller/DBOperation/HandOverTake.h"

namespace corvane {

class CBaseDBConn;

// The start-up check, run before the logical layer starts: converts an
// earlier client's system database into a hand-over, takes the hand-over an
// import or that conversion made whole (CHandOverTake), makes sure
// "Entity", "System" and "Local" can be used, then converts an earlier
// resource database into a hand-over for the next start; the first step
// that fails ends the check. A hand-over that is refused or left for the
// next start does not stop it: the client starts as it was. Each current database is opened through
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

    // How the take makes the merged client configuration; without one a
    // handed-over configuration replaces the live one whole.
    void SetProfileMerge(CHandOverTake::ProfileMerge merge);

    bool CheckDBExisted() override;
    QString GetLastErrorMsg() const override;
    // After the check: what the operator is told of a hand-over that was not
    // taken, and whether a client configuration was taken.
    QString GetHandOverMessage() const;
    bool TookProfile() const;
    // Imports the rows of source into target with the database-update library:
    // the tables of source replace those of target, but for the local logs,
    // which the rows of source join.
    bool DBUpdate(QString& message, const std::string& source, const std::string& target) const override;

private:
    // Checks the file, then has its connection open it as it is now (reached
    // through the getter only then: making a connection opens its file).
    bool OpenDatabase(const std::string& name, CBaseDBConn* (*connection)(const std::string& name));
    // Converts an earlier database at source into a hand-over with upgrade.
    bool UpgradeEarlier(const QString& source, bool (*upgrade)(QString&, const QString&, bool));
    bool TakeHandOver();

    QString m_strErrorMsg;
    CHandOverTake::ProfileMerge m_profileMerge;
    QString m_strHandOverMessage;
    bool m_bTookProfile = false;
};

}  // namespace corvane
