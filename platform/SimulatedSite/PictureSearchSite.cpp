#include "SimulatedSite/PictureSearchSite.h"

#include <json/json.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <tuple>
#include <unordered_map>

#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteLog.h"
#include "libFoundry/Log.h"

namespace simsite {

// Named: the area builds as one unit, where unnamed helpers of files meet.
namespace picture_seeds {

constexpr const char* kAgeGroups[] = {"unknown", "infant", "kid",    "child",      "teenager",
                                      "young",   "prime",  "middle", "middleAged", "old"};
constexpr const char* kGenders[] = {"male", "female", "male", "female", "unknown"};
constexpr const char* kGlasses[] = {"no", "no", "yes", "sunglasses", "unknown"};
constexpr const char* kYesNo[] = {"no", "no", "yes", "unknown"};
constexpr const char* kColors[] = {"white",    "silver", "gray",   "black",   "red",    "deepBlue",
                                   "blue",     "yellow", "green",  "brown",   "pink",   "purple",
                                   "deepGray", "cyan",   "orange", "mixture", "unknown"};
constexpr const char* kVehicleColors[] = {"white", "black", "silver", "gray", "red", "blue", "yellow", "green"};
constexpr const char* kVehicleTypes[] = {"vehicle", "SUVMPV", "van", "truck", "largeBus", "mediumBus", "buggy"};
constexpr const char* kDirections[] = {"forward", "back", "eastWest", "westEast", "southNorth", "noerthSouth"};
constexpr char kPlateLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr char kPlateSymbols[] = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr const char* kGivenNames[] = {"Ada",  "Ben",  "Chen", "Dana", "Eli",  "Fay",  "Gus",  "Hana",
                                       "Ivan", "Jia",  "Kofi", "Lena", "Mara", "Nils", "Omar", "Pia",
                                       "Quan", "Rosa", "Sami", "Tara", "Ugo",  "Vera", "Wen",  "Yara"};
constexpr const char* kFamilyNames[] = {"Abbott", "Brandt", "Costa",  "Dubois", "Ekstrom",   "Fischer", "Garcia",
                                        "Hughes", "Ito",    "Jensen", "Kowal",  "Lindqvist", "Moreau"};
constexpr char kLibraryID[] = "1";
constexpr char kLibraryName[] = "Staff";
constexpr char kPersonIDBase[] = "P";
// Shares of a hundred.
constexpr int kMatchedShare = 35;
constexpr int kCloseUpShare = 75;
constexpr int kFalseAlarmShare = 10;
constexpr int kSimilarShare = 15;

template <class T, std::size_t N>
constexpr std::size_t CountOf(const T (&)[N])
{
    return N;
}

class CHash
{
public:
    CHash& Mix(std::uint64_t value)
    {
        for (int i = 0; i < 8; ++i) {
            m_hash ^= (value >> (8 * i)) & 0xFF;
            m_hash *= 1099511628211ull;
        }
        return *this;
    }
    CHash& Mix(const std::string& text)
    {
        for (const char c : text) {
            m_hash ^= static_cast<std::uint8_t>(c);
            m_hash *= 1099511628211ull;
        }
        return Mix(text.size());
    }
    std::uint64_t Value() const { return m_hash ^ (m_hash >> 29); }

private:
    std::uint64_t m_hash = 14695981039346656037ull;
};

// The numbers a picture's fields are drawn from: one per salt.
class CDraw
{
public:
    CDraw(const std::string& device, int channel, PictureKind kind, std::int64_t slot, std::uint32_t seed)
    {
        m_base.Mix(device).Mix(static_cast<std::uint64_t>(channel)).Mix(static_cast<std::uint64_t>(kind));
        m_base.Mix(static_cast<std::uint64_t>(slot)).Mix(seed);
    }
    std::uint64_t Next() { return CHash(m_base).Mix(++m_salt).Value(); }
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }
    bool Share(int percent) { return Below(100) < percent; }
    template <std::size_t N>
    std::string Of(const char* const (&words)[N])
    {
        return words[Below(static_cast<int>(N))];
    }
    // A fraction in [low, high), in thousandths.
    float Between(float low, float high)
    {
        const int steps = static_cast<int>((high - low) * 1000.0F);
        return low + static_cast<float>(Below(std::max(steps, 1))) / 1000.0F;
    }

private:
    CHash m_base;
    std::uint64_t m_salt = 0;
};

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    return value % divisor != 0 && value < 0 ? quotient - 1 : quotient;
}

