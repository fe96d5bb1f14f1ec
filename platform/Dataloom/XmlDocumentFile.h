#pragma once

#include <QString>

class QDomDocument;

// Reading and writing the data controller's own XML files through the
// toolkit's one XML path. A file is never half-written: a save goes to a file
// beside it that then replaces it.
namespace Dataloom::XmlDocumentFile {

enum class LoadResult
{
    Loaded,
    Missing,     // no file at all
    Unreadable,  // a file that cannot be read, is not well-formed XML or nests too deep
};

// Fills the document from the file; anything but Loaded is logged under the
// logger name and leaves the document as it was.
LoadResult Load(const QString& path, QDomDocument& document, const char* logger);

// Reads a file about to be changed and written back. An unreadable file is
// first kept aside (CorvaGUIToolkit::XmlFile::KeepDamaged); without a file to
// take, the document is left null for the caller to build afresh. False,
// logged, when the unreadable file could not be kept aside: then nothing may
// be written over it.
bool LoadForRewrite(const QString& path, QDomDocument& document, const char* logger);

// Writes the document as UTF-8 under a UTF-8 declaration. False, logged, when
// the file cannot be written; the old file then stays.
bool Save(const QString& path, const QDomDocument& document, const char* logger);

}  // namespace Dataloom::XmlDocumentFile
