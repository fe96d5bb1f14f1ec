#pragma once

#include <QString>
#include <QStringList>

namespace corvane {

// Upgrades the databases of the earlier client ("NetSys.db",
// "ResourceSys.db") into databases of this client in the
// gathering of a hand-over (Dataloom::HandOver), which the caller begins and
// commits, each built from its benchmark, an empty
// template shipped in "maintain/" of the program directory, and filled by
// the database-update library. A target holds only the tables the earlier
// database carries (and those that name their rows), so that taking it into
// use leaves this client's other tables as they are.
//
// Nothing is lost on the way: the earlier file is never changed, and the
// start moves it aside (MoveSourceAside) only once the targets are handed
// over, so that a start ended before that converts it again.
// Targets are built under temporary names and take their names together at
// the end; a failed upgrade deletes what it built and leaves the targets of
// an earlier upgrade as they were. Every copy goes through a temporary file
// and a rename.
//
// All operations are static, run on the caller's thread and take no lock:
// two upgrades must never run at once. Each returns true on success; error
// receives the translated text of the last failure and is left alone when
// nothing fails. Paths are absolute.
class CDBUpdateEarlierVersion
{
public:
    // Start-up (full set) and import (flag clear) of an earlier system
    // database: a missing source is nothing to do. With full, the targets
    // are the current databases and the device, e-map and view databases,
    // and "Local" is converted; without it, the targets are the current
    // databases and every plug-in database.
    static bool CheckAndUpdateNetSysDB(QString& error, const QString& source, bool full);
    // The same for an earlier resource database ("DecodeDevice", "TVWall").
    static bool CheckAndUpdateResourceSysDB(QString& error, const QString& source, bool full);
    // The source of a full upgrade, once handed over: renamed to its path +
    // ".bak." + a clock reading. A failure is logged and otherwise ignored.
    static void MoveSourceAside(const QString& source);

    // One target (path in "maintain/", named by its database) from the work
    // copy of the earlier database. A target whose name matches no
    // conversion, and "Local" without full, are skipped with true.
    // Otherwise the target is built under its temporary name (BuildingPath),
    // which goes on created; a failed conversion is logged, put into error
    // and gives false, so that the upgrade fails whole.
    static bool UpdateNetSysDB(QString& error, QStringList& created, const QString& work, const QString& target,
                               bool full);
    static bool UpdateResourceSysDB(QString& error, QStringList& created, const QString& work, const QString& target);

    // Replaces the target with a copy of its benchmark.
    static bool BackupDB(QString& error, const QString& target);
    // Replaces destination with a copy of source, through a temporary file
    // and a rename: destination is either as it was or the whole copy. A
    // missing source "<name>.db" or "<name>.db.benchmark" is tried without
    // its ".db" (only in the file's own name).
    static bool CopyFile(QString& error, const QString& source, const QString& destination);

    // Where a target is built until the upgrade takes it into use.
    static QString BuildingPath(const QString& target);
    // The benchmark of a target, in "maintain/" of the program directory.
    static QString BenchmarkPath(const QString& target);
};

}  // namespace corvane
