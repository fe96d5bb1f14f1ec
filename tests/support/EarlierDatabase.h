#pragma once

#include <string>
#include <vector>

#include <QString>

namespace corvane::test {

// Databases of the earlier client written in code, as that client left them:
// the system database ("NetSys") and the resource database ("ResourceSys")
// in the layout of a version. Before 1.0.3.0 the system database's Cameras
// have no StreamType and its Logs no Detail. Tables named in leftOut are not
// created, so that a conversion needing one fails. Replaces the file.
void WriteEarlierNetSys(const QString& path, const std::string& version, const std::vector<std::string>& leftOut = {});
void WriteEarlierResourceSys(const QString& path, const std::string& version,
                             const std::vector<std::string>& leftOut = {});

// A sample of every kind of row: users "admin" and "night", two groups, an
// encoder with two cameras, a decoder (a device of type 1), one log of each
// kind, a map and a view; in a resource database a decoder, a wall and its
// screen. Only the columns of every version are written.
void AddEarlierNetSysSample(const QString& path);
void AddEarlierResourceSysSample(const QString& path);

// cameras cameras on one encoder and logs log rows of every kind in turn, in
// one transaction: the size of a long-used client.
void AddEarlierBulkRows(const QString& path, int cameras, int logs);

// The benchmark database the build ships for name ("NetSys.db", "Entity",
// ...), beside the client.
QString ShippedBenchmark(const QString& name);
// Copies every shipped benchmark into "maintain/" of a program directory of
// the test's own (CPluginManager::SetProgramDirectory); false on a failure.
bool CopyShippedBenchmarks(const QString& programDir);

// Runs SQL on a database file; false (and a test failure) when it fails.
bool ExecSql(const QString& path, const std::string& sql);
// The first column of the first row as text; empty for no row or a failure.
std::string QueryText(const QString& path, const std::string& sql);
long long QueryNumber(const QString& path, const std::string& sql);

}  // namespace corvane::test
