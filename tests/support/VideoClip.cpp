#include "support/VideoClip.h"

#include <QDateTime>
#include <QImage>

#include "SimulatedSite/ChannelMedia.h"
#include "SiteFrames/FrameFile.h"
#include "SiteFrames/FramePainter.h"

namespace corvane::test {

std::int64_t ClipStartMs()
{
    return QDateTime(QDate(2020, 3, 4), QTime(5, 6, 7)).toMSecsSinceEpoch();
}

bool WriteVideoClip(const std::string& path, int count, int intervalMs, std::int64_t startMs, QSize size)
{
    simsite::CFrameFileWriter writer;
    if (!writer.Create(path))
        return false;
    for (int i = 0; i < count; ++i) {
        simsite::FrameInfo frame;
        frame.cameraName = "cam1";
        frame.frameNumber = static_cast<std::uint64_t>(i);
        frame.deviceTimeMs = startMs + static_cast<std::int64_t>(intervalMs) * i;
        frame.width = size.width();
        frame.height = size.height();
        QImage picture;
        simsite::PaintFrame(picture, frame);
        if (!writer.Append(frame.deviceTimeMs, picture))
            return false;
    }
    writer.Close();
    return true;
}

}  // namespace corvane::test
