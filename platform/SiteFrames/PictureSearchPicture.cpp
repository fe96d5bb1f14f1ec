#include "SiteFrames/PictureSearchPicture.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <optional>

#include "SimulatedSite/ChannelMedia.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/FramePainter.h"
#include "SiteFrames/PictureServer.h"
#include "SiteFrames/SceneFiles.h"

namespace simsite {

// Named: the area builds as one unit, where unnamed helpers of files meet.
namespace search_picture {

constexpr int kSceneWidth = 640;
constexpr int kSceneHeight = 360;
constexpr int kPortraitWidth = 240;
constexpr int kPortraitHeight = 300;

// A face's own look: skin and hair tones from its seed.
struct FaceLook
{
    QColor skin;
    QColor hair;
    bool glasses = false;
    bool mask = false;
    bool smile = false;
};

FaceLook LookOf(std::uint64_t seed, const SitePicture* picture)
{
    FaceLook look;
    look.skin = QColor::fromHsv(20 + static_cast<int>(seed % 15), 90 + static_cast<int>((seed >> 4) % 80),
                                140 + static_cast<int>((seed >> 8) % 100));
    look.hair = QColor::fromHsv(25, 120, 20 + static_cast<int>((seed >> 12) % 120));
    if (picture) {
        look.glasses = picture->glass == "yes" || picture->glass == "sunglasses";
        look.mask = picture->mask == "yes";
        look.smile = picture->smile == "yes";
    }
    return look;
}

// A face filling the rectangle: hair, head, eyes, mouth or mask.
void PaintFace(QPainter& painter, const QRectF& area, const FaceLook& look)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.hair);
    painter.drawEllipse(area);
    const QRectF head = area.adjusted(area.width() * 0.1, area.height() * 0.15, -area.width() * 0.1, 0);
    painter.setBrush(look.skin);
    painter.drawEllipse(head);
    const double eye = head.width() * 0.12;
    const double eyeY = head.top() + head.height() * 0.38;
    painter.setBrush(look.glasses ? QColor(20, 20, 20) : QColor(40, 30, 30));
    for (const double x : {0.3, 0.7})
        painter.drawEllipse(QPointF(head.left() + head.width() * x, eyeY), eye, eye * (look.glasses ? 0.8 : 0.5));
    const QRectF mouth(head.left() + head.width() * 0.3, head.top() + head.height() * 0.68, head.width() * 0.4,
                       head.height() * 0.12);
    if (look.mask) {
        painter.setBrush(QColor(220, 235, 240));
        painter.drawRoundedRect(
            mouth.adjusted(-head.width() * 0.12, -head.height() * 0.1, head.width() * 0.12, head.height() * 0.12), 4,
            4);
        return;
    }
    painter.setPen(QPen(QColor(120, 30, 30), std::max(1.0, head.width() * 0.04)));
    painter.setBrush(Qt::NoBrush);
    if (look.smile)
        painter.drawArc(mouth, 180 * 16, 180 * 16);
    else
        painter.drawLine(mouth.bottomLeft(), mouth.bottomRight());
    painter.setPen(Qt::NoPen);
}

QColor KeywordColour(const std::string& keyword)
{
    const QColor named(QString::fromStdString(keyword == "deepBlue"   ? "darkblue"
                                              : keyword == "deepGray" ? "dimgray"
                                                                      : keyword));
    return named.isValid() ? named : QColor(150, 90, 160);
}

void PaintHuman(QPainter& painter, const QRectF& area, const SitePicture& picture)
{
    const QRectF head(area.left() + area.width() * 0.25, area.top(), area.width() * 0.5, area.height() * 0.2);
    PaintFace(painter, head, LookOf(static_cast<std::uint64_t>(picture.slot), &picture));
    painter.setBrush(KeywordColour(picture.jacketColor));
    painter.drawRoundedRect(QRectF(area.left(), head.bottom(), area.width(), area.height() * 0.42), 6, 6);
    painter.setBrush(QColor(40, 40, 70));
    painter.drawRect(QRectF(area.left() + area.width() * 0.12, area.top() + area.height() * 0.62, area.width() * 0.76,
                            area.height() * 0.38));
    if (picture.bag == "yes") {
        painter.setBrush(QColor(90, 60, 30));
        painter.drawRect(QRectF(area.right() - area.width() * 0.3, head.bottom() + area.height() * 0.05,
                                area.width() * 0.3, area.height() * 0.2));
    }
}

