#pragma once

// What an import (or the start's upgrade of an earlier client) hands over to
// the next start: files gathered in a folder of their own under "maintain"
// of the data directory, which become the hand-over by one rename. A start
// sees either a whole hand-over or none; it takes it whole or sets it aside
// whole, and renames it so that it is never taken again.
//
// Names under "maintain", each a later start recognises:
//   handover.gathering/   being gathered; removed by the next import or start
//   handover.checking/    an import's trial conversions; removed likewise
//   handover/             handed over, not taken yet
//   handover.superseded/  the one a newer hand-over replaces, while it does
//   handover.taking/      claimed by a start taking it (handover.journal)
//   handover.taken-<date>/, handover.refused-<date>/   done with

#include <functional>

#include <QString>

namespace Dataloom::HandOver {

QString Folder();
QString GatheringFolder();
QString CheckingFolder();
// The member of that relative name in the hand-over, or in the gathering.
QString Path(const QString& name);
QString GatheringPath(const QString& name);

// A gathering begun anew: what an unfinished one left is removed first, and a
// hand-over a commit left half-replaced is put back (Settle). False (logged)
// when its folder cannot be made.
bool BeginGathering();
// Whether the gathering holds any file.
bool HasGathered();
// Makes the gathering the hand-over, in place of one not taken yet; its files
// are on the disk first. False (logged) when it cannot: the earlier hand-over
// then stays as it was, and the gathering is removed.
bool CommitGathering();
void DropGathering();
// Puts the hand-over that an interrupted commit left as "superseded" back,
// or removes it once the newer one is there; removes a gathering left over.
void Settle();
bool IsPending();

// Renames a hand-over folder to "<base>-<date>" beside it (numbered on when
// taken); the new path, or empty (logged) when it cannot be renamed.
QString RenameDated(const QString& folder, const QString& base);
// Makes every file of the folder, and the folder, reach the disk; a file
// that is no folder, itself.
void SyncFolder(const QString& folder);
// rename(2): to is replaced in one step. False (logged) when it fails.
bool Rename(const QString& from, const QString& to);

// Called with the name of each step of a hand-over just before it is made:
// the tests end the work there, as a kill would. None by default.
using StepHook = std::function<void(const QString& step)>;
void SetStepHook(StepHook hook);
void Step(const QString& step);

}  // namespace Dataloom::HandOver
