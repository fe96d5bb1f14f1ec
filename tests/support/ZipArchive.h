#pragma once

#include <map>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

namespace corvane::test {

// One member of a zip archive written by WriteZipArchive.
struct ZipMember
{
    QByteArray name;     // stored as given: "../x" and "/x" included
    QByteArray content;  // a link's target for a link
    bool link = false;
    // The unpacked size the headers state, when not the content's: what an
    // archive that lies about its members lists.
    qint64 listedSize = -1;
};

// Writes an archive of the members, stored without compression, as a Unix
// zip tool would: archives the system's zip would never make (members
// outside their folder, links) for the tests of their import. False when the
// file cannot be written.
bool WriteZipArchive(const QString& path, const std::vector<ZipMember>& members);

// Writes to the members of the archive from, as the system's unzip reads
// them, with those whose file name (the part after the last "/") is named in
// changed replaced by its content; a null content leaves the member out.
// False when from cannot be read or to cannot be written.
bool RewriteZipArchive(const QString& from, const QString& to,
                       const std::map<QByteArray, std::optional<QByteArray>>& changed);

// The content of one member of the archive, as the system's unzip reads it;
// null when it cannot be read.
QByteArray MemberOf(const QString& archive, const QString& member);

}  // namespace corvane::test
