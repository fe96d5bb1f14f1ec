#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace simsite {

// What a channel sends: frames a second, picture size in pixels and the bit
// rate its recordings are stored at.
struct StreamFormat
{
    int frameRate = 25;
    int width = 1280;
    int height = 720;
    int bitRateKbps = 2048;

    bool operator==(const StreamFormat& other) const
    {
        return frameRate == other.frameRate && width == other.width && height == other.height &&
               bitRateKbps == other.bitRateKbps;
    }
};

// The live-view library's stream types: 0 main, 1 sub; cloud cameras use 12
// for main and 10 for sub; 100 asks for no particular stream (main).
inline constexpr int kMainStream = 0;
inline constexpr int kSubStream = 1;

// Kinds of record files as the playback library tells them: 1 a recorder's
// continuous file, 4 a network storage's, 5 a network recorder's, 8 a cloud
// file; 2, 3, 6 and 7 are files of other kinds without a record type.
inline constexpr int kDVRFile = 1;
inline constexpr int kNASFile = 4;
inline constexpr int kNVRFile = 5;
inline constexpr int kCloudFile = 8;
inline constexpr int kFirstFileKind = 1;
inline constexpr int kLastFileKind = 8;

// Record types the rule gives (the playback library's record-type values).
inline constexpr int kScheduleRecord = 0;
inline constexpr int kMotionRecord = 1;
inline constexpr int kAlarmRecord = 2;
inline constexpr int kManualRecord = 6;

// One record file of a channel: device time in seconds, begin inclusive and
// end exclusive. With the card flag the record type is a card (ATM) type.
struct RecordSpan
{
    std::time_t begin = 0;
    std::time_t end = 0;
    int recordType = kScheduleRecord;
    int fileKind = kDVRFile;
    bool card = false;
    // The device's name for the file, unique within the channel.
    std::string fileName{};
    std::uint64_t sizeBytes = 0;

    bool operator==(const RecordSpan& other) const
    {
        return begin == other.begin && end == other.end && recordType == other.recordType &&
               fileKind == other.fileKind && card == other.card && fileName == other.fileName &&
               sizeBytes == other.sizeBytes;
    }
};

// How a channel's recordings are made up when the site file lists none.
// Recording runs in periods counted from 1970-01-01 00:00 UTC: each period
// starts with recordSeconds of recording, cut into files of at most
// fileSeconds, and ends with a gap. Every eventEvery-th file (counted from
// 1970, 0: none) is of eventRecordType instead of recordType. The device keeps
// keepDays of recordings before the present moment and has none after it; the
// file being written ends at the present moment.
struct RecordRule
{
    bool enabled = true;
    int periodSeconds = 3600;
    int recordSeconds = 3300;
    int fileSeconds = 900;
    int recordType = kScheduleRecord;
    int eventEvery = 3;
    int eventRecordType = kMotionRecord;
    int fileKind = kDVRFile;
    int keepDays = 30;
};

// A tag (label) set on a channel's recordings at one moment of device time.
// The ID is the site's, unique among all tags.
struct TagInfo
{
    int id = -1;
    std::time_t time = 0;
    std::string name{};

    bool operator==(const TagInfo& other) const { return id == other.id && time == other.time && name == other.name; }
};

// Everything the site knows about one channel's video.
struct ChannelMedia
{
    StreamFormat mainStream{25, 1920, 1080, 4096};
    StreamFormat subStream{15, 640, 360, 512};
    // How long a live stream takes from the request to its first frame.
    int connectDelayMs = 300;
    RecordRule rule{};
    // When set, the channel's recordings are exactly these and the rule is
    // not used (a site file lists them for a channel of its own).
    std::optional<std::vector<RecordSpan>> recordings{};

    // The stream of a live-view stream type: the sub stream for 1 and 10,
    // the main stream for everything else.
    const StreamFormat& Stream(int streamType) const;
};

