#include "SimulatedSite/ChannelMedia.h"

#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace channel_media_test {

using simsite::ChannelMedia;
using simsite::CSite;
using simsite::CSiteFile;
using simsite::RecordRule;
using simsite::RecordSpan;
using simsite::SpansOfRule;
using simsite::StreamFormat;

// 2024-05-01 12:00:00 UTC, a whole hour.
constexpr std::time_t kHour = 1714564800;

RecordRule HourlyRule()
{
    RecordRule rule;
    rule.periodSeconds = 3600;
    rule.recordSeconds = 3000;
    rule.fileSeconds = 900;
    rule.eventEvery = 0;
    rule.keepDays = 30;
    return rule;
}

std::vector<std::pair<std::time_t, std::time_t>> Times(const std::vector<RecordSpan>& spans)
{
    std::vector<std::pair<std::time_t, std::time_t>> times;
    for (const RecordSpan& span : spans)
        times.emplace_back(span.begin - kHour, span.end - kHour);
    return times;
}

struct RuleCase
{
    const char* what;
    RecordRule rule;
    std::time_t begin, end, now;  // relative to kHour
    std::vector<std::pair<std::time_t, std::time_t>> expected;
};

RecordRule Changed(void (*change)(RecordRule&))
{
    RecordRule rule = HourlyRule();
    change(rule);
    return rule;
}

TEST(ChannelMediaRuleTest, ARuleGivesItsFilesUpToThePresentMoment)
{
    const std::time_t day = 24 * 3600;
    const RuleCase cases[] = {
        {"one period: three whole files and a short one, then the gap", HourlyRule(), 0, 3600, 10 * day,
         {{0, 900}, {900, 1800}, {1800, 2700}, {2700, 3000}}},
        {"files overlapping the range come whole", HourlyRule(), 1000, 1001, 10 * day, {{900, 1800}}},
        {"a range inside the gap has none", HourlyRule(), 3000, 3600, 10 * day, {}},
        {"the file being written ends at now, none after it", HourlyRule(), 0, 7200, 1000,
         {{0, 900}, {900, 1000}}},
        {"nothing older than the days kept", Changed([](RecordRule& rule) { rule.keepDays = 1; }), -3 * day,
         -2 * day, 0, {}},
        {"a file across the oldest kept moment is still kept",
         Changed([](RecordRule& rule) { rule.keepDays = 1; }), -day - 3600, -day + 1, 300, {{-day, -day + 900}}},
        {"a disabled rule records nothing", Changed([](RecordRule& rule) { rule.enabled = false; }), 0, 3600, day, {}},
        {"recording longer than the period makes no sense",
         Changed([](RecordRule& rule) { rule.recordSeconds = 4000; }), 0, 3600, day, {}},
        {"a file length of zero makes no sense", Changed([](RecordRule& rule) { rule.fileSeconds = 0; }), 0, 3600,
         day, {}},
        {"a reversed range has none", HourlyRule(), 3600, 0, day, {}},
    };
    for (const RuleCase& test : cases) {
        const auto spans = SpansOfRule(test.rule, StreamFormat(), 1, kHour + test.begin, kHour + test.end,
                                       kHour + test.now);
        EXPECT_EQ(Times(spans), test.expected) << test.what;
    }
}

TEST(ChannelMediaRuleTest, FilesAreNamedSizedAndTypedByTheRule)
{
    RecordRule rule = HourlyRule();
    rule.eventEvery = 3;
    rule.eventRecordType = simsite::kAlarmRecord;
    rule.fileKind = simsite::kNVRFile;
    const StreamFormat stream{25, 1920, 1080, 800};
    const auto spans = SpansOfRule(rule, stream, 7, kHour, kHour + 2 * 3600, kHour + 3 * 3600);
    ASSERT_EQ(spans.size(), 8u);
    std::set<std::string> names;
    int events = 0;
    for (const RecordSpan& span : spans) {
        names.insert(span.fileName);
        EXPECT_EQ(span.fileKind, simsite::kNVRFile);
        EXPECT_EQ(span.sizeBytes, static_cast<std::uint64_t>(span.end - span.begin) * 100000) << "800 kbit/s";
        EXPECT_EQ(span.fileName.rfind("ch07_", 0), 0u) << span.fileName;
        events += span.recordType == simsite::kAlarmRecord ? 1 : 0;
    }
    EXPECT_EQ(names.size(), spans.size()) << "every file has a name of its own";
    // Files are counted from 1970, four in every hour: of eight files in a row
    // every third is an event, which makes two or three.
    EXPECT_GE(events, 2);
    EXPECT_LE(events, 3);
    // The same range asked again gives the same files: the rule is anchored
    // to the calendar, not to the question.
    EXPECT_EQ(spans, SpansOfRule(rule, stream, 7, kHour, kHour + 2 * 3600, kHour + 3 * 3600));
}

class ChannelMediaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_site.Reset();
        m_site.Media().SetClock([this] { return m_nowMs; });
    }

    CSite m_site;
    std::int64_t m_nowMs = (kHour + 24 * 3600) * 1000LL;
};

TEST_F(ChannelMediaTest, AChannelOfItsOwnWinsOverTheDefault)
{
    ChannelMedia own;
    own.mainStream = {12, 800, 600, 1000};
    own.connectDelayMs = 0;
    ASSERT_TRUE(m_site.Media().SetChannelMedia("CH-1", own));
    EXPECT_FALSE(m_site.Media().SetChannelMedia("", own));

    EXPECT_EQ(m_site.Media().GetChannelMedia("CH-1").mainStream, own.mainStream);
    EXPECT_EQ(m_site.Media().GetChannelMedia("CH-2").connectDelayMs, ChannelMedia().connectDelayMs);

    struct StreamCase
    {
        int streamType;
        bool sub;
    };
    for (const StreamCase& test : {StreamCase{0, false}, StreamCase{1, true}, StreamCase{10, true},
                                   StreamCase{12, false}, StreamCase{100, false}})
        EXPECT_EQ(&own.Stream(test.streamType), test.sub ? &own.subStream : &own.mainStream) << test.streamType;

    m_site.Reset();
    EXPECT_EQ(m_site.Media().GetChannelMedia("CH-1").mainStream, ChannelMedia().mainStream);
}

TEST_F(ChannelMediaTest, RecordingsFollowTheClockAndAListedChannelKeepsItsList)
{
    const auto before = m_site.Media().FindRecordings("CH-1", 1, kHour, kHour + 48 * 3600);
    ASSERT_FALSE(before.empty());
    EXPECT_LE(before.back().end, m_nowMs / 1000) << "nothing after the device's present moment";

    m_nowMs += 6 * 3600 * 1000LL;
    EXPECT_GT(m_site.Media().FindRecordings("CH-1", 1, kHour, kHour + 48 * 3600).size(), before.size());

    ChannelMedia listed;
    listed.recordings = std::vector<RecordSpan>{{kHour + 600, kHour + 900, simsite::kManualRecord},
                                                {kHour + 100, kHour + 200},
                                                {kHour + 40 * 3600, kHour + 41 * 3600}};
    m_site.Media().SetChannelMedia("CH-1", listed);
    const auto spans = m_site.Media().FindRecordings("CH-1", 1, kHour, kHour + 48 * 3600);
    ASSERT_EQ(spans.size(), 2u) << "the span after the present moment is left out";
    EXPECT_EQ(spans[0].begin, kHour + 100) << "sorted by begin";
    EXPECT_EQ(spans[1].recordType, simsite::kManualRecord);
    EXPECT_FALSE(spans[1].fileName.empty());
    EXPECT_GT(spans[1].sizeBytes, 0u);
}

TEST_F(ChannelMediaTest, TagsAreAddedFoundRenamedAndRemoved)
{
    simsite::CChannelMedia& media = m_site.Media();
    const int second = media.AddTag("CH-1", kHour + 20, "second");
    const int first = media.AddTag("CH-1", kHour + 10, "first");
    const int other = media.AddTag("CH-2", kHour + 10, "other channel");
    EXPECT_EQ(media.AddTag("", kHour, "nowhere"), -1);
    EXPECT_EQ(std::set<int>({first, second, other}).size(), 3u) << "IDs are unique in the site";

    auto tags = media.FindTags("CH-1", kHour, kHour + 60);
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].name, "first") << "sorted by time";
    EXPECT_TRUE(media.FindTags("CH-1", kHour + 21, kHour + 60).empty());

    EXPECT_TRUE(media.RenameTag("CH-1", second, "renamed"));
    EXPECT_FALSE(media.RenameTag("CH-1", other, "not this channel's"));
    EXPECT_TRUE(media.RemoveTag("CH-1", first));
    EXPECT_FALSE(media.RemoveTag("CH-1", first)) << "gone already";
    tags = media.FindTags("CH-1", kHour, kHour + 60);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0].name, "renamed");
    EXPECT_EQ(media.FindTags("CH-2", kHour, kHour + 60).size(), 1u);
}