void PaintVehicle(QPainter& painter, const QRectF& area, const SitePicture& picture)
{
    painter.setBrush(KeywordColour(picture.color));
    painter.drawRoundedRect(area.adjusted(0, area.height() * 0.3, 0, -area.height() * 0.12), 10, 10);
    painter.drawRoundedRect(area.adjusted(area.width() * 0.18, 0, -area.width() * 0.18, -area.height() * 0.6), 8, 8);
    painter.setBrush(QColor(15, 15, 15));
    for (const double x : {0.2, 0.8})
        painter.drawEllipse(QPointF(area.left() + area.width() * x, area.bottom() - area.height() * 0.12),
                            area.height() * 0.12, area.height() * 0.12);
    const QRectF plate(area.center().x() - area.width() * 0.2, area.top() + area.height() * 0.6, area.width() * 0.4,
                       area.height() * 0.14);
    painter.setBrush(QColor(240, 240, 200));
    painter.drawRect(plate);
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPixelSize(std::max(6, static_cast<int>(plate.height() * 0.8)));
    painter.setFont(font);
    painter.drawText(plate, Qt::AlignCenter, QString::fromStdString(picture.plate));
    painter.setPen(Qt::NoPen);
}

void PaintEvent(QPainter& painter, const QRectF& area, const SitePicture& picture)
{
    painter.setBrush(QColor::fromHsv(picture.eventType * 50 % 360, 200, 230, 200));
    painter.drawEllipse(area);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawText(area, Qt::AlignCenter, QString::number(picture.eventType));
    painter.setPen(Qt::NoPen);
}

// A rider's wheels below the body's legs.
void PaintWheels(QPainter& painter, const QRectF& area, bool threeWheel)
{
    painter.setPen(QPen(QColor(20, 20, 20), std::max(1.0, area.width() * 0.06)));
    painter.setBrush(Qt::NoBrush);
    const double radius = area.width() * 0.3;
    const double y = area.bottom() - radius;
    const std::vector<double> xs = threeWheel ? std::vector<double>{0.0, 0.55, 1.0} : std::vector<double>{0.05, 0.95};
    for (const double x : xs)
        painter.drawEllipse(QPointF(area.left() + area.width() * x, y), radius, radius);
    painter.setPen(Qt::NoPen);
}

QRectF AreaOf(const TargetRect& target, const QSize& size)
{
    return QRectF(target.x * size.width(), target.y * size.height(), target.width * size.width(),
                  target.height * size.height());
}

QImage Portrait(const FaceLook& look, const QString& caption)
{
    QImage image(kPortraitWidth, kPortraitHeight, QImage::Format_RGB32);
    image.fill(QColor(200, 205, 215));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintFace(painter, QRectF(30, 20, kPortraitWidth - 60, kPortraitHeight - 70), look);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, kPortraitHeight - 44, kPortraitWidth, 40), Qt::AlignCenter, caption);
    return image;
}

// A face's seed: its person's, else its slot's, so that a person looks the same in every picture.
std::uint64_t FaceSeedOf(const SitePicture& picture)
{
    return picture.person >= 0 ? static_cast<std::uint64_t>(picture.person) * 7919
                               : static_cast<std::uint64_t>(picture.slot);
}

// A scene's frame of the camera at the device time, before its targets.
QImage SceneBackground(const std::string& cameraName, std::int64_t deviceTimeMs, std::uint64_t frameNumber)
{
    FrameInfo frame;
    frame.cameraName = cameraName;
    frame.deviceTimeMs = deviceTimeMs;
    frame.frameNumber = frameNumber;
    frame.width = kSceneWidth;
    frame.height = kSceneHeight;
    QImage image;
    PaintFrame(image, frame);
    return image;
}

