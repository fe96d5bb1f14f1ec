#pragma once

#include <QString>

namespace CorvaGUIToolkit {

// The client's data directory, ending in a separator: $CORVANE_DATA_DIR when
// set, else the per-user application-data folder "Corvane". Created when
// missing, readable by its owner only.
QString GetTargetPath();

// A file or folder name inside the data directory.
QString GetTargetPathFile(const QString& name);

}  // namespace CorvaGUIToolkit
