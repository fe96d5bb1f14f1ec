#pragma once

// The system's "zip" and "unzip" programs for the database export and
// import: started directly with their arguments, so no shell parses a path,
// and waited for no longer than kTimeoutMs.

class QByteArray;
class QString;
class QStringList;

namespace corvane::ArchiveTool {

// Long enough for the largest event databases on a slow disk.
constexpr int kTimeoutMs = 15 * 60 * 1000;

// Runs program in the working folder, reading nothing (so it can never wait
// on a question). True when it ended by itself with status 0; a program that
// cannot be started, fails or runs past the bound (it is then killed) gives
// false, logged. Its standard output goes to output when given.
bool Run(const QString& program, const QStringList& arguments, const QString& workingFolder,
         QByteArray* output = nullptr);

// Makes the folder the files to pack or unpacked ones lie in: new (false,
// logged, when something is there already or it cannot be made) and open to
// its owner only, since the databases and profiles hold password digests and
// keys.
bool MakeWorkFolder(const QString& folder);
// Deletes such a folder with everything in it, links not followed; logged
// when something stays.
void DeleteWorkFolder(const QString& folder);

}  // namespace corvane::ArchiveTool