// A target of pixelAspect (height / width in pixels) on a 16:9 picture.
TargetRect PlaceTarget(CDraw& draw, float lowWidth, float highWidth, float pixelAspect)
{
    TargetRect target;
    target.width = draw.Between(lowWidth, highWidth);
    target.height = std::min(target.width * pixelAspect * 16.0F / 9.0F, 0.9F);
    target.x = draw.Between(0.02F, 0.98F - target.width);
    target.y = draw.Between(0.02F, 0.98F - target.height);
    return target;
}

std::string PlateOf(CDraw& draw)
{
    std::uint64_t number = draw.Next();
    std::string plate(1, kPlateLetters[number % (sizeof kPlateLetters - 1)]);
    number /= sizeof kPlateLetters - 1;
    for (int i = 0; i < 5; ++i, number /= sizeof kPlateSymbols - 1)
        plate.push_back(kPlateSymbols[number % (sizeof kPlateSymbols - 1)]);
    return plate;
}

void DrawFace(CDraw& draw, const PictureSearchRates& rates, SitePicture& picture)
{
    picture.target = PlaceTarget(draw, 0.06F, 0.14F, 1.25F);
    picture.ageGroup = draw.Of(kAgeGroups);
    picture.gender = draw.Of(kGenders);
    picture.glass = draw.Of(kGlasses);
    picture.smile = draw.Of(kYesNo);
    picture.mask = draw.Of(kYesNo);
    const bool matched = rates.libraryPersons > 0 && draw.Share(kMatchedShare);
    picture.person = matched ? draw.Below(rates.libraryPersons) : -1;
    picture.matchSimilarity = matched ? 70 + draw.Below(30) : 0;
    picture.closeUp = matched || draw.Share(kCloseUpShare);
}

void DrawHuman(CDraw& draw, SitePicture& picture)
{
    picture.target = PlaceTarget(draw, 0.06F, 0.12F, 2.6F);
    picture.ageGroup = draw.Of(kAgeGroups);
    picture.gender = draw.Of(kGenders);
    picture.glass = draw.Of(kGlasses);
    picture.jacketColor = draw.Of(kColors);
    picture.bag = draw.Of(kYesNo);
    picture.ride = draw.Of(kYesNo);
    picture.falseAlarm = draw.Share(kFalseAlarmShare);
}

void DrawVehicle(CDraw& draw, SitePicture& picture)
{
    picture.target = PlaceTarget(draw, 0.22F, 0.4F, 0.75F);
    picture.plate = PlateOf(draw);
    picture.brand = 1 + draw.Below(60);
    picture.color = draw.Of(kVehicleColors);
    picture.vehicleType = draw.Of(kVehicleTypes);
    picture.direction = draw.Of(kDirections);
    picture.driverBelt = draw.Of(kYesNo);
    picture.driverSunVisor = draw.Of(kYesNo);
    picture.phone = draw.Of(kYesNo);
    picture.copilotBelt = draw.Of(kYesNo);
    picture.copilotSunVisor = draw.Of(kYesNo);
}

void DrawBehavior(CDraw& draw, SitePicture& picture)
{
    picture.target = PlaceTarget(draw, 0.1F, 0.3F, 1.0F);
    picture.eventType = 1 + draw.Below(kBehaviorEventTypes);
    picture.falseAlarm = draw.Share(kFalseAlarmShare);
}

std::int64_t SlotSeconds(int perHour)
{
    return std::max<std::int64_t>(1, 3600 / std::clamp(perHour, 1, kMostPicturesAnHour));
}

SitePicture MakePicture(const std::string& device, int channel, PictureKind kind, std::int64_t slot,
                        const PictureSearchRates& rates)
{
    CDraw draw(device, channel, kind, slot, rates.seed);
    SitePicture picture;
    picture.kind = kind;
    picture.device = device;
    picture.channel = channel;
    picture.slot = slot;
    const std::int64_t length = SlotSeconds(rates.PerHour(kind));
    picture.time = slot * length + static_cast<std::int64_t>(draw.Next() % static_cast<std::uint64_t>(length));
    switch (kind) {
        case PictureKind::Face:
            DrawFace(draw, rates, picture);
            break;
        case PictureKind::Human:
            DrawHuman(draw, picture);
            break;
        case PictureKind::Vehicle:
            DrawVehicle(draw, picture);
            break;
        case PictureKind::Behavior:
            DrawBehavior(draw, picture);
            break;
    }
    return picture;
}

