#include "DevicePlugins/DemoLocalFiles.h"

#include <set>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include "SiteFrames/FrameFile.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "logical/PublicInterface/GroupStruct.h"
#include "logical/PublicInterface/IGroupManager.h"
#include "logical/PublicInterface/ILocalDataManager.h"
#include "logical/PublicInterface/ILocalFile.h"
#include "logical/PublicInterface/ISystemConfig.h"
#include "logical/PublicInterface/ISystemManager.h"

namespace DevicePlugins {

namespace {

constexpr char kLogger[] = "DevicePlugins";
constexpr int kPictures = 6;
constexpr int kClips = 2;
constexpr int kClipFrames = 20;
constexpr int kFrameMs = 250;

// A street scene of the camera at that moment, its name and time on it.
QImage Scene(const corvane::CameraStruct& camera, const QDateTime& when, int step)
{
    QImage picture(704, 576, QImage::Format_RGB32);
    const int shade = int(camera.CameraID * 37 % 90);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 704, 300, QColor(100 + shade, 160, 210));
    painter.fillRect(0, 300, 704, 276, QColor(80, 85 + shade / 3, 80));
    painter.fillRect(60 + (step * 24) % 520, 330, 140, 80, QColor(200, 70 + shade, 50));
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 22));
    painter.drawText(20, 40, QString::fromStdString(camera.CameraName));
    painter.drawText(20, 80, when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    return picture;
}

QString FileStem(const std::string& folder, const corvane::CameraStruct& camera, const QDateTime& when)
{
    return QDir(QString::fromStdString(folder))
        .filePath(QStringLiteral("cam%1_%2").arg(camera.CameraID).arg(when.toString(QStringLiteral("yyyyMMddhhmmss"))));
}

std::uint32_t KiloBytes(const QString& path)
{
    return static_cast<std::uint32_t>((QFileInfo(path).size() + 1023) / 1024);
}

int SeedPictures(corvane::ILocalFile& files, const std::string& folder, const corvane::CameraStruct& camera,
                 const QDateTime& now)
{
    int written = 0;
    for (int i = 0; i < kPictures; ++i) {
        const QDateTime when = now.addSecs(-600 * (i + 1));
        const QString path = FileStem(folder, camera, when) + QStringLiteral(".jpg");
        if (QFile::exists(path) || !Scene(camera, when, i).save(path, "JPG"))
            continue;
        files.AddPictureFile(camera.CameraID, QFileInfo(path).fileName().toStdString(), path.toStdString(),
                             when.toSecsSinceEpoch(), KiloBytes(path));
        ++written;
    }
    return written;
}

int SeedClips(corvane::ILocalFile& files, const std::string& folder, const corvane::CameraStruct& camera,
              const QDateTime& now)
{
    int written = 0;
    for (int i = 0; i < kClips; ++i) {
        const QDateTime begin = now.addSecs(-1800 * (i + 1) - 90);
        const QString stem = FileStem(folder, camera, begin);
        const QString path = stem + QString::fromLatin1(simsite::kFrameFileSuffix);
        simsite::CFrameFileWriter clip;
        if (!clip.Create(path.toStdString()))
            continue;
        for (int frame = 0; frame < kClipFrames; ++frame) {
            const QDateTime at = begin.addMSecs(qint64(frame) * kFrameMs);
            clip.Append(at.toMSecsSinceEpoch(), Scene(camera, at, frame));
        }
        clip.Close();
        const QString cover = stem + QStringLiteral(".jpg");
        Scene(camera, begin, 0).save(cover, "JPG");
        const std::int64_t start = begin.toSecsSinceEpoch();
        files.AddVideoFile(camera.CameraID, QFileInfo(path).fileName().toStdString(), path.toStdString(),
                           cover.toStdString(), start, start, start + kClipFrames * kFrameMs / 1000, KiloBytes(path));
        ++written;
    }
    return written;
}

std::set<std::uint32_t> ReadSeeded(const QString& list)
{
    std::set<std::uint32_t> seeded;
    QFile file(list);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return seeded;
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        bool number = false;
        const std::uint32_t id = lines.readLine().trimmed().toUInt(&number);
        if (number)
            seeded.insert(id);
    }
    return seeded;
}

}  // namespace

int SeedDemoLocalFiles(corvane::ISystemManager* systemManager, corvane::ILocalDataManager* localData,
                       corvane::IGroupManager* groups, const std::string& dataDirectory)
{
    corvane::ISystemConfig* config = systemManager ? systemManager->GetSystemConfig() : nullptr;
    corvane::ILocalFile* files = localData ? localData->GetLocalFile() : nullptr;
    if (!config || !files || !groups)
        return 0;
    const std::string pictureFolder = config->GetCaptureSavedPath();
    const std::string clipFolder = config->GetVideoSavedPath();
    if (!QDir().mkpath(QString::fromStdString(pictureFolder)) || !QDir().mkpath(QString::fromStdString(clipFolder))) {
        FOUNDRY_LOG_ERROR(kLogger, "The demo's snapshot or record folder cannot be made; no demo files.");
        return 0;
    }
    const QString list = QDir(QString::fromStdString(dataDirectory)).filePath(QStringLiteral("maintain/DemoLocalFiles"));
    std::set<std::uint32_t> seeded = ReadSeeded(list);
    QDir().mkpath(QFileInfo(list).absolutePath());
    QFile listFile(list);
    if (!listFile.open(QIODevice::Append | QIODevice::Text)) {
        FOUNDRY_LOG_ERROR(kLogger, "The list of the demo's cameras cannot be written; no demo files.");
        return 0;
    }
    const QDateTime now = QDateTime::currentDateTime();
    int written = 0;
    std::vector<corvane::GroupStruct> all;
    groups->GetAllGroupStructs(all);
    for (const corvane::GroupStruct& group : all) {
        std::vector<corvane::CameraStruct> cameras;
        groups->GetCameraStructsByGroupID(cameras, group.ID);
        for (const corvane::CameraStruct& camera : cameras) {
            if (!seeded.insert(camera.CameraID).second)
                continue;
            written += SeedPictures(*files, pictureFolder, camera, now) + SeedClips(*files, clipFolder, camera, now);
            listFile.write(QByteArray::number(camera.CameraID) + '\n');
        }
    }
    return written;
}

}  // namespace DevicePlugins