const char* const kMediaSite = R"({
  "media": { "mainStream": { "frameRate": 20, "width": 1280, "height": 720 }, "connectDelayMs": 50 },
  "devices": [
    { "guid": "REC-1", "name": "Recorder",
      "media": { "subStream": { "frameRate": 10 }, "recordRule": { "fileSeconds": 600, "fileKind": 5 } },
      "channels": [
        { "number": 1 },
        { "guid": "CH-2", "number": 2,
          "media": { "connectDelayMs": 2000,
                     "recordings": [ { "begin": 1714564800, "end": 1714565400, "recordType": 6 },
                                     { "begin": 1714566000, "end": 1714565000 },
                                     "not an object",
                                     { "begin": 1714568400, "end": 1714569000, "fileKind": 99 } ],
                     "tags": [ { "time": 1714564810, "name": "Delivery" }, { "name": "no time" } ] } } ] },
    { "guid": "REC-2", "name": "Plain",
      "media": { "mainStream": { "frameRate": "fast", "width": 99999, "height": 480 },
                 "recordRule": { "periodSeconds": 600, "recordSeconds": 1200 },
                 "connectDelayMs": 10 },
      "channels": [ { "number": 1 } ] },
    { "guid": "REC-3", "name": "Untouched", "channels": [ { "number": 1 } ] }
  ]
})";

TEST_F(ChannelMediaTest, TheSiteFileGivesMediaByDocumentDeviceAndChannel)
{
    corvane::test::LogCapture log;
    ASSERT_TRUE(CSiteFile::LoadText(m_site, kMediaSite, "media.json")) << "wrong media cost the site nothing";

    const auto recorder = m_site.FindDeviceByGUID("REC-1");
    ASSERT_TRUE(recorder && recorder->channels.size() == 2);
    const std::string firstGUID = recorder->channels[0].guid;  // given by the site
    const ChannelMedia first = m_site.Media().GetChannelMedia(firstGUID);
    EXPECT_EQ(first.mainStream.frameRate, 20) << "the document's";
    EXPECT_EQ(first.subStream.frameRate, 10) << "the device's";
    EXPECT_EQ(first.connectDelayMs, 50);
    EXPECT_EQ(first.rule.fileSeconds, 600);
    EXPECT_EQ(first.rule.fileKind, simsite::kNVRFile);

    const ChannelMedia second = m_site.Media().GetChannelMedia("CH-2");
    EXPECT_EQ(second.connectDelayMs, 2000) << "the channel's own";
    EXPECT_EQ(second.subStream.frameRate, 10) << "the device's under it";
    ASSERT_TRUE(second.recordings.has_value());
    ASSERT_EQ(second.recordings->size(), 1u) << "the three wrong recordings are left out";
    EXPECT_EQ((*second.recordings)[0].recordType, simsite::kManualRecord);
    const auto tags = m_site.Media().FindTags("CH-2", 0, kHour + 3600);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0].name, "Delivery");

    const ChannelMedia plain = m_site.Media().GetChannelMedia(m_site.FindDeviceByGUID("REC-2")->channels[0].guid);
    EXPECT_EQ(plain.mainStream.frameRate, 20) << "a wrong type keeps the inherited value";
    EXPECT_EQ(plain.mainStream.width, 1280) << "out of range keeps the inherited value";
    EXPECT_EQ(plain.mainStream.height, 480);
    EXPECT_EQ(plain.rule.periodSeconds, HourlyRule().periodSeconds) << "a rule that makes no sense is left out";
    EXPECT_EQ(plain.connectDelayMs, 10);

    const ChannelMedia untouched = m_site.Media().GetChannelMedia(m_site.FindDeviceByGUID("REC-3")->channels[0].guid);
    EXPECT_EQ(untouched.connectDelayMs, 50) << "the document's default";

    for (const char* mistake : {"\"frameRate\"", "recordings[1]", "recordings[2]", "recordings[3]", "tags[1]",
                                "\"width\"", "longer than its period"})
        EXPECT_TRUE(log.Contains(mistake)) << mistake;

    ASSERT_TRUE(CSiteFile::LoadText(m_site, R"({ "devices": [] })", "empty.json"));
    EXPECT_TRUE(m_site.Media().FindTags("CH-2", 0, kHour + 3600).empty()) << "a new load forgets the old media";
    EXPECT_EQ(m_site.Media().GetDefault().connectDelayMs, ChannelMedia().connectDelayMs);
    EXPECT_EQ(m_site.Media().NowMs(), m_nowMs) << "and keeps the test's clock";
}

}  // namespace channel_media_test
