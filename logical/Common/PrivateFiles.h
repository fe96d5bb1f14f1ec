#pragma once

// The files that hold accounts, keys or personal data (the databases and
// the backups and exports of them) are their owner's alone, mode 600, and so
// are the folders the client makes for them, mode 700. Each is made so from
// the start, never open to other local users for a moment.

class QString;

namespace corvane::PrivateFiles {

// A new folder; false, logged, when something is at the path already or
// the folder cannot be made.
bool MakeFolder(const QString& path);

// Before the database at path is opened for writing: a missing file is made
// empty (SQLite takes it as a new database and gives its journals the same
// mode); one open to other users is closed to them, and so is a journal of
// it left from an earlier run, each logged.
void PrepareDatabase(const QString& path);

// A file or folder of an earlier run that is open to other users is closed
// to them (a file 600, a folder 700), logged; a missing one is left alone.
// A symbolic link is never followed, and what belongs to another user is
// left as it is, logged.
void CloseToOthers(const QString& path);

// The same for each entry right in root, root itself left as it is: a
// folder closed keeps everything below it from others. Told in a few lines
// however many entries were open: how many, and the first few by name.
void CloseEntriesToOthers(const QString& root);

// The same for every file and folder below root: the walk stays inside,
// never entering a symbolic link or a folder of another user. Once every
// entry that was open has been closed (what another user owns aside), the
// walk is marked done in root by a private file, and answers true. A folder
// in the mark's place is moved aside for it, logged.
bool CloseTreeToOthers(const QString& root);

// Whether a walk over root has ended whole: the client makes its own files
// private, so what earlier clients left needs closing once.
bool IsTreeClosed(const QString& root);

}  // namespace corvane::PrivateFiles
