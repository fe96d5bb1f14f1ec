#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <QStringList>

#include "ui/LocalLog/LogType.h"

namespace CorvaGUIToolkit {
class CTreeViewItem;
}

namespace Corvane {

// One row read back from a log backup.
struct LogXmlRow
{
    // The display text of each column of the table, empty where the file names none.
    QStringList texts;
    // Client logs: the kind text the row's filter lists go by (role 1357 of
    // column 3), the last "LogType" read; device logs: the major type (role
    // 1358 of column 2), the last "MajorType" read.
    QString mainTypeText;
    // Client logs: the kind whose element holds the row.
    LogType::Type kind = LogType::UnknownLog;
    // Client logs: the saved picture, kept with its clip and capture only
    // when the file names a picture path.
    QString picturePath;
    quint32 clipFileID = 0;
    quint32 captureID = 0;
};

// Reads the XML backups of CLogXmlWriter back into rows of the log tables.
// Children of a row are taken by name, in any order. A file that cannot be
// opened or is larger than kMaxFileBytes gives a logged error and no row; one
// that is not well-formed gives a logged error, false, and the rows whose
// element closed before the break. A file of more than kMaxRows rows is read to its
// first kMaxRows, logged, with bOutofMax set: the caller tells the operator as
// the log page does of a search past its limit ("Log Num outofMax.").
class CLogXmlReader
{
public:
    // As many rows as the log page's searches hold, so as many as a backup
    // the client wrote can have.
    static constexpr std::size_t kMaxRows = 100000;
    // Several times a full backup of the client's (kMaxRows rows of some
    // 1 KiB): a larger file is none of the client's. Each text is taken into
    // memory whole, so the file's size is what bounds it.
    static constexpr qint64 kMaxFileBytes = 512LL * 1024 * 1024;

    static bool ReadClientLog(const QString& path, std::vector<LogXmlRow>& rows, bool& bOutofMax);
    static bool ReadDeviceLog(const QString& path, std::vector<LogXmlRow>& rows, bool& bOutofMax);

    // The row as the client-log table holds it: the texts, the kind under
    // roles 1357 and 1374 of column 3, a picture under roles 792, 786, 789 of column 10.
    static std::unique_ptr<CorvaGUIToolkit::CTreeViewItem> CreateClientItem(const LogXmlRow& row);
    // The row as a device-log table holds it: the texts, the major type under role 1358 of column 2.
    static std::unique_ptr<CorvaGUIToolkit::CTreeViewItem> CreateDeviceItem(const LogXmlRow& row);
};

}  // namespace Corvane
