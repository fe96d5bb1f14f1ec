#pragma once

class QAbstractItemModel;
class QString;

namespace Corvane {

// Writes the log pages' XML backups: the client log's rows grouped by kind,
// the device log's rows as they stand. The file is replaced only by a whole
// document: any failure (logged) leaves an existing file as it was. The model
// is read on the caller's thread and must not change meanwhile.
class CLogXmlWriter
{
public:
    // Fails too, writing nothing, when a row's kind cannot be told: the file
    // has no place for it, and a backup must hold every row it was given.
    static bool SaveClientLog(const QString& path, const QAbstractItemModel* model);
    static bool SaveDeviceLog(const QString& path, const QAbstractItemModel* model);
};

}  // namespace Corvane
