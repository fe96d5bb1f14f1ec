#include "DevicePlugins/SiteCapture.h"

#include "CorvaGUIToolkit/TargetPath.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/FramePainter.h"
#include "SiteFrames/PictureFile.h"
#include "libFoundry/Log.h"

#include <QFile>
#include <QImage>

namespace DevicePlugins {

namespace {

// The size of the sub stream, which captures are taken from.
constexpr int kCaptureWidth = 640;
constexpr int kCaptureHeight = 360;

}  // namespace

std::string CapturePathOf(const std::string& channelGUID)
{
    return CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("ChannelCapture/")).toStdString() +
           simsite::SafeFileName(channelGUID) + ".jpg";
}

bool WriteCapture(simsite::CSite& site, const simsite::ElementView& channel)
{
    if (!channel.element.online || !channel.device.IsReached()) {
        FOUNDRY_LOG_WARN("DevicePlugins", "No capture of channel %s: it is offline.", channel.element.guid.c_str());
        return false;
    }
    simsite::FrameInfo frame;
    frame.cameraName = channel.element.name;
    frame.deviceTimeMs = site.Media().NowMs();
    frame.width = kCaptureWidth;
    frame.height = kCaptureHeight;
    QImage picture;
    simsite::PaintFrame(picture, frame);
    // Written beside the last capture first, so that a failed write keeps it.
    const std::string path = CapturePathOf(channel.element.guid);
    const std::string written =
        simsite::NewFilePath(QString::fromStdString(path).section(QLatin1Char('/'), 0, -2).toStdString(),
                             simsite::SafeFileName(channel.element.guid) + ".new", ".jpg");
    if (written.empty() || !simsite::SavePicture(picture, written, "JPG"))
        return false;
    QFile::remove(QString::fromStdString(path));
    if (!QFile::rename(QString::fromStdString(written), QString::fromStdString(path))) {
        QFile::remove(QString::fromStdString(written));
        FOUNDRY_LOG_ERROR("DevicePlugins", "Capture of channel %s not kept at %s.", channel.element.guid.c_str(),
                          path.c_str());
        return false;
    }
    return true;
}

QImage CaptureOf(const std::string& channelGUID)
{
    return QImage(QString::fromStdString(CapturePathOf(channelGUID)));
}

}  // namespace DevicePlugins
