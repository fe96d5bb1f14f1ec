#include "ui/ResourceManage/CaptureFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "CorvaGUIToolkit/TargetPath.h"
#include "libFoundry/Log.h"

namespace capture_folder {

bool RemoveChannelCapture(const QString& path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return false;
    const QString folder = QDir(CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("ChannelCapture"))).canonicalPath();
    const QString canonical = file.canonicalFilePath();
    if (folder.isEmpty() || !canonical.startsWith(folder + QLatin1Char('/'))) {
        FOUNDRY_LOG_ERROR("ResourceManage", "Capture file '%s' lies outside the capture folder; it is kept.",
                          qUtf8Printable(path));
        return false;
    }
    return QFile::remove(canonical);
}

}  // namespace capture_folder
