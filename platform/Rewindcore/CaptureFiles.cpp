#include "Rewindcore/CaptureFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "libFoundry/Log.h"

namespace Rewindcore {

namespace {

const char kCaptureLogger[] = "Rewindcore";

QString FileNamePart(const std::string& text)
{
    QString part = QString::fromStdString(text);
    for (QChar& c : part) {
        if (c < QChar(' ') || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QChar('_');
    }
    return part.isEmpty() ? QStringLiteral("camera") : part;
}

}  // namespace

std::string ReadyFolder(const std::string& folder, const char* what)
{
    if (folder.empty()) {
        FOUNDRY_LOG_ERROR(kCaptureLogger, "No %s folder is configured; nothing is saved.", what);
        return std::string();
    }
    if (!QDir().mkpath(QString::fromStdString(folder))) {
        FOUNDRY_LOG_ERROR(kCaptureLogger, "The %s folder %s cannot be made; nothing is saved.", what, folder.c_str());
        return std::string();
    }
    return folder;
}

std::string NewCapturePath(const std::string& folder, const std::string& cameraName, std::int64_t timeMs,
                           const char* suffix)
{
    const QString stem = FileNamePart(cameraName) + QLatin1Char('_') +
                         QDateTime::fromMSecsSinceEpoch(timeMs).toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    return FreePath(QDir(QString::fromStdString(folder)).filePath(stem).toStdString(), suffix);
}

std::string FreePath(const std::string& stemPath, const char* suffix)
{
    std::string path = stemPath + suffix;
    for (int taken = 1; QFileInfo::exists(QString::fromStdString(path)); ++taken)
        path = stemPath + "_" + std::to_string(taken) + suffix;
    return path;
}

std::string StemOf(const std::string& path, const char* suffix)
{
    const std::string ending(suffix);
    const bool ends =
        path.size() >= ending.size() && path.compare(path.size() - ending.size(), ending.size(), ending) == 0;
    return ends ? path.substr(0, path.size() - ending.size()) : path;
}

}  // namespace Rewindcore
