#include "SimulatedSite/PictureSearchSite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "NuvexSDK/PictureSearch.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "support/BuildPaths.h"
#include "support/LogCapture.h"
#include "support/PictureSearchSite.h"

namespace picture_search_site_test {

using simsite::CSite;
using simsite::PictureKind;
using simsite::PictureQuery;
using simsite::SitePicture;

constexpr std::int64_t kNow = 1767225600;
constexpr std::int64_t kDay = 86400;
const char* const kDevice = corvane::test::kPictureDeviceGUID;

class PictureSearchSiteTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(corvane::test::AddPictureSearchDevice(m_site, 3)); }

    static PictureQuery Query(PictureKind kind, std::vector<int> channels, std::int64_t begin = kNow - kDay,
                              std::int64_t end = kNow)
    {
        PictureQuery query;
        query.kind = kind;
        query.channels = std::move(channels);
        query.begin = begin;
        query.end = end;
        return query;
    }

    static std::vector<std::string> Names(const std::vector<SitePicture>& pictures)
    {
        std::vector<std::string> names;
        for (const SitePicture& picture : pictures)
            names.push_back(simsite::ScenePictureName(picture.kind, picture.slot) + "@" +
                            std::to_string(picture.channel));
        return names;
    }

    CSite m_site;
};

// Counting and skipping without drawing the pictures must give what drawing
// every picture gives; a model at similarity 0 filters nothing but draws all.
TEST_F(PictureSearchSiteTest, TheQuickCountAndSkipAgreeWithDrawingEveryPicture)
{
    const struct
    {
        PictureKind kind;
        std::vector<int> channels;
        std::int64_t begin;
        std::int64_t end;
        std::uint64_t from;
    } cases[] = {
        {PictureKind::Face, {1}, kNow - kDay, kNow, 0},
        {PictureKind::Face, {1}, kNow - kDay + 37, kNow - 11, 100},
        {PictureKind::Vehicle, {3}, kNow - 3600, kNow - 1, 17},
        {PictureKind::Human, {2, 4}, kNow - 7200, kNow, 30},
        {PictureKind::Human, {2, 4}, kNow - kDay, kNow, 500},
        // Channel 5 takes a picture every six seconds: some share their
        // second with one of another channel, which the listed order breaks.
        {PictureKind::Face, {1, 2, 5}, kNow - kDay, kNow, 5000},
        {PictureKind::Face, {5, 1}, kNow - kDay + 7, kNow - 3, 9999},
        {PictureKind::Face, {5}, kNow - 600, kNow - 599, 0},
        {PictureKind::Behavior, {4}, kNow, kNow - 1, 0},
    };
    for (const auto& test : cases) {
        PictureQuery plain = Query(test.kind, test.channels, test.begin, test.end);
        PictureQuery drawn = plain;
        drawn.model = "any";
        drawn.similarity = 0;
        const std::uint64_t count = simsite::CountPictures(m_site, kDevice, plain);
        EXPECT_EQ(count, simsite::CountPictures(m_site, kDevice, drawn));
        const std::vector<SitePicture> all = simsite::FindPictures(m_site, kDevice, plain, 0, count + 10);
        EXPECT_EQ(all.size(), count);
        for (const SitePicture& picture : all) {
            EXPECT_GE(picture.time, test.begin);
            EXPECT_LE(picture.time, test.end);
        }
        EXPECT_EQ(Names(simsite::FindPictures(m_site, kDevice, plain, test.from, 25)),
                  Names(simsite::FindPictures(m_site, kDevice, drawn, test.from, 25)));
        // A skip that ends between two pictures of the same second.
        const std::vector<SitePicture> drawnAll = simsite::FindPictures(m_site, kDevice, drawn, 0, count);
        for (std::size_t i = 1; i < drawnAll.size(); ++i) {
            if (drawnAll[i].time != drawnAll[i - 1].time)
                continue;
            const std::vector<SitePicture> tail(drawnAll.begin() + static_cast<std::ptrdiff_t>(i),
                                                drawnAll.begin() + static_cast<std::ptrdiff_t>(std::min(i + 3, count)));
            EXPECT_EQ(Names(simsite::FindPictures(m_site, kDevice, plain, i, 3)), Names(tail)) << "from " << i;
        }
        EXPECT_TRUE(simsite::FindPictures(m_site, kDevice, plain, count, 25).empty()) << "past the last";
    }
}

TEST_F(PictureSearchSiteTest, APictureIsFoundByItsOwnMoment)
{
    const std::vector<SitePicture> pictures =
        simsite::FindPictures(m_site, kDevice, Query(PictureKind::Face, {1}), 10, 1);
    ASSERT_EQ(pictures.size(), 1u);
    const std::int64_t time = pictures[0].time;
    const std::vector<SitePicture> again =
        simsite::FindPictures(m_site, kDevice, Query(PictureKind::Face, {1}, time, time), 0, 5);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].slot, pictures[0].slot);
    EXPECT_EQ(simsite::CountPictures(m_site, kDevice, Query(PictureKind::Face, {1}, time + 1, time + 1)), 0u);
}

