#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Rewindcore/FaceLibImageInfo.h"
#include "Rewindcore/PictureRecords.h"
#include "Rewindcore/PictureSearchFiles.h"
#include "Rewindcore/PictureSearchSupport.h"
#include "Rewindcore/SearchCore.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SiteFrames/DevicePictures.h"
#include "SiteFrames/SceneFiles.h"

namespace corvane {
class ICamera;
}  // namespace corvane

// Inside the playback library only: how the picture searches of
// PictureSearchFiles*.cpp ask the site and keep its answers. The question of
// a search, the store of its records, and the job that fetches a window of
// the matches as records.
namespace Rewindcore {

// Named: the library builds as one unit, where unnamed helpers of files meet.
namespace picture_search {

using simsite::PictureKind;
using simsite::PictureQuery;
using simsite::SitePicture;

// What one search asks the device: its question, the device and the
// channels' cameras.
struct Question
{
    std::string strDevice;
    PictureQuery query;
    std::vector<SearchedChannel> channels;
    // The device caps its total at this many; 0 for no cap.
    std::uint64_t uMostMatches = 0;
};

using Records = std::variant<std::monostate, std::vector<FacePictureInfo>, std::vector<VehiclePictureInfo>,
                             std::vector<BehaviorPictureInfo>, std::vector<HumanImageInfo>, std::vector<FCImageInfo>,
                             std::vector<VehicleQVIXImageInfo>, std::vector<FaceLibImageInfo>>;

// The cameras of one device as searched channels; false, with the last
// error, for none, a null or unknown one, or cameras of several devices.
bool ChannelsOf(const std::vector<const corvane::ICamera*>& cameras, Question& question);
bool ChannelsOf(const std::vector<corvane::ICamera*>& cameras, Question& question);
// The searched channel of that channel number; null for none.
const SearchedChannel* FindChannel(const Question& question, int channel);
// The plain block of a picture; the picture bytes when the device sends them.
void FillPlain(PlainPictureInfo& plain, const SitePicture& picture, const SearchedChannel& channel, bool bytes);

// The device's view of the channels: the QVIX numbers and URLs need its
// channel list and address.
struct DeviceView
{
    simsite::DeviceInfo device;

    int Qvix(int channel) const { return simsite::QvixChannelOf(device, channel); }
    std::string Url(int channel, const std::string& name) const
    {
        return simsite::DevicePictureUrl(device, channel, name);
    }
};

DeviceView ViewOf(const std::string& device);

// The 0-based matches of a window, with the device's cap.
struct Window
{
    std::uint64_t uFrom = 0;
    std::uint64_t uCount = 0;
};

// The device's total of matches of the question, within its cap.
std::uint64_t Total(const Question& question);
// The pictures of the window of the total's matches; none past the total.
std::vector<SitePicture> Fetch(const Question& question, std::uint64_t total, const Window& window);
// The count, at most UINT_MAX.
unsigned int Clamped(std::uint64_t count);

using Keeper = std::function<void(unsigned int total, unsigned int firstNumber, Records records)>;

// What a picture search holds: the device's total of its last search, the
// records of its last answer numbered from their first number, and the
// question of its last count search (device SDK searches fetch from it).
class CStore
{
public:
    template <class Record>
    std::vector<Record> Range(unsigned int first, unsigned int last) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto* held = std::get_if<std::vector<Record>>(&m_records);
        std::vector<Record> range;
        if (!held || held->empty() || first == 0 || last < first)
            return range;
        const std::uint64_t from = std::max(first, m_uFirstNumber);
        const std::uint64_t to = std::min<std::uint64_t>(last, std::uint64_t(m_uFirstNumber) + held->size() - 1);
        for (std::uint64_t number = from; number <= to; ++number)
            range.push_back((*held)[number - m_uFirstNumber]);
        return range;
    }

    template <class Record>
    std::vector<Record> All() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto* held = std::get_if<std::vector<Record>>(&m_records);
        return held ? *held : std::vector<Record>();
    }

