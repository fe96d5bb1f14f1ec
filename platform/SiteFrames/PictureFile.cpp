#include "SiteFrames/PictureFile.h"

#include "SimulatedSite/SiteLog.h"
#include "libFoundry/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

namespace simsite {

std::string SafeFileName(const std::string& text)
{
    std::string name = text;
    for (char& character : name) {
        if (static_cast<unsigned char>(character) < 0x20 ||
            std::string("/\\:*?\"<>|").find(character) != std::string::npos)
            character = '_';
    }
    return name;
}

std::string NewFilePath(const std::string& folder, const std::string& stem, const std::string& suffix)
{
    const QString folderPath = QString::fromStdString(folder);
    if (folder.empty() || !QDir().mkpath(folderPath)) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "No file can be made in the folder \"%s\".", folder.c_str());
        return std::string();
    }
    const QDir directory(folderPath);
    QString name = QString::fromStdString(stem + suffix);
    for (int number = 1; QFileInfo::exists(directory.filePath(name)); ++number)
        name = QString::fromStdString(stem + "_" + std::to_string(number) + suffix);
    return directory.filePath(name).toStdString();
}

bool SavePicture(const QImage& picture, const std::string& path, const char* format)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "Picture %s not written: %s.", path.c_str(),
                          file.errorString().toLocal8Bit().constData());
        return false;
    }
    QImageWriter writer(&file, format);
    if (!writer.write(picture) || !file.flush()) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "Picture %s not written: %s.", path.c_str(),
                          writer.errorString().toLocal8Bit().constData());
        file.remove();
        return false;
    }
    return true;
}

}  // namespace simsite