bool KeywordFits(const std::string& wanted, const std::string& value)
{
    return wanted.empty() || wanted == "unknown" || wanted == value;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool HasFilter(const PictureQuery& query)
{
    const std::string* keywords[] = {&query.ageGroup,    &query.gender, &query.glass, &query.smile, &query.mask,
                                     &query.jacketColor, &query.bag,    &query.ride,  &query.color, &query.vehicleType};
    const bool keyword = std::any_of(std::begin(keywords), std::end(keywords),
                                     [](const std::string* word) { return !word->empty() && *word != "unknown"; });
    return keyword || query.match != PictureQuery::Match::Any || query.person >= 0 || !query.model.empty() ||
           !query.plate.empty() || query.brand >= 0 || query.eventType != 0 || query.falseAlarmsOnly;
}

bool FaceFits(const SitePicture& picture, const PictureQuery& query)
{
    if (query.match == PictureQuery::Match::Matched && picture.person < 0)
        return false;
    if (query.match == PictureQuery::Match::Stranger && picture.person >= 0)
        return false;
    return (query.person < 0 || picture.person == query.person) && KeywordFits(query.smile, picture.smile) &&
           KeywordFits(query.mask, picture.mask);
}

bool Fits(const SitePicture& picture, const PictureQuery& query)
{
    if (!query.model.empty() && SimilarityOf(picture, query.model) < query.similarity)
        return false;
    if (query.falseAlarmsOnly && !picture.falseAlarm)
        return false;
    switch (picture.kind) {
        case PictureKind::Face:
            return KeywordFits(query.ageGroup, picture.ageGroup) && KeywordFits(query.gender, picture.gender) &&
                   KeywordFits(query.glass, picture.glass) && FaceFits(picture, query);
        case PictureKind::Human:
            return KeywordFits(query.ageGroup, picture.ageGroup) && KeywordFits(query.gender, picture.gender) &&
                   KeywordFits(query.glass, picture.glass) && KeywordFits(query.jacketColor, picture.jacketColor) &&
                   KeywordFits(query.bag, picture.bag) && KeywordFits(query.ride, picture.ride);
        case PictureKind::Vehicle:
            return (query.plate.empty() || Lower(picture.plate).find(Lower(query.plate)) != std::string::npos) &&
                   (query.brand < 0 || query.brand == picture.brand) && KeywordFits(query.color, picture.color) &&
                   KeywordFits(query.vehicleType, picture.vehicleType);
        case PictureKind::Behavior:
            return query.eventType == 0 || query.eventType == picture.eventType;
    }
    return false;
}

// One channel's pictures of the query, slot by slot.
struct Cursor
{
    int channel = 0;
    PictureSearchRates rates;
    std::int64_t slot = 0;
    std::int64_t lastSlot = 0;
    std::optional<SitePicture> next;
};

class CPictureScan
{
public:
    CPictureScan(const DeviceInfo& device, const PictureQuery& query) : m_query(query)
    {
        if (query.begin > query.end)
            return;
        std::vector<int> seen;
        for (const int channel : query.channels) {
            const PictureSearchRates rates = PictureSearchRatesOf(device, channel);
            const int perHour = rates.PerHour(query.kind);
            if (perHour <= 0 || QvixChannelOf(device, channel) < 0 ||
                std::find(seen.begin(), seen.end(), channel) != seen.end())
                continue;
            seen.push_back(channel);
            const std::int64_t length = SlotSeconds(perHour);
            Cursor cursor{channel, rates, FloorDiv(query.begin, length), FloorDiv(query.end, length), std::nullopt};
            m_cursors.push_back(cursor);
        }
        m_device = device.guid;
        for (Cursor& cursor : m_cursors)
            Advance(cursor);
    }

    // Counted without drawing a picture when nothing filters and the
    // channel's first and last slot are known.
    std::uint64_t CountFast() const
    {
        std::uint64_t count = 0;
        for (const Cursor& cursor : m_cursors) {
            if (!cursor.next)
                continue;
            const SitePicture last = MakePicture(m_device, cursor.channel, m_query.kind, cursor.lastSlot, cursor.rates);
            const std::int64_t slots = cursor.lastSlot - cursor.next->slot + 1 - (last.time > m_query.end ? 1 : 0);
            count += static_cast<std::uint64_t>(std::max<std::int64_t>(slots, 0));
        }
        return count;
    }

    // Skips most of the first count pictures in time order when nothing
    // filters, drawing a few pictures a channel: every channel moves to its
    // first picture at the latest moment before which no more than count lie.
    // Returns how many are left to skip, of that very moment, with Next().
    std::uint64_t SkipFast(std::uint64_t count)
    {
        std::int64_t moment = m_query.begin;
        for (std::int64_t high = m_query.end; moment < high;) {
            const std::int64_t middle = moment + (high - moment + 1) / 2;
            if (CountBefore(middle) <= count)
                moment = middle;
            else
                high = middle - 1;
        }
        std::uint64_t skipped = 0;
        for (Cursor& cursor : m_cursors) {
            if (!cursor.next)
                continue;
            const std::int64_t slot = FirstSlotFrom(cursor, moment);
            skipped += static_cast<std::uint64_t>(slot - cursor.next->slot);
            cursor.slot = slot;
            cursor.next.reset();
            Advance(cursor);
        }
        return count - skipped;
    }

    // The next picture in time order that fits; none after the last.
    std::optional<SitePicture> Next()
    {
        for (;;) {
            Cursor* earliest = nullptr;
            for (Cursor& cursor : m_cursors) {
                if (cursor.next && (!earliest || cursor.next->time < earliest->next->time))
                    earliest = &cursor;
            }
            if (!earliest)
                return std::nullopt;
            std::optional<SitePicture> picture = std::move(earliest->next);
            earliest->next.reset();
            Advance(*earliest);
            if (Fits(*picture, m_query))
                return picture;
        }
    }

private:
    // The slot of the cursor's first picture at moment or later, from its
    // next one on (a picture's time grows with its slot, within its slot's
    // seconds); past its last slot when there is none.
    std::int64_t FirstSlotFrom(const Cursor& cursor, std::int64_t moment) const
    {
        const std::int64_t length = SlotSeconds(cursor.rates.PerHour(m_query.kind));
        std::int64_t slot = std::clamp(FloorDiv(moment, length), cursor.next->slot, cursor.lastSlot + 1);
        if (slot <= cursor.lastSlot &&
            MakePicture(m_device, cursor.channel, m_query.kind, slot, cursor.rates).time < moment)
            ++slot;
        return slot;
    }

    // The pictures still to come that lie before moment, of every channel.
    std::uint64_t CountBefore(std::int64_t moment) const
    {
        std::uint64_t count = 0;
        for (const Cursor& cursor : m_cursors) {
            if (cursor.next)
                count += static_cast<std::uint64_t>(FirstSlotFrom(cursor, moment) - cursor.next->slot);
        }
        return count;
    }

    // Draws the cursor's next picture within the range.
    void Advance(Cursor& cursor) const
    {
        while (!cursor.next && cursor.slot <= cursor.lastSlot) {
            SitePicture picture = MakePicture(m_device, cursor.channel, m_query.kind, cursor.slot++, cursor.rates);
            if (picture.time > m_query.end)
                return;
            if (picture.time >= m_query.begin)
                cursor.next = std::move(picture);
        }
    }

    const PictureQuery& m_query;
    std::string m_device;
    std::vector<Cursor> m_cursors;
};

std::string PictureNameOf(char role, std::int64_t number)
{
    return std::string(1, role) + std::to_string(number);
}

constexpr char kKindLetters[] = "fhvb";
constexpr char kCloseUpLetter = 'c';
constexpr char kPersonLetter = 'p';

}  // namespace picture_seeds