TEST_F(PictureSearchSiteTest, ChannelsAnswerOnlyTheSearchesTheirDeviceDescribes)
{
    EXPECT_EQ(simsite::CountPictures(m_site, kDevice, Query(PictureKind::Vehicle, {1, 2, 4, 5})), 0u);
    EXPECT_EQ(simsite::CountPictures(m_site, kDevice, Query(PictureKind::Face, {9})), 0u) << "no such channel";
    EXPECT_EQ(simsite::CountPictures(m_site, "nobody", Query(PictureKind::Face, {1})), 0u);
    EXPECT_EQ(simsite::CountPictures(m_site, kDevice, Query(PictureKind::Human, {2, 2})),
              simsite::CountPictures(m_site, kDevice, Query(PictureKind::Human, {2})))
        << "a channel named twice counts once";

    simsite::DeviceInfo broken = corvane::test::PictureSearchDevice();
    broken.guid = "broken";
    broken.address = "192.0.2.152";
    for (auto& channel : broken.channels)
        channel.guid = "broken-" + std::to_string(channel.number);
    broken.capabilities["PictureSearch:1"] = "{ \"face\": 30, ";
    ASSERT_TRUE(m_site.AddDevice(broken));
    corvane::test::LogCapture log;
    EXPECT_EQ(simsite::CountPictures(m_site, "broken", Query(PictureKind::Face, {1})), 0u);
    EXPECT_TRUE(log.Contains("PictureSearch:1")) << log.Text();
    EXPECT_GT(simsite::CountPictures(m_site, "broken", Query(PictureKind::Face, {2})), 0u) << "the others stay";
}

// The rates are those of the document as it reads at each look, however
// often the same text was read before; a malformed document is told at every
// read, as it was the first time.
TEST_F(PictureSearchSiteTest, RatesFollowTheDocumentAsItChanges)
{
    simsite::DeviceInfo device = corvane::test::PictureSearchDevice();
    const struct
    {
        const char* what;
        std::string document;
        int face;
        bool told;
    } reads[] = {
        {"first read", "{ \"face\": 30 }", 30, false},
        {"same text again", "{ \"face\": 30 }", 30, false},
        {"changed text", "{ \"face\": 45, \"vehicle\": 12 }", 45, false},
        {"back to the first", "{ \"face\": 30 }", 30, false},
        {"malformed", "{ \"face\": 30, ", 0, true},
        {"malformed again", "{ \"face\": 30, ", 0, true},
        {"an array", "[ 30 ]", 0, true},
    };
    for (const auto& read : reads) {
        SCOPED_TRACE(read.what);
        device.capabilities["PictureSearch:1"] = read.document;
        corvane::test::LogCapture log;
        const simsite::PictureSearchRates rates = simsite::PictureSearchRatesOf(device, 1);
        EXPECT_EQ(rates.face, read.face);
        EXPECT_EQ(rates.vehicle, read.document.find("vehicle") != std::string::npos ? 12 : 0);
        EXPECT_EQ(log.Contains("no JSON object"), read.told) << log.Text();
    }
}

TEST_F(PictureSearchSiteTest, ASiteFileDescribesThePictureSearchesAsObjects)
{
    const char* text = R"({ "devices": [ { "name": "Faces", "guid": "G-F", "address": "192.0.2.160", "loginID": 4,
        "capabilities": { "PictureSearch:1": { "face": 60, "seed": 9, "libraryPersons": 5 },
                          "PictureSearch": { "libraryPersons": 5 } },
        "channels": [ { "number": 1, "name": "Door" } ] } ] })";
    CSite site;
    ASSERT_TRUE(simsite::CSiteFile::LoadText(site, text, "test"));
    const simsite::PictureSearchRates rates = simsite::PictureSearchRatesOf(*site.FindDeviceByGUID("G-F"), 1);
    EXPECT_EQ(rates.face, 60);
    EXPECT_EQ(rates.seed, 9u);
    EXPECT_EQ(rates.human, 0);
    EXPECT_NEAR(simsite::CountPictures(site, "G-F", Query(PictureKind::Face, {1})), 1440, 1);
    std::uint64_t total = 0;
    EXPECT_EQ(simsite::FindLibraryPersons(site, "G-F", "", 0, 50, total).size(), 5u);
}

TEST_F(PictureSearchSiteTest, TheDemoSitesIntelligentRecorderAnswersEverySearch)
{
    CSite site;
    ASSERT_TRUE(simsite::CSiteFile::Load(site, corvane::test::SourcePath("resources/DemoSite.json").toStdString()));
    const char* recorder = "4f6b1c2a-8d3e-4a51-9c07-1e2f3a4b5ca0";
    ASSERT_TRUE(site.FindDeviceByGUID(recorder));
    const struct
    {
        PictureKind kind;
        int channel;
        std::int64_t span;
        double expected;
    } cases[] = {
        {PictureKind::Face, 1, kDay, 720},        {PictureKind::Face, 2, kDay, 288},
        {PictureKind::Human, 2, kDay, 576},       {PictureKind::Vehicle, 3, kDay, 600},
        {PictureKind::Behavior, 4, kDay, 288},    {PictureKind::Human, 4, kDay, 240},
        {PictureKind::Face, 5, 7 * kDay, 100800},
    };
    for (const auto& test : cases) {
        const auto count = simsite::CountPictures(site, recorder, Query(test.kind, {test.channel}, kNow - test.span));
        EXPECT_NEAR(static_cast<double>(count), test.expected, 2.0) << test.channel;
    }
    std::uint64_t persons = 0;
    simsite::FindLibraryPersons(site, recorder, "", 0, 1, persons);
    EXPECT_EQ(persons, 60u);
}

