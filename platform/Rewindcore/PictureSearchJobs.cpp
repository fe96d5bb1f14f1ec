// The machinery the picture searches share: the channels a search asks, the
// site's matches and pictures of a window, and the scenes painted ahead.
#include "Rewindcore/PictureSearchJobs.h"

#include <algorithm>
#include <climits>

#include <QByteArray>

#include "Rewindcore/LibraryCall.h"
#include "Rewindcore/Rewindcore.h"
#include "SimulatedSite/Site.h"

namespace Rewindcore {

namespace picture_search {

bool ChannelsOf(const std::vector<const corvane::ICamera*>& cameras, Question& question)
{
    question.channels.clear();
    for (const corvane::ICamera* camera : cameras) {
        std::string device;
        const std::optional<SearchedChannel> channel = camera ? SiteChannelOf(*camera, device) : std::nullopt;
        if (!camera)
            return FailCommand(kErrorBadArgument);
        if (!channel)
            return FailCommand(kErrorUnknownChannel);
        if (!question.strDevice.empty() && device != question.strDevice)
            return FailCommand(kErrorBadArgument);
        question.strDevice = device;
        question.channels.push_back(*channel);
        question.query.channels.push_back(channel->iChannel);
    }
    return !question.channels.empty() || FailCommand(kErrorBadArgument);
}

bool ChannelsOf(const std::vector<corvane::ICamera*>& cameras, Question& question)
{
    return ChannelsOf(std::vector<const corvane::ICamera*>(cameras.begin(), cameras.end()), question);
}

const SearchedChannel* FindChannel(const Question& question, int channel)
{
    for (const SearchedChannel& searched : question.channels) {
        if (searched.iChannel == channel)
            return &searched;
    }
    return nullptr;
}

std::shared_ptr<const std::vector<unsigned char>> SceneBytes(const SitePicture& picture, const SearchedChannel& channel)
{
    const QByteArray jpeg = simsite::SceneFile({picture, channel.strCameraName});
    return std::make_shared<const std::vector<unsigned char>>(jpeg.begin(), jpeg.end());
}

void FillPlain(PlainPictureInfo& plain, const SitePicture& picture, const SearchedChannel& channel, bool bytes)
{
    const std::string name = simsite::ScenePictureName(picture.kind, picture.slot);
    std::copy_n(name.begin(), std::min(name.size(), plain.szFileName.size() - 1), plain.szFileName.begin());
    plain.rect = RectOf(picture.target);
    plain.pPlaybackFile = ClipOf(channel, static_cast<std::time_t>(picture.time));
    if (bytes) {
        plain.pPicBuf = SceneBytes(picture, channel);
        plain.uPicLen = static_cast<unsigned int>(plain.pPicBuf->size());
    }
}

DeviceView ViewOf(const std::string& device)
{
    return {simsite::CSite::Instance()->FindDeviceByGUID(device).value_or(simsite::DeviceInfo())};
}

std::uint64_t Total(const Question& question)
{
    const std::uint64_t total = simsite::CountPictures(*simsite::CSite::Instance(), question.strDevice, question.query);
    return question.uMostMatches > 0 ? std::min(total, question.uMostMatches) : total;
}

std::vector<SitePicture> Fetch(const Question& question, std::uint64_t total, const Window& window)
{
    if (window.uFrom >= total)
        return {};
    const std::uint64_t count = std::min(window.uCount, total - window.uFrom);
    return simsite::FindPictures(*simsite::CSite::Instance(), question.strDevice, question.query, window.uFrom, count);
}

unsigned int Clamped(std::uint64_t count)
{
    return static_cast<unsigned int>(std::min<std::uint64_t>(count, UINT_MAX));
}

// The window a client that turns to the next page asks for next.
Window NextWindow(const Window& window)
{
    return {window.uFrom + window.uCount, window.uCount};
}

void PaintAhead(const Question& question, std::uint64_t total, const Window& window,
                const std::vector<SitePicture>& pictures, const DeviceView& device, const Ahead& ahead,
                bool nextWindow)
{
    if (!ahead)
        return;
    simsite::PaintScenesAhead(ahead(question, pictures, device));
    if (nextWindow)
        simsite::PaintScenesAhead(ahead(question, Fetch(question, total, NextWindow(window)), device));
}

}  // namespace picture_search

}  // namespace Rewindcore
