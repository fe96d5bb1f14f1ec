#pragma once

// Files the operator picks or drops, read whole (often on the GUI thread):
// only a regular file of at most kMaxBytes is read; a larger one, a pipe or a
// device (which could be read for ever) is refused with a logged error.

#include <QtGlobal>

class QByteArray;
class QImage;
class QString;

namespace Corvane::OutsideFile {

constexpr qint64 kMaxBytes = 64 * 1024 * 1024;

enum class Verdict
{
    Fits,
    TooLarge,
    // A pipe, a device or a folder.
    NotRegular,
    Missing,
};

// What path is, by the bound; a refusal other than a missing file is logged
// under logger.
Verdict Check(const QString& path, const char* logger);
// The file's bytes when it fits and reads whole; empty otherwise (logged as
// Check logs, and when the file grows while it is read).
QByteArray Read(const QString& path, const char* logger);
// The picture in the file, decoded as the device pictures are; null when the
// file is not read or is no picture.
QImage ReadPicture(const QString& path, const char* logger);

}  // namespace Corvane::OutsideFile
