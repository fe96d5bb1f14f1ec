#pragma once

// Names of the picture files the searches export into a chosen folder.

#include <QString>

namespace Corvane::PictureExportNames {

// base + ".jpg" (no second ".jpg" when base already ends in one); while that
// is taken, base + counter + ".jpg", the counter going up with each try.
QString NumberedJpgPath(const QString& base, int& counter);

// A device-given name made fit to be one file name in the folder: separators,
// characters no file system takes and control characters become "_", and a
// name that is empty or only dots becomes "picture".
QString SafeFileName(const QString& name);

}  // namespace Corvane::PictureExportNames
