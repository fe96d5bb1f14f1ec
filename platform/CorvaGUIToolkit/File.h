#pragma once

#include <QString>
#include <QStringList>

namespace CorvaGUIToolkit {

// File helpers of the toolkit (resource paths ":/..." included).
class CFile
{
public:
    // The named files of directory, read as UTF-8 and joined in the order
    // given, one line break between two files (so a file without a final line
    // break cannot run into the next). A file that cannot be read is logged
    // and left out.
    static QString ReadAll(const QStringList& files, const QString& directory);
    // One file, read as UTF-8; empty, logged, when it cannot be read.
    static QString ReadAll(const QString& path);
    // Writes content beside path and renames it over the file only once the
    // whole of it is written, so that a failed write (false, the reason in
    // error) leaves the previous file whole.
    static bool WriteWhole(const QString& path, const QByteArray& content, QString& error);
};

}  // namespace CorvaGUIToolkit
