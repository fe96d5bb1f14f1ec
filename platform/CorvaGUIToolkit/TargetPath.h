#pragma once

#include <QString>

namespace CorvaGUIToolkit {

// The client's data directory, ending in a separator: $CORVANE_DATA_DIR when
// set, else the per-user application-data folder "Corvane". Created when
// missing, readable by its owner only.
QString GetTargetPath();

// A file or folder name inside the data directory.
QString GetTargetPathFile(const QString& name);

// Whether a new file can be made in the data directory; false, with the
// system's reason, when the folder is missing, read-only or on a disk that
// takes no further file.
bool CanWriteTargetPath(QString& reason);
// The same for any folder. The probe is a temporary file, removed again, so
// that the folder keeps nothing of the test.
bool CanWriteFolder(const QString& folder, QString& reason);

}  // namespace CorvaGUIToolkit