    unsigned int MatchCount() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_uMatchCount;
    }

    std::optional<Question> CountQuestion() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_question;
    }

    void SetCountQuestion(const Question& question)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_question = question;
    }

    // Runs under the search core's lock when an answer is kept.
    Keeper MakeKeeper()
    {
        return [this](unsigned int total, unsigned int firstNumber, Records records) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_uMatchCount = total;
            m_uFirstNumber = firstNumber;
            m_records = std::move(records);
        };
    }

private:
    mutable std::mutex m_mutex;
    unsigned int m_uMatchCount = 0;
    unsigned int m_uFirstNumber = 1;
    Records m_records;
    std::optional<Question> m_question;
};

// A record of a picture of the searched channel on the device.
template <class Record>
using Maker = std::function<Record(const SitePicture&, const SearchedChannel&, const DeviceView&)>;

// The scenes of an answer's pictures the device paints ahead, side by side,
// because they are asked for next; none when nothing is to be painted ahead.
using Ahead = std::function<std::vector<simsite::SceneSource>(const Question&, const std::vector<SitePicture>&,
                                                              const DeviceView&)>;

// The scenes of the pictures of searched channels, under the camera names nameOf gives.
template <class NameOf>
std::vector<simsite::SceneSource> ScenesOf(const Question& question, const std::vector<SitePicture>& pictures,
                                           const NameOf& nameOf)
{
    std::vector<simsite::SceneSource> scenes;
    for (const SitePicture& picture : pictures) {
        if (const SearchedChannel* channel = FindChannel(question, picture.channel))
            scenes.push_back({picture, nameOf(*channel, picture)});
    }
    return scenes;
}

// The answer's scenes are painted first, then, with nextWindow, those of the
// next window: an SDK client turning the pages by index finds them ready, as
// a device that has its pictures stored hands them out at once.
void PaintAhead(const Question& question, std::uint64_t total, const Window& window,
                const std::vector<SitePicture>& pictures, const DeviceView& device, const Ahead& ahead,
                bool nextWindow);

template <class Record>
std::shared_ptr<std::vector<Record>> MakeRecords(const Question& question, std::uint64_t total, const Window& window,
                                                 const Maker<Record>& make, const Ahead& ahead, bool nextWindow)
{
    const std::vector<SitePicture> pictures = Fetch(question, total, window);
    const DeviceView device = ViewOf(question.strDevice);
    PaintAhead(question, total, window, pictures, device, ahead, nextWindow);
    auto records = std::make_shared<std::vector<Record>>();
    for (const SitePicture& picture : pictures) {
        const SearchedChannel* channel = FindChannel(question, picture.channel);
        if (channel)
            records->push_back(make(picture, *channel, device));
    }
    return records;
}

// The device's answer with the records of a window of its matches, and its
// total; the records are numbered from firstNumber.
template <class Record>
CSearchCore::Job FetchJob(const char* command, std::shared_ptr<const Question> question, Window window,
                          unsigned int firstNumber, Maker<Record> make, Keeper keep, Ahead ahead,
                          bool nextWindow = false)
{
    return [command, question, window, firstNumber, make, keep, ahead, nextWindow](const CameraSource&) {
        CSearchCore::Answered answered;
        answered.iError = DeviceAnswer(command);
        if (answered.iError != 0)
            return answered;
        const std::uint64_t total = Total(*question);
        const auto records = MakeRecords(*question, total, window, make, ahead, nextWindow);
        answered.uCount = static_cast<std::uint32_t>(records->size());
        answered.keep = [keep, total, firstNumber, records] {
            keep(Clamped(total), firstNumber, Records(std::move(*records)));
        };
        return answered;
    };
}

}  // namespace picture_search

// A picture search keeps its answers in its store.
struct CPictureSearchFile::State : picture_search::CStore
{
};

}  // namespace Rewindcore
