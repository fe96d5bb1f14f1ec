#include "SiteFrames/RoadTrafficPicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <string>

#include "SimulatedSite/ChannelMedia.h"
#include "SimulatedSite/RoadTrafficCaptures.h"
#include "SimulatedSite/SiteLog.h"
#include "SiteFrames/FramePainter.h"
#include "libFoundry/Log.h"

namespace simsite {

// Named: the area builds as one unit, where unnamed helpers of files meet.
namespace capture_jpeg {

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 360;
constexpr int kQualities[] = {85, 70, 55, 40, 25, 10};
// A comment segment: marker (2 bytes), length (2 bytes, counting itself) and text.
constexpr int kSegmentHead = 4;
constexpr int kLargestSegment = 2 + 0xFFFF;

QByteArray Encode(const QImage& picture, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    return writer.write(picture) ? bytes : QByteArray();
}

QByteArray CommentSegment(int total)
{
    QByteArray segment(total, '\0');
    const int length = total - 2;
    segment[0] = '\xFF';
    segment[1] = '\xFE';
    segment[2] = static_cast<char>((length >> 8) & 0xFF);
    segment[3] = static_cast<char>(length & 0xFF);
    return segment;
}

// Comment segments of exactly `pad` bytes; pad is 0 or at least kSegmentHead.
QByteArray Padding(int pad)
{
    QByteArray padding;
    while (pad > 0) {
        int segment = std::min(pad, kLargestSegment);
        // Never leave a remainder too short for a segment of its own.
        if (pad - segment > 0 && pad - segment < kSegmentHead)
            segment = pad - kSegmentHead;
        padding += CommentSegment(segment);
        pad -= segment;
    }
    return padding;
}

}  // namespace capture_jpeg

QByteArray JpegOfSize(const QImage& picture, std::uint32_t size)
{
    if (picture.isNull())
        return QByteArray();
    for (const int quality : capture_jpeg::kQualities) {
        const QByteArray jpeg = capture_jpeg::Encode(picture, quality);
        // The start-of-image marker comes first; the comments go right after it.
        if (jpeg.size() < 2 || static_cast<std::uint32_t>(jpeg.size()) > size)
            continue;
        const std::uint32_t pad = size - static_cast<std::uint32_t>(jpeg.size());
        if (pad != 0 && pad < static_cast<std::uint32_t>(capture_jpeg::kSegmentHead))
            continue;
        return jpeg.left(2) + capture_jpeg::Padding(static_cast<int>(pad)) + jpeg.mid(2);
    }
    return QByteArray();
}

QByteArray RoadTrafficPictureFile(const RoadTrafficCapture& capture, std::uint32_t channel, int picture,
                                  std::uint32_t size)
{
    FrameInfo frame;
    frame.cameraName = "Channel " + std::to_string(channel);
    frame.deviceTimeMs = capture.time * 1000;
    frame.frameNumber = static_cast<std::uint64_t>(capture.slot);
    frame.width = capture_jpeg::kPictureWidth;
    frame.height = capture_jpeg::kPictureHeight;
    frame.caption = capture.plate + "  " + std::to_string(picture + 1) + "/" + std::to_string(capture.pictureCount);
    QImage image;
    PaintFrame(image, frame);
    const QByteArray file = JpegOfSize(image, size);
    if (file.isEmpty())
        FOUNDRY_LOG_ERROR(kSiteLogger, "Capture picture of %lld not made at %u bytes.",
                          static_cast<long long>(capture.slot), size);
    return file;
}

}  // namespace simsite