// One shape painted over a frame, as the live-view library receives it:
// points in pixels of a shape space (the rule space, 352 x 288 by default)
// that the painter scales to the picture. Kinds: 1 rectangle (a cell grid of
// gridRows x gridColumns when cells is not empty; flag 1 on a drag
// rectangle), 2 closed polygon, 0/4/5/6 crossing line (both ways for 6, A->B
// for 4, B->A for 5), 3 and 9 rectangle outline, 7 text label at its first
// point. Colour is 0xRRGGBB.
struct FrameShape
{
    int kind = 0;
    int flag = 0;
    std::uint32_t colour = 0;
    std::vector<std::pair<int, int>> points{};
    int spaceWidth = 352;
    int spaceHeight = 288;
    int gridRows = 0;
    int gridColumns = 0;
    std::vector<int> cells{};
    std::string text{};
};

// What one painted frame shows. The same painter serves live view, playback
// and captures, so a picture of a moment looks the same wherever it is taken.
struct FrameInfo
{
    std::string cameraName{};
    // Device time of the frame in milliseconds since 1970 (UTC).
    std::int64_t deviceTimeMs = 0;
    std::uint64_t frameNumber = 0;
    int width = 1280;
    int height = 720;
    // A line under the time (such as the playback speed); may be empty.
    std::string caption{};
    std::vector<FrameShape> shapes{};
    // Where a PTZ camera looks: the scene turns with the pan (degrees), rises
    // with the tilt and grows with the zoom; a fixed camera keeps 0, 0, 1.
    double pan = 0;
    double tilt = 0;
    double zoom = 1;
};

// The recordings a rule gives over [begin, end) at the moment now (seconds),
// sorted by begin: every file that ends after both begin and the oldest
// moment kept, and begins before both end and now, given whole, except the
// one being written, which ends at now. channelNo names the files. A rule
// whose figures make no sense (period, record or file length not positive,
// record length above the period) gives nothing; a question of more than
// 600000 files is cut there (logged).
std::vector<RecordSpan> SpansOfRule(const RecordRule& rule, const StreamFormat& stream, int channelNo,
                                    std::time_t begin, std::time_t end, std::time_t now);

// The site's media of all channels: a default for every channel and the media
// of channels described on their own, keyed by channel GUID; the tags; and the
// device clock that live view, playback and recordings read. Thread-safe.
class CChannelMedia
{
public:
    // Device time in milliseconds since 1970 (UTC).
    using Clock = std::function<std::int64_t()>;

    CChannelMedia();
    CChannelMedia(const CChannelMedia&) = delete;
    CChannelMedia& operator=(const CChannelMedia&) = delete;

    // Back to the built-in default, no channel of its own, no tags, the
    // system clock.
    void Reset();
    // The same, except that the clock stays: a site file loaded under a
    // test's clock keeps it.
    void ClearMedia();

    // A test's clock; an empty one is the system clock again.
    void SetClock(Clock clock);
    std::int64_t NowMs() const;

    void SetDefault(const ChannelMedia& media);
    ChannelMedia GetDefault() const;
    // Channel media given here win over the default; an empty GUID is refused.
    bool SetChannelMedia(const std::string& channelGUID, const ChannelMedia& media);
    // The channel's own media, else the default (also for an unknown GUID).
    ChannelMedia GetChannelMedia(const std::string& channelGUID) const;

    // The channel's recordings overlapping [begin, end) up to the present
    // moment, sorted by begin: its own list, else its rule's spans, named
    // after channelNo. Nothing for an empty or reversed range.
    std::vector<RecordSpan> FindRecordings(const std::string& channelGUID, int channelNo, std::time_t begin,
                                           std::time_t end) const;

    // Tags of a channel with their time in [begin, end), sorted by time then ID.
    std::vector<TagInfo> FindTags(const std::string& channelGUID, std::time_t begin, std::time_t end) const;
    // The new tag's ID, or -1 for an empty GUID.
    int AddTag(const std::string& channelGUID, std::time_t time, const std::string& name);
    // False when the channel has no tag with this ID.
    bool RenameTag(const std::string& channelGUID, int tagID, const std::string& name);
    bool RemoveTag(const std::string& channelGUID, int tagID);

private:
    // Callers hold m_mutex.
    TagInfo* FindTagNTS(const std::string& channelGUID, int tagID);

    mutable std::mutex m_mutex;
    Clock m_clock;
    ChannelMedia m_default;
    std::map<std::string, ChannelMedia> m_mapChannels;
    std::map<std::string, std::vector<TagInfo>> m_mapTags;
    int m_nNextTagID = 1;
};

}  // namespace simsite
