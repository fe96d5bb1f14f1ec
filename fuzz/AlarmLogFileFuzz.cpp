// An alarm-log file of the alarm-log tool, read as CSV and as XML, with a
// picture beside it: whatever the file holds, at most the row limit comes
// back, no text past its field, and no picture outside the file's folder.

#include <QDir>

#include "CorvaGUIToolkit/TreeViewItem.h"
#include "FuzzSupport.h"
#include "ui/LocalLog/FcLogFile.h"
#include "ui/LocalLog/FcLogRoles.h"

namespace {

namespace FcLogFile = Corvane::FcLogFile;
namespace FcLog = Corvane::FcLog;

void Check(const QList<CorvaGUIToolkit::CTreeViewItem*>& rows, const QString& folder)
{
    if (rows.size() > FcLogFile::kMaxRows)
        corvane_fuzz::Fail(QStringLiteral("%1 rows, past the limit").arg(rows.size()));
    for (CorvaGUIToolkit::CTreeViewItem* row : rows) {
        for (int column = 0; column < FcLog::ColumnCount; ++column) {
            if (row->Data(Qt::DisplayRole, column).toString().size() > FcLogFile::kMaxFieldLength)
                corvane_fuzz::Fail(QStringLiteral("column %1 holds a text past its field").arg(column));
        }
        const QString snap = row->Data(FcLog::SnapPictureRole, FcLog::PictureColumn).toString();
        const QString path = FcLogFile::PicturePath(folder, snap);
        if (!path.isEmpty() && !QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + QLatin1Char('/')))
            corvane_fuzz::Fail(QStringLiteral("picture %1 leads out of the folder").arg(snap));
    }
    qDeleteAll(rows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString csv = corvane_fuzz::PutInput(QStringLiteral("inner/alarms.csv"), data, size);
    const QString xml = corvane_fuzz::PutFile(QStringLiteral("inner/alarms.xml"), QByteArray(reinterpret_cast<const char*>(data), int(size)));
    corvane_fuzz::PutFile(QStringLiteral("secret.jpg"), QByteArray("\xFF\xD8\xFF"));
    const QString folder = corvane_fuzz::ScratchDir() + QStringLiteral("/inner/");
    Check(FcLogFile::ReadCSV(csv, folder), folder);
    Check(FcLogFile::ReadXML(xml, folder), folder);
    return 0;
}