int PictureSearchRates::PerHour(PictureKind kind) const
{
    switch (kind) {
        case PictureKind::Face:
            return face;
        case PictureKind::Human:
            return human;
        case PictureKind::Vehicle:
            return vehicle;
        case PictureKind::Behavior:
            return behavior;
    }
    return 0;
}

std::string PictureSearchDocument(const PictureSearchRates& rates)
{
    Json::Value document(Json::objectValue);
    document["face"] = rates.face;
    document["human"] = rates.human;
    document["vehicle"] = rates.vehicle;
    document["behavior"] = rates.behavior;
    document["seed"] = rates.seed;
    document["libraryPersons"] = rates.libraryPersons;
    document["positionFromOne"] = rates.positionFromOne;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, document);
}

namespace picture_seeds {

// The rates a capability document states; false for a document that is no
// JSON object.
bool ParseRates(const std::string& text, PictureSearchRates& rates)
{
    static const Json::CharReaderBuilder builder;
    Json::Value document;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &document, &errors) || !document.isObject())
        return false;
    const auto number = [&document](const char* key, int most) {
        const Json::Value& value = document[key];
        return value.isInt() ? std::clamp(value.asInt(), 0, most) : 0;
    };
    rates.face = number("face", kMostPicturesAnHour);
    rates.human = number("human", kMostPicturesAnHour);
    rates.vehicle = number("vehicle", kMostPicturesAnHour);
    rates.behavior = number("behavior", kMostPicturesAnHour);
    rates.seed = document["seed"].isUInt() ? document["seed"].asUInt() : 0;
    rates.libraryPersons = number("libraryPersons", 100000);
    rates.positionFromOne = document["positionFromOne"].isBool() && document["positionFromOne"].asBool();
    return true;
}

