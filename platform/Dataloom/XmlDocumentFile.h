#pragma once

#include <QString>

class QDomDocument;

// Reading and writing the data controller's own XML files. A file is never
// half-written: a save goes to a file beside it that then replaces it.
namespace Dataloom::XmlDocumentFile {

enum class LoadResult
{
    Loaded,
    Missing,     // no file at all
    Unreadable,  // a file that cannot be read or is not well-formed XML
};

// Fills the document from the file; anything but Loaded is logged under the
// logger name and leaves the document as it was.
LoadResult Load(const QString& path, QDomDocument& document, const char* logger);

// False, logged, when the file cannot be written; the old file then stays.
bool Save(const QString& path, const QDomDocument& document, const char* logger);

// Renames a file that could not be read to "<path>.damaged-<time>" so that
// the next save does not destroy what it held. False, logged, when it could
// not be renamed: then nothing may be written over it.
bool KeepDamaged(const QString& path, const char* logger);

}  // namespace Dataloom::XmlDocumentFile
