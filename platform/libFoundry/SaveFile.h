#pragma once

class QSaveFile;

namespace Foundry {

// Puts a QSaveFile's written file in place of the old one only when every
// byte reached the disk. QSaveFile::commit flushes its last buffered bytes
// itself but ignores that flush failing (a full disk), and then renames the
// cut-short file into place; flushing first catches it. False leaves the old
// file as it was, and the file's errorString() says why.
bool CommitWhole(QSaveFile& file);

}  // namespace Foundry