TEST_F(PictureSearchSiteTest, TheHttpChannelsCountTheDevicesChannelsInOrder)
{
    simsite::DeviceInfo recorder = corvane::test::PictureSearchDevice();
    recorder.guid = "numbered";
    recorder.address = "192.0.2.153";
    recorder.channels = {{"n-33", 33, "A"}, {"n-34", 34, "B"}, {"n-40", 40, "C"}};
    CSite& site = *CSite::Instance();
    site.Reset();
    ASSERT_TRUE(site.AddDevice(8, recorder));
    for (int qvix = 1; qvix <= 3; ++qvix) {
        const int channel = simsite::SdkChannelOf(recorder, qvix);
        EXPECT_EQ(simsite::QvixChannelOf(recorder, channel), qvix);
        EXPECT_EQ(NVX_SDKChannelToQVIX(8, channel, 1), qvix) << "the device SDK says the same";
    }
    EXPECT_EQ(simsite::QvixChannelOf(recorder, 35), -1);
    EXPECT_EQ(simsite::SdkChannelOf(recorder, 4), -1);
    EXPECT_EQ(simsite::SdkChannelOf(recorder, 0), -1);
    site.Reset();
}

TEST_F(PictureSearchSiteTest, PictureNamesReadBackOnlyAsTheyWereMade)
{
    const auto scene = simsite::ParsePictureName(simsite::ScenePictureName(PictureKind::Vehicle, 123456789));
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->role, simsite::PictureName::Role::Scene);
    EXPECT_EQ(scene->kind, PictureKind::Vehicle);
    EXPECT_EQ(scene->number, 123456789);
    const auto closeUp = simsite::ParsePictureName(simsite::CloseUpPictureName(5));
    ASSERT_TRUE(closeUp);
    EXPECT_EQ(closeUp->role, simsite::PictureName::Role::CloseUp);
    const auto person = simsite::ParsePictureName(simsite::PersonPictureName(7));
    ASSERT_TRUE(person);
    EXPECT_EQ(person->role, simsite::PictureName::Role::Person);
    EXPECT_EQ(person->number, 7);
    for (const char* bad : {"", "f", "x12", "f012", "f-1", "f1a", "../f1", "p99999999999", "f123456789012345678901"})
        EXPECT_FALSE(simsite::ParsePictureName(bad)) << bad;
}

TEST_F(PictureSearchSiteTest, TheLibraryIsSearchedByAnyPartOfTheName)
{
    std::uint64_t total = 0;
    const std::vector<simsite::LibraryPerson> all = simsite::FindLibraryPersons(m_site, kDevice, "", 0, 100, total);
    ASSERT_EQ(all.size(), static_cast<std::size_t>(corvane::test::kPictureLibraryPersons));
    EXPECT_EQ(total, all.size());
    std::set<std::string> names;
    for (const simsite::LibraryPerson& person : all)
        names.insert(person.name);
    EXPECT_EQ(names.size(), all.size()) << "every person has a name of their own";
    const std::vector<simsite::LibraryPerson> found =
        simsite::FindLibraryPersons(m_site, kDevice, "BRANDT", 1, 2, total);
    EXPECT_GT(total, 2u);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(found[0].name.find("Brandt"), std::string::npos);
    EXPECT_FALSE(simsite::LibraryPersonAt(m_site, kDevice, corvane::test::kPictureLibraryPersons));
    EXPECT_FALSE(simsite::LibraryPersonAt(m_site, kDevice, -1));
}

TEST_F(PictureSearchSiteTest, ThePicturesAnalysedGiveTheSameTargetsAndModels)
{
    EXPECT_TRUE(simsite::TargetsOfPicture({}).empty());
    const std::vector<std::uint8_t> bytes{1, 2, 3, 4, 5};
    const std::vector<simsite::TargetRect> targets = simsite::TargetsOfPicture(bytes);
    ASSERT_FALSE(targets.empty());
    EXPECT_LE(targets.size(), 3u);
    EXPECT_EQ(simsite::TargetsOfPicture(bytes).size(), targets.size());
    for (const simsite::TargetRect& target : targets) {
        EXPECT_GE(target.x, 0.0F);
        EXPECT_LE(target.x + target.width, 1.0F);
        EXPECT_LE(target.y + target.height, 1.0F);
    }
    EXPECT_EQ(simsite::ModelOfPicture(bytes, 1), simsite::ModelOfPicture(bytes, 1));
    EXPECT_NE(simsite::ModelOfPicture(bytes, 1), simsite::ModelOfPicture(bytes, 2));
}

}  // namespace picture_search_site_test