// One target in its area of the scene, a face with the look of faceSeed.
void PaintTarget(QPainter& painter, const QRectF& area, const SitePicture& target, std::uint64_t faceSeed)
{
    switch (target.kind) {
        case PictureKind::Face:
            PaintFace(painter, area, LookOf(faceSeed, &target));
            break;
        case PictureKind::Human:
            PaintHuman(painter, area, target);
            break;
        case PictureKind::Vehicle:
            PaintVehicle(painter, area, target);
            break;
        case PictureKind::Behavior:
            PaintEvent(painter, area, target);
            break;
    }
}

std::string CameraNameOf(const CSite& site, const ChannelRef& channel)
{
    const std::optional<DeviceInfo> device = site.FindDeviceByGUID(channel.device);
    return device ? SceneCameraName(*device, channel.channel) : "Channel " + std::to_string(channel.channel);
}

// The file of a picture name, its scene made by sceneFile.
QByteArray PictureFileOf(const CSite& site, const ChannelRef& channel, const std::string& name,
                         QByteArray (*sceneFile)(const SceneSource&))
{
    const std::optional<PictureName> parsed = ParsePictureName(name);
    if (!parsed)
        return QByteArray();
    if (parsed->role == PictureName::Role::Person) {
        const std::optional<LibraryPerson> person =
            LibraryPersonAt(site, channel.device, static_cast<int>(parsed->number));
        return person ? JpegOf(LibraryPersonFrame(*person)) : QByteArray();
    }
    const std::optional<SitePicture> picture =
        PictureAt(site, channel.device, channel.channel, parsed->kind, parsed->number);
    if (!picture)
        return QByteArray();
    if (parsed->role == PictureName::Role::CloseUp)
        return picture->closeUp ? JpegOf(FaceCloseUpFrame(*picture)) : QByteArray();
    return sceneFile({*picture, CameraNameOf(site, channel)});
}

}  // namespace search_picture

QImage SearchSceneFrame(const SitePicture& picture, const std::string& cameraName)
{
    QImage image =
        search_picture::SceneBackground(cameraName, picture.time * 1000, static_cast<std::uint64_t>(picture.slot));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = search_picture::AreaOf(picture.target, image.size());
    search_picture::PaintTarget(painter, area, picture, search_picture::FaceSeedOf(picture));
    return image;
}

QImage CaptureSceneFrame(const std::vector<SitePicture>& targets, const std::string& cameraName,
                         std::int64_t deviceTimeMs)
{
    QImage image = search_picture::SceneBackground(cameraName, deviceTimeMs, 0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const SitePicture& target : targets) {
        const QRectF area = search_picture::AreaOf(target.target, image.size());
        search_picture::PaintTarget(painter, area, target, static_cast<std::uint64_t>(target.slot));
        if (target.kind == PictureKind::Human && target.ride == "yes")
            search_picture::PaintWheels(painter, area, target.vehicleType == "threeWheelVehicle");
    }
    return image;
}

QImage FaceCloseUpFrame(const SitePicture& picture)
{
    return search_picture::Portrait(search_picture::LookOf(search_picture::FaceSeedOf(picture), &picture), QString());
}

QImage LibraryPersonFrame(const LibraryPerson& person)
{
    return search_picture::Portrait(search_picture::LookOf(static_cast<std::uint64_t>(person.index) * 7919, nullptr),
                                    QString::fromStdString(person.name));
}

std::string SceneCameraName(const DeviceInfo& device, int channel)
{
    for (const ElementInfo& element : device.channels) {
        if (element.number == channel)
            return element.name;
    }
    return "Channel " + std::to_string(channel);
}

QByteArray SearchPictureFile(const CSite& site, const ChannelRef& channel, const std::string& name)
{
    return search_picture::PictureFileOf(site, channel, name, &PaintScene);
}

QByteArray ServedSearchPictureFile(const CSite& site, const ChannelRef& channel, const std::string& name)
{
    return search_picture::PictureFileOf(site, channel, name, &SceneFile);
}

}  // namespace simsite