// The rates of the documents read so far, by their text: a device's web
// server and its searches read the same few documents for every picture.
class CReadRates
{
public:
    std::optional<PictureSearchRates> Find(const std::string& text) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_rates.find(text);
        return found == m_rates.end() ? std::nullopt : std::optional<PictureSearchRates>(found->second);
    }

    void Keep(const std::string& text, const PictureSearchRates& rates)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_rates.size() >= kMostDocuments)
            m_rates.clear();
        m_rates.emplace(text, rates);
    }

private:
    // A test site changes its documents often; a few hundred texts are plenty.
    static constexpr std::size_t kMostDocuments = 256;
    mutable std::mutex m_mutex;
    std::unordered_map<std::string, PictureSearchRates> m_rates;
};

CReadRates& ReadRates()
{
    static CReadRates rates;
    return rates;
}

}  // namespace picture_seeds

PictureSearchRates PictureSearchRatesOf(const DeviceInfo& device, int channel)
{
    auto found = device.capabilities.find(std::string(kPictureSearchKind) + ":" + std::to_string(channel));
    if (found == device.capabilities.end())
        found = device.capabilities.find(kPictureSearchKind);
    if (found == device.capabilities.end() || found->second.empty())
        return {};
    const std::string& text = found->second;
    if (const std::optional<PictureSearchRates> read = picture_seeds::ReadRates().Find(text))
        return *read;
    PictureSearchRates rates;
    if (!picture_seeds::ParseRates(text, rates)) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "Device %s: its %s document is no JSON object; it has no picture search.",
                          device.name.c_str(), found->first.c_str());
        return {};
    }
    picture_seeds::ReadRates().Keep(text, rates);
    return rates;
}

int QvixChannelOf(const DeviceInfo& device, int channel)
{
    const auto found = std::find_if(device.channels.begin(), device.channels.end(),
                                    [channel](const ElementInfo& element) { return element.number == channel; });
    return found == device.channels.end() ? -1 : static_cast<int>(found - device.channels.begin()) + 1;
}

int SdkChannelOf(const DeviceInfo& device, int qvixChannel)
{
    if (qvixChannel < 1 || qvixChannel > static_cast<int>(device.channels.size()))
        return -1;
    return device.channels[static_cast<std::size_t>(qvixChannel - 1)].number;
}

int SimilarityOf(const SitePicture& picture, const std::string& model)
{
    if (model.empty())
        return 0;
    picture_seeds::CHash hash;
    hash.Mix(model).Mix(picture.device).Mix(static_cast<std::uint64_t>(picture.channel));
    hash.Mix(static_cast<std::uint64_t>(picture.kind)).Mix(static_cast<std::uint64_t>(picture.slot));
    const std::uint64_t value = hash.Value();
    const bool similar = static_cast<int>(value % 100) < picture_seeds::kSimilarShare;
    return similar ? 70 + static_cast<int>((value / 100) % 30) : 10 + static_cast<int>((value / 100) % 60);
}

std::string ModelOfPicture(const std::vector<std::uint8_t>& bytes, int target)
{
    picture_seeds::CHash hash;
    for (const std::uint8_t byte : bytes)
        hash.Mix(std::string(1, static_cast<char>(byte)));
    std::ostringstream model;
    model << "model-" << std::hex << hash.Mix(static_cast<std::uint64_t>(target)).Value();
    return model.str();
}

float SimilarityOfModels(const std::string& first, const std::string& second)
{
    if (first == second)
        return 1.0F;
    picture_seeds::CHash hash;
    hash.Mix(std::min(first, second)).Mix(std::max(first, second));
    return 0.05F + static_cast<float>(hash.Value() % 9001) / 10000.0F;
}

