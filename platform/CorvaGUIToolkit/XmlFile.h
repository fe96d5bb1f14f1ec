#pragma once

#include <QString>

#include "libFoundry/XmlCheck.h"

class QByteArray;
class QDomDocument;

// The one way the client's XML files reach and leave a DOM document. Qt's DOM
// builds and frees a document recursively, so a file nesting thousands of
// elements would overflow the stack: every document first passes the depth
// check (Foundry::XmlCheck), and only a well-formed one that stays within
// kMaxDepth is handed to the DOM. Documents are written as UTF-8 under a
// declaration that says so, whatever the file they came from said.
namespace CorvaGUIToolkit::XmlFile {

constexpr int kMaxDepth = Foundry::XmlCheck::kMaxDepth;
// Far larger than any file of ours grows.
constexpr qint64 kMaxBytes = 64 * 1024 * 1024;

// Fills the document from the content. False, with the reason and its line
// and column in error and the document left as it was, when the content is
// not well-formed XML, has no root element or nests elements deeper than
// kMaxDepth.
bool Parse(const QByteArray& content, QDomDocument& document, QString& error);

// Parse on a file's content; false also, with the reason in error, when the
// file cannot be read, is no regular file or is larger than kMaxBytes.
bool Read(const QString& path, QDomDocument& document, QString& error);

// The document as UTF-8 text, its XML declaration made version 1.0 and
// encoding UTF-8 (a "standalone" it has is kept; one missing is added). The
// document itself is not changed.
QByteArray ToUtf8(const QDomDocument& document, int indent = 4);

// Writes ToUtf8 of the document. The file is replaced only once the whole new
// content is written, so a failed write (false, the reason in error) leaves
// the previous file whole.
bool Write(const QString& path, const QDomDocument& document, QString& error);

// Renames a file that could not be read to "<path>.damaged-<date>-<time>" so
// that what it held survives the defaults written in its place; logged under
// the logger name. The name it was kept under; empty when it could not be
// renamed: then nothing may be written over it.
QString KeepDamaged(const QString& path, const char* logger);

}  // namespace CorvaGUIToolkit::XmlFile
