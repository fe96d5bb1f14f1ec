#pragma once

#include <QList>
#include <QStringList>

namespace CorvaGUIToolkit {
class CTreeViewItem;
}

// The alarm-log tool's files: what the writer puts in them and the readers
// accept back. Every text is translated in one context, "CLocalLogExport",
// so a file written under one language reads back under it; the English
// header reads back under any.
namespace Corvane::FcLogFile {

// Rows a file holds at most, and what a text field keeps at most.
constexpr int kMaxRows = 100000;
constexpr int kMaxFieldLength = 512;

// The CSV header: the two picture paths, then device IP, device name, alarm
// time, alarm type and detail.
QStringList Header();
bool IsHeader(const QStringList& fields);

// The XML elements of one row, in the header's order.
extern const char* const kXmlElements[7];

// The rows of a file the tool wrote, the pictures named in it read from
// folder (the file's own, ending in a separator) and shown as thumbnails.
// A file that does not match or is larger than OutsideFile::kMaxBytes gives
// no rows, and so does a picture for its thumbnail; one broken part way gives
// the rows before the break; at most kMaxRows rows, texts cut at
// kMaxFieldLength. Any thread: no widget is made.
QList<CorvaGUIToolkit::CTreeViewItem*> ReadCSV(const QString& path, const QString& folder);
QList<CorvaGUIToolkit::CTreeViewItem*> ReadXML(const QString& path, const QString& folder);
// folder followed by the relative path, or empty when that would lead out
// of the folder.
QString PicturePath(const QString& folder, const QString& relative);

}  // namespace Corvane::FcLogFile