std::vector<TargetRect> TargetsOfPicture(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.empty())
        return {};
    const std::string digest = ModelOfPicture(bytes, 0);
    picture_seeds::CDraw draw(digest, 0, PictureKind::Face, 0, 0);
    std::vector<TargetRect> targets(static_cast<std::size_t>(1 + draw.Below(3)));
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Side by side, so no two overlap.
        TargetRect& target = targets[i];
        const float column = 1.0F / static_cast<float>(targets.size());
        target.width = column * draw.Between(0.4F, 0.8F);
        target.height = draw.Between(0.3F, 0.6F);
        target.x = column * static_cast<float>(i) + (column - target.width) / 2.0F;
        target.y = draw.Between(0.05F, 0.95F - target.height);
    }
    return targets;
}

namespace picture_seeds {

// The rates of the channel when it answers searches of kind.
std::optional<PictureSearchRates> SearchRatesOf(const CSite& site, const std::string& device, int channel,
                                                PictureKind kind)
{
    const std::optional<DeviceInfo> info = site.FindDeviceByGUID(device);
    if (!info || QvixChannelOf(*info, channel) < 0)
        return std::nullopt;
    const PictureSearchRates rates = PictureSearchRatesOf(*info, channel);
    if (rates.PerHour(kind) <= 0)
        return std::nullopt;
    return rates;
}

}  // namespace picture_seeds

std::optional<SitePicture> PictureAt(const CSite& site, const std::string& device, int channel, PictureKind kind,
                                     std::int64_t slot)
{
    const std::optional<PictureSearchRates> rates = picture_seeds::SearchRatesOf(site, device, channel, kind);
    if (!rates)
        return std::nullopt;
    return picture_seeds::MakePicture(device, channel, kind, slot, *rates);
}

std::optional<std::int64_t> SlotHolding(const CSite& site, const std::string& device, int channel, PictureKind kind,
                                        std::int64_t deviceSeconds)
{
    const std::optional<PictureSearchRates> rates = picture_seeds::SearchRatesOf(site, device, channel, kind);
    if (!rates)
        return std::nullopt;
    return deviceSeconds / picture_seeds::SlotSeconds(rates->PerHour(kind));
}

std::uint64_t CountPictures(const CSite& site, const std::string& device, const PictureQuery& query)
{
    const std::optional<DeviceInfo> info = site.FindDeviceByGUID(device);
    if (!info)
        return 0;
    picture_seeds::CPictureScan scan(*info, query);
    if (!picture_seeds::HasFilter(query))
        return scan.CountFast();
    std::uint64_t count = 0;
    while (scan.Next())
        ++count;
    return count;
}

std::vector<SitePicture> FindPictures(const CSite& site, const std::string& device, const PictureQuery& query,
                                      std::uint64_t from, std::uint64_t count)
{
    std::vector<SitePicture> pictures;
    const std::optional<DeviceInfo> info = site.FindDeviceByGUID(device);
    if (!info || count == 0)
        return pictures;
    picture_seeds::CPictureScan scan(*info, query);
    if (!picture_seeds::HasFilter(query))
        from = scan.SkipFast(from);
    for (std::uint64_t skipped = 0; skipped < from; ++skipped) {
        if (!scan.Next())
            return pictures;
    }
    while (pictures.size() < count) {
        std::optional<SitePicture> picture = scan.Next();
        if (!picture)
            break;
        pictures.push_back(std::move(*picture));
    }
    return pictures;
}

