#pragma once

#include <QString>

namespace Corvane {

// The folder of the client's shipped files (templates, translations,
// plug-ins), ending in a separator: the executable's folder. It is read-only
// to the client; what the client writes goes to the data directory.
QString ProgramDirectory();
QString ProgramDirectoryFile(const QString& name);

// Tests point the shipped files at a folder of their own; an empty text
// restores the executable's folder.
void SetProgramDirectory(const QString& directory);

}  // namespace Corvane
