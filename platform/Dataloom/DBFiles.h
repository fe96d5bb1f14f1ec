#pragma once

// How the data controller moves the client's database and configuration
// files: nothing is written in place and nothing is deleted. New content is
// written beside its target and renamed over it; a file that makes room is
// renamed aside under a dated name, together with SQLite's companions.

#include <QtGlobal>

#include "libFoundry/OutsidePicture.h"

class QString;

namespace Dataloom::DBFiles {

// The bytes of a picture taken in from outside (a map): those of every
// picture file from outside.
constexpr qint64 kMaxPictureBytes = Foundry::OutsidePicture::kMaxFileBytes;

// A file or folder name without any path: not empty, no separator, not "."
// or "..". Names from outside must pass before they form a path.
bool IsPlainName(const QString& name);

// What a look at a database file finds (Rowkeep::CheckFile): whether it
// opens read-only as an SQLite database that passes its quick check, or
// another program holds it past the busy timeout, or it could not be read for
// a cause that says nothing of what it holds (a disk fault, no memory, a
// companion that cannot be opened); only an Unsound file is damaged, missing
// or no file. Logged when it is not sound, with the cause, also given in
// cause when asked; the file is never changed.
enum class DatabaseLook
{
    Sound,
    Held,
    Unreadable,
    Unsound,
};
DatabaseLook LookAtDatabase(const QString& path, QString* cause = nullptr);
bool IsSoundDatabase(const QString& path);

// Whether the file decodes whole as the picture its name claims (the format
// its suffix names, which the signature must name too; the content never
// chooses another) within kMaxPictureBytes and the bounds of every picture
// from outside. Logged when it does not.
bool IsSoundPicture(const QString& path);

// Renames the file, and its "-journal", "-wal" and "-shm" beside it (also
// when the file itself is gone), to "<path>.<tag>-<date>-<time>" (numbered on
// when taken). All or nothing: when one cannot be renamed, those already
// renamed go back (logged). The new path; an empty one when nothing was
// there or everything stays where it was.
QString KeepAside(const QString& path, const QString& tag);

// The name KeepAside gives the file now: "<path>.<tag>-<date>-<time>",
// numbered on when taken.
QString AsideName(const QString& path, const QString& tag);

// Moves the file, with its companions, to "to", replacing what is there.
// False (logged) when one of them could not be moved: then none is.
bool Move(const QString& from, const QString& to);

// Copies the source over the target through a temporary file beside the
// target and a rename, making the target's folder when needed: the target is
// either whole, readable by its owner only, or as it was. False with the
// reason when it fails.
bool CopyWhole(const QString& source, const QString& target, QString& reason);

// Removes a temporary database left by a failed step, with its companions.
void RemoveTemporary(const QString& path);

}  // namespace Dataloom::DBFiles