namespace picture_seeds {

LibraryPerson MakePerson(const std::string& device, int index, const PictureSearchRates& rates)
{
    CDraw draw(device, -1, PictureKind::Face, index, rates.seed);
    LibraryPerson person;
    person.index = index;
    person.libraryID = kLibraryID;
    person.libraryName = kLibraryName;
    person.personID = kPersonIDBase + std::to_string(index + 1);
    // Every pair of names once before any comes again.
    const auto given = static_cast<std::size_t>(index) % CountOf(kGivenNames);
    const auto family = static_cast<std::size_t>(index) / CountOf(kGivenNames);
    person.name = std::string(kGivenNames[given]) + " " + kFamilyNames[family % CountOf(kFamilyNames)];
    if (family >= CountOf(kFamilyNames))
        person.name += " " + std::to_string(index);
    person.gender = draw.Share(50) ? "male" : "female";
    person.birthDate = std::to_string(1950 + draw.Below(50)) + "-0" + std::to_string(1 + draw.Below(9)) + "-1" +
                       std::to_string(draw.Below(10));
    person.certificateType = "ID";
    person.certificateNumber = std::to_string(100000000 + draw.Below(900000000));
    person.phone = "555" + std::to_string(1000000 + draw.Below(9000000));
    person.threshold = 70;
    return person;
}

// The device's rates for its library (its device-wide document).
std::optional<PictureSearchRates> LibraryRatesOf(const CSite& site, const std::string& device)
{
    const std::optional<DeviceInfo> info = site.FindDeviceByGUID(device);
    return info ? std::optional<PictureSearchRates>(PictureSearchRatesOf(*info, -1)) : std::nullopt;
}

}  // namespace picture_seeds

std::optional<LibraryPerson> LibraryPersonAt(const CSite& site, const std::string& device, int index)
{
    const std::optional<PictureSearchRates> rates = picture_seeds::LibraryRatesOf(site, device);
    if (!rates || index < 0 || index >= rates->libraryPersons)
        return std::nullopt;
    return picture_seeds::MakePerson(device, index, *rates);
}

std::vector<LibraryPerson> FindLibraryPersons(const CSite& site, const std::string& device, const std::string& name,
                                              std::uint64_t from, std::uint64_t count, std::uint64_t& total)
{
    std::vector<LibraryPerson> persons;
    total = 0;
    const std::optional<PictureSearchRates> rates = picture_seeds::LibraryRatesOf(site, device);
    const std::string wanted = picture_seeds::Lower(name);
    for (int index = 0; rates && index < rates->libraryPersons; ++index) {
        LibraryPerson person = picture_seeds::MakePerson(device, index, *rates);
        if (picture_seeds::Lower(person.name).find(wanted) == std::string::npos)
            continue;
        if (total >= from && persons.size() < count)
            persons.push_back(std::move(person));
        ++total;
    }
    return persons;
}

bool operator==(const TargetRect& one, const TargetRect& other)
{
    return std::tie(one.x, one.y, one.width, one.height) == std::tie(other.x, other.y, other.width, other.height);
}

bool operator==(const SitePicture& one, const SitePicture& other)
{
    const auto fields = [](const SitePicture& p) {
        return std::tie(p.kind, p.device, p.channel, p.slot, p.time, p.target, p.ageGroup, p.gender, p.glass, p.smile,
                        p.mask, p.person, p.matchSimilarity, p.closeUp, p.jacketColor, p.bag, p.ride, p.plate, p.brand,
                        p.color, p.vehicleType, p.direction, p.driverBelt, p.driverSunVisor, p.phone, p.copilotBelt,
                        p.copilotSunVisor, p.eventType, p.falseAlarm);
    };
    return fields(one) == fields(other);
}

std::string ScenePictureName(PictureKind kind, std::int64_t slot)
{
    return picture_seeds::PictureNameOf(picture_seeds::kKindLetters[static_cast<int>(kind)], slot);
}

std::string CloseUpPictureName(std::int64_t slot)
{
    return picture_seeds::PictureNameOf(picture_seeds::kCloseUpLetter, slot);
}

std::string PersonPictureName(int index)
{
    return picture_seeds::PictureNameOf(picture_seeds::kPersonLetter, index);
}

std::optional<PictureName> ParsePictureName(const std::string& name)
{
    if (name.size() < 2 || name.size() > 20 || name.find_first_not_of("0123456789", 1) != std::string::npos ||
        (name[1] == '0' && name.size() > 2))
        return std::nullopt;
    PictureName parsed;
    parsed.number = std::stoll(name.substr(1));
    const char role = name[0];
    const char* kind = std::strchr(picture_seeds::kKindLetters, role);
    if (kind && *kind != '\0') {
        parsed.kind = static_cast<PictureKind>(kind - picture_seeds::kKindLetters);
        return parsed;
    }
    if (role == picture_seeds::kCloseUpLetter) {
        parsed.role = PictureName::Role::CloseUp;
        return parsed;
    }
    if (role == picture_seeds::kPersonLetter && parsed.number <= std::numeric_limits<int>::max()) {
        parsed.role = PictureName::Role::Person;
        return parsed;
    }
    return std::nullopt;
}

}  // namespace simsite
