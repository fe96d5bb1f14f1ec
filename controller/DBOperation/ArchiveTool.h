#pragma once

// The system's "zip" and "unzip" programs for the database export and
// import: started directly with their arguments, so no shell parses a path,
// and waited for no longer than kTimeoutMs.

#include <vector>

#include <QString>

class QByteArray;
class QStringList;

namespace corvane::ArchiveTool {

// Long enough for the largest event databases on a slow disk.
constexpr int kTimeoutMs = 15 * 60 * 1000;

// Runs program in the working folder, reading nothing (so it can never wait
// on a question) and throwing its standard output away. True when it ended
// by itself with status 0; a program that cannot be started, fails or runs
// past the bound (it is then killed) gives false, logged.
bool Run(const QString& program, const QStringList& arguments, const QString& workingFolder);
// Runs program as Run does, reading its standard output as it comes, into
// kept when given: killed, with false logged, as soon as it has written more
// than outputBound bytes.
bool RunBounded(const QString& program, const QStringList& arguments, const QString& workingFolder, qint64 outputBound,
                QByteArray* kept = nullptr);

// The longest member name an archive may hold: the longest path the client's
// systems take (macOS's 1024 bytes with the terminating zero). An export's
// names are far shorter.
constexpr qint64 kMaxNameBytes = 1023;

// The number of members the archive's directory states, read without
// listing any of them. False, logged, when unzip cannot read it.
bool CountMembers(const QString& folder, const QString& archive, qint64& count);

// One member of an archive as unzip lists it.
struct Member
{
    QString name;
    qint64 size = 0;  // unpacked, as the archive states it
    bool link = false;
};

// The members of the archive named archive (a plain name) in folder, where
// unzip runs, in the archive's order; count is what the archive states
// (CountMembers). Each listing is read only as far as count members with
// names of kMaxNameBytes take. False, logged, when unzip cannot list it, a
// listing is longer or cannot be read, or a name is longer than
// kMaxNameBytes.
bool List(const QString& folder, const QString& archive, qint64 count, std::vector<Member>& members);

// Unpacks the members of the archive named archive in folder, where unzip
// runs, as List gave them, into target in one pass: each file gets exactly
// the bytes it lists, in the archive's order, so no more than they list in
// all is ever written; a name met again keeps its first file, as unzip -n
// would. False, logged, when the members unpack to more or fewer bytes than
// they list, a file cannot be written, or unzip fails or runs past the bound.
// What was written stays for the caller to delete.
bool Extract(const QString& folder, const QString& archive, const std::vector<Member>& members, const QString& target);

// Makes the folder the files to pack or unpacked ones lie in: new (false,
// logged, when something is there already or it cannot be made) and open to
// its owner only, since the databases and profiles hold password digests and
// keys.
bool MakeWorkFolder(const QString& folder);
// Deletes such a folder with everything in it, links not followed; logged
// when something stays.
void DeleteWorkFolder(const QString& folder);

}  // namespace corvane::ArchiveTool
