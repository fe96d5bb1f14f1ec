#pragma once

#include <QString>

namespace corvane::test {

// Overwrites a page in the middle of a database file with random bytes (from
// a fixed seed, so every run damages it alike), as a failing disk would. The
// first page, with the header and the root of the schema, stays whole, so
// the file still opens; the damage shows when a statement reaches that
// page. False when the file is too small to have a middle page.
bool DamageMiddlePage(const QString& path);

// "ok" for a sound database, else what SQLite's quick check finds wrong;
// read only, so looking never changes the file.
QString QuickCheck(const QString& path);

}  // namespace corvane::test
