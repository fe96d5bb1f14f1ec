// What every picture search of the library asks the site: a camera's channel,
// the recording around a picture, the times in the device's text, and the
// device's scripted answer to a command.
#include "Rewindcore/PictureSearchSupport.h"

#include <algorithm>
#include <string>

#include <QDateTime>

#include "Rewindcore/PlaybackFile.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/ICamera.h"

namespace Rewindcore {

namespace picture_search {

// How far around a picture its clip is looked for, in seconds, and how long
// the clip of a picture without a recording is.
constexpr std::time_t kClipReach = 30;
constexpr std::time_t kBareClipSeconds = 30;
constexpr char kCaptureTimeFormat[] = "yyyy-MM-ddThh:mm:ss";

// The channel's camera, through the site: its device GUID and channel
// number there; none for a camera the site does not know.
std::optional<SearchedChannel> SiteChannelOf(const corvane::ICamera& camera, std::string& device)
{
    SearchedChannel channel;
    channel.source = SourceOf(camera, false);
    channel.strCameraName = camera.GetCameraName();
    const std::optional<simsite::ElementView> view =
        simsite::CSite::Instance()->FindElement(channel.source.strChannelGUID);
    if (!view || view->kind != simsite::ElementKind::Channel)
        return std::nullopt;
    device = view->device.guid;
    channel.iChannel = view->element.number;
    return channel;
}

// The recording of the camera that covers the picture's time, else the
// nearest one within kClipReach; without one, a file of the moments around
// the picture, which the playback finds no recording in.
std::shared_ptr<CPlaybackFile> ClipOf(const SearchedChannel& channel, std::time_t time)
{
    const std::vector<simsite::RecordSpan> spans = simsite::CSite::Instance()->Media().FindRecordings(
        channel.source.strChannelGUID, channel.source.iChannelNo, time - kClipReach, time + kClipReach + 1);
    const auto distance = [time](const simsite::RecordSpan& span) {
        return time < span.begin ? span.begin - time : time >= span.end ? time - span.end + 1 : 0;
    };
    const auto nearest = std::min_element(spans.begin(), spans.end(), [&](const auto& one, const auto& other) {
        return distance(one) < distance(other);
    });
    if (nearest == spans.end())
        return MakeRecordFile(simsite::kDVRFile, "clip_" + std::to_string(time), time - kBareClipSeconds / 2,
                              time + kBareClipSeconds / 2, 0, simsite::kScheduleRecord, false);
    return MakeRecordFile(nearest->fileKind, nearest->fileName, nearest->begin, nearest->end, nearest->sizeBytes,
                          nearest->recordType, nearest->card);
}

PictureRect RectOf(const simsite::TargetRect& target)
{
    return {target.x, target.y, target.width, target.height};
}

std::string CaptureTimeOf(std::int64_t time)
{
    return QDateTime::fromSecsSinceEpoch(time, Qt::UTC).toString(kCaptureTimeFormat).toStdString();
}

// Device wall-clock seconds of an ISO date-time text; its zone suffix, if
// any, is the device's own and left aside.
std::optional<std::int64_t> DeviceSecondsOf(const std::string& text)
{
    QDateTime time = QDateTime::fromString(QString::fromStdString(text).left(19), Qt::ISODate);
    if (!time.isValid())
        return std::nullopt;
    time.setTimeSpec(Qt::UTC);
    return time.toSecsSinceEpoch();
}

// Journals the device's answer to the command and takes its scripted
// outcome: 0, or the code a test made it fail with.
std::int32_t DeviceAnswer(const char* command)
{
    const simsite::Outcome outcome =
        simsite::CSite::Instance()->Call(std::string("Rewindcore.") + command + ".Answer", {});
    return outcome.succeed ? 0 : static_cast<std::int32_t>(outcome.errorCode);
}

}  // namespace picture_search

}  // namespace Rewindcore
