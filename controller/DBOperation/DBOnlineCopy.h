#pragma once

// Copies of the client's live databases through SQLite's online backup: a
// copy holds one consistent state even while the client's connections write.

class QString;

namespace corvane::DBOnlineCopy {

// Writes the database at source to target: first beside it as target +
// ".part", which is opened anew and must pass SQLite's quick check, then
// renamed over target, so target is either a whole, sound copy or as it was.
// The copy is its owner's alone, as the client's databases are.
// False (logged) when a step fails; no ".part" file is left.
bool CopyChecked(const QString& source, const QString& target);

}  // namespace corvane::DBOnlineCopy
