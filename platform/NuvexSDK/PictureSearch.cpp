#include "NuvexSDK/PictureSearch.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "NuvexSDK/DeviceTime.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/RoadTrafficCaptures.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/RoadTrafficPicture.h"

// The searches walk the site's capture slots lazily: a search keeps only its
// place, so a search over any period costs the same memory.
namespace nvx::picturesearch {
namespace {

using details::BeginCall;
using details::DeviceTime;
using details::Fail;
using details::FailHandle;
using details::PointerText;
using details::Seconds;

constexpr int kFirstPictureHandle = 1 << 21;
// Slots one fetch looks at before it answers "still searching", so that a
// fetch returns soon even when few captures match.
constexpr std::int64_t kSlotsPerFetch = 100000;
constexpr int kAllProvinces = 255;

struct Search
{
    // The channel asked, which names the pictures, and the channel whose
    // captures it holds (a storage server holds the cameras it records).
    std::uint32_t channel = 0;
    simsite::ChannelRef source;
    std::int64_t begin = 0;
    std::int64_t end = 0;
    int pictureType = 0;
    int province = kAllProvinces;
    std::string plate;
    std::int64_t nextSlot = 0;
    std::int64_t lastSlot = -1;
    // The capture whose pictures are being handed out, and the next one of them.
    std::optional<simsite::RoadTrafficCapture> capture;
    int nextPicture = 0;
    // A device answers "still searching" once before its first picture.
    bool answeredSearching = false;
    // The records a test scripted (CSite::ScriptRecords) instead of the
    // captures, handed out in order.
    std::optional<std::deque<std::vector<std::uint8_t>>> scripted;
};

std::mutex g_mutex;
std::map<int, Search> g_searches;
int g_nextHandle = kFirstPictureHandle;

simsite::ChannelRef SourceOf(const simsite::DeviceInfo& device, std::uint32_t channel)
{
    return simsite::CSite::Instance()->SourceOf(simsite::ChannelRef{device.guid, static_cast<int>(channel)});
}

std::uint32_t SizeOf(const simsite::ChannelRef& source, std::int64_t slot, int picture)
{
    return simsite::RoadTrafficPictureSize(source.device, {static_cast<std::uint32_t>(source.channel), slot, picture});
}

simsite::RoadTrafficCapture CaptureOf(const simsite::ChannelRef& source, std::int64_t slot)
{
    return simsite::RoadTrafficCaptureAt(source.device, static_cast<std::uint32_t>(source.channel), slot);
}

bool Matches(const Search& search, const simsite::RoadTrafficCapture& capture)
{
    const bool anyProvince = search.province < 1 || search.province > 34;
    return capture.time >= search.begin && capture.time <= search.end && capture.pictureType == search.pictureType &&
           (anyProvince || capture.province == search.province) &&
           capture.plate.find(search.plate) != std::string::npos;
}

// The next matching capture within the fetch's share of slots; false when
// there is none (yet).
bool NextCapture(Search& search)
{
    const std::int64_t stop = std::min(search.lastSlot, search.nextSlot + kSlotsPerFetch - 1);
    for (; search.nextSlot <= stop; ++search.nextSlot) {
        simsite::RoadTrafficCapture capture = CaptureOf(search.source, search.nextSlot);
        if (Matches(search, capture)) {
            search.capture = std::move(capture);
            search.nextPicture = 0;
            ++search.nextSlot;
            return true;
        }
    }
    return false;
}

template <std::size_t N>
void PutText(char (&field)[N], const std::string& text)
{
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

void FillRecord(const Search& search, NVX_FIND_PICTURE& record)
{
    const simsite::RoadTrafficCapture& capture = *search.capture;
    const simsite::RoadTrafficPictureRef picture{search.channel, capture.slot, search.nextPicture};
    std::memset(&record, 0, sizeof record);
    PutText(record.sFileName, simsite::RoadTrafficPictureName(picture));
    record.struTime = DeviceTime(capture.time);
    record.dwFileSize = SizeOf(search.source, capture.slot, search.nextPicture);
    record.byMoreFile = search.nextPicture + 1 < capture.pictureCount ? 1 : 0;
    record.byVehicleType = static_cast<std::uint8_t>(capture.vehicleType);
    PutText(record.sLicense, capture.plate);
}

int Next(Search& search, NVX_FIND_PICTURE& record)
{
    if (!search.answeredSearching) {
        search.answeredSearching = true;
        return NVX_FIND_PICTURE_SEARCHING;
    }
    if (search.scripted) {
        if (search.scripted->empty())
            return NVX_FIND_PICTURE_NO_MORE;
        // A short record fills the front of the caller's, a long one is cut.
        const std::vector<std::uint8_t>& bytes = search.scripted->front();
        std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
        search.scripted->pop_front();
        return NVX_FIND_PICTURE_FOUND;
    }
    if (!search.capture || search.nextPicture >= search.capture->pictureCount) {
        search.capture.reset();
        if (!NextCapture(search))
            return search.nextSlot > search.lastSlot ? NVX_FIND_PICTURE_NO_MORE : NVX_FIND_PICTURE_SEARCHING;
    }
    FillRecord(search, record);
    ++search.nextPicture;
    return NVX_FIND_PICTURE_FOUND;
}

int FailStatus(std::uint32_t code)
{
    Fail(code);
    return NVX_FIND_PICTURE_EXCEPTION;
}

}  // namespace
}  // namespace nvx::picturesearch

int NVX_FindPicture(int loginID, const tagNVX_FIND_PICTURE_PARAM* condition)
{
    using namespace nvx::picturesearch;
    std::vector<std::string> arguments{std::to_string(loginID), nvx::details::HexText(condition, sizeof *condition)};
    if (!BeginCall(__func__, std::move(arguments)))
        return -1;
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(loginID);
    if (!device)
        return FailHandle(NVX_ERR_UNKNOWN_LOGIN);
    if (!condition || condition->dwSize != sizeof *condition || condition->lChannel < 0)
        return FailHandle(NVX_ERR_PARAMETER);
    Search search;
    search.channel = static_cast<std::uint32_t>(condition->lChannel);
    search.source = SourceOf(*device, search.channel);
    // No capture is older than 1970.
    search.begin = std::max<std::int64_t>(0, Seconds(condition->struStartTime));
    search.end = Seconds(condition->struStopTime);
    if (Seconds(condition->struStartTime) > search.end)
        return FailHandle(NVX_ERR_PARAMETER);
    search.pictureType = condition->byFileType;
    search.province = condition->byProvince;
    search.plate.assign(condition->sLicense, strnlen(condition->sLicense, sizeof condition->sLicense));
    search.nextSlot = simsite::RoadTrafficSlotOf(search.begin);
    search.lastSlot = search.end < 0 ? -1 : simsite::RoadTrafficSlotOf(search.end);
    if (auto scripted = simsite::CSite::Instance()->TakeScriptedRecords(__func__))
        search.scripted.emplace(scripted->begin(), scripted->end());
    std::lock_guard<std::mutex> lock(g_mutex);
    const int handle = g_nextHandle++;
    g_searches.emplace(handle, std::move(search));
    return handle;
}

int NVX_FindNextPicture(int findHandle, NVX_FIND_PICTURE* record)
{
    using namespace nvx::picturesearch;
    if (!BeginCall(__func__, {std::to_string(findHandle), PointerText(record)}))
        return NVX_FIND_PICTURE_EXCEPTION;
    if (!record)
        return FailStatus(NVX_ERR_PARAMETER);
    std::lock_guard<std::mutex> lock(g_mutex);
    const auto found = g_searches.find(findHandle);
    if (found == g_searches.end())
        return FailStatus(NVX_ERR_UNKNOWN_HANDLE);
    return Next(found->second, *record);
}

bool NVX_CloseFindPicture(int findHandle)
{
    using namespace nvx::picturesearch;
    if (!BeginCall(__func__, {std::to_string(findHandle)}))
        return false;
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_searches.erase(findHandle) == 1 || Fail(NVX_ERR_UNKNOWN_HANDLE);
}

namespace nvx::details {

std::optional<std::vector<std::uint8_t>> CapturePictureFile(int loginID, const std::string& pictureName)
{
    using namespace nvx::picturesearch;
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(loginID);
    const std::optional<simsite::RoadTrafficPictureRef> picture = simsite::ParseRoadTrafficPictureName(pictureName);
    if (!device || !picture)
        return std::nullopt;
    const simsite::ChannelRef source = SourceOf(*device, picture->channel);
    const simsite::RoadTrafficCapture capture = CaptureOf(source, picture->slot);
    if (picture->picture >= capture.pictureCount)
        return std::nullopt;
    const std::uint32_t size = SizeOf(source, picture->slot, picture->picture);
    const QByteArray file =
        simsite::RoadTrafficPictureFile(capture, static_cast<std::uint32_t>(source.channel), picture->picture, size);
    if (static_cast<std::uint32_t>(file.size()) != size)
        return std::nullopt;
    return std::vector<std::uint8_t>(file.begin(), file.end());
}

}  // namespace nvx::details

int NVX_SDKChannelToQVIX(int loginID, int channel, int direction)
{
    using namespace nvx::picturesearch;
    if (!BeginCall(__func__, {std::to_string(loginID), std::to_string(channel), std::to_string(direction)}))
        return -1;
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(loginID);
    if (!device)
        return FailHandle(NVX_ERR_UNKNOWN_LOGIN);
    if (direction != 1)
        return FailHandle(NVX_ERR_PARAMETER);
    // The site numbers the HTTP interface's channels, as its picture searches do.
    const int qvix = simsite::QvixChannelOf(*device, channel);
    return qvix > 0 ? qvix : FailHandle(NVX_ERR_PARAMETER);
}
