#include "Rewindcore/PictureSearchFiles.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QImage>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Featrix/PictureSearchDescriptions.h"
#include "NuvexSDK/PictureSearch.h"
#include "Rewindcore/PictureSearchParams.h"
#include "Rewindcore/PlaybackFile.h"
#include "Rewindcore/Rewindcore.h"
#include "RewindcoreSite.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "support/PictureSearchSite.h"

namespace picture_search_files_test {

using namespace rewindcore_site;
using Rewindcore::CSearchObserver;

constexpr int kLogin = 31;
// 2026-01-01 00:00:00 UTC, the device's present moment.
constexpr std::int64_t kNow = 1767225600;
constexpr std::int64_t kDay = 86400;
constexpr int kAnswerMs = 200;

std::string IsoOf(std::int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate).toStdString();
}

template <class Description>
void SetWindow(Description& description, int position, int count, std::int64_t begin = kNow - kDay,
               std::int64_t end = kNow)
{
    description.strSearchID = "search-1";
    description.iSearchResultPosition = position;
    description.iMaxResults = count;
    description.strStartTime = IsoOf(begin);
    description.strEndTime = IsoOf(end);
}

// The site's picture behind a record's file name.
simsite::SitePicture PictureOf(const Rewindcore::PlainPictureInfo& record, int channel)
{
    const std::optional<simsite::PictureName> name = simsite::ParsePictureName(record.szFileName.data());
    EXPECT_TRUE(name) << record.szFileName.data();
    const std::optional<simsite::SitePicture> picture = simsite::PictureAt(
        *simsite::CSite::Instance(), corvane::test::kPictureDeviceGUID, channel, name->kind, name->number);
    EXPECT_TRUE(picture);
    return picture.value_or(simsite::SitePicture());
}

// The channel of a QVIX number of the device.
int SdkChannel(int qvix)
{
    return simsite::SdkChannelOf(corvane::test::PictureSearchDevice(), qvix);
}

class PictureSearchFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::CSite& site = *simsite::CSite::Instance();
        site.Reset();
        ASSERT_TRUE(corvane::test::AddPictureSearchDevice(site, kLogin));
        site.Media().SetClock([] { return kNow * 1000; });
        for (int channel = 1; channel <= 5; ++channel) {
            simsite::ChannelMedia media;
            media.connectDelayMs = kAnswerMs;
            ASSERT_TRUE(site.Media().SetChannelMedia(corvane::test::PictureChannelGUID(channel), media));
            m_cameras.push_back(std::make_unique<CSiteCamera>(corvane::test::PictureCameraRecord(channel, kLogin)));
        }
        Rewindcore::LibraryClock::SetDriven(true);
    }

    void TearDown() override
    {
        Rewindcore::LibraryClock::Advance(0);
        Rewindcore::LibraryClock::SetDriven(false);
        simsite::CSite::Instance()->Reset();
    }

    CSiteCamera* Camera(int channel) { return m_cameras[static_cast<std::size_t>(channel - 1)].get(); }

    std::uint64_t SiteCount(simsite::PictureKind kind, std::vector<int> channels)
    {
        simsite::PictureQuery query;
        query.kind = kind;
        query.channels = std::move(channels);
        query.begin = kNow - kDay;
        query.end = kNow;
        return simsite::CountPictures(*simsite::CSite::Instance(), corvane::test::kPictureDeviceGUID, query);
    }

    // Starts nothing itself: lets the device answer what was started.
    static void Answer() { ASSERT_TRUE(Rewindcore::LibraryClock::Advance(kAnswerMs)); }

    std::vector<std::unique_ptr<CSiteCamera>> m_cameras;
    CSearchLog m_log;
};

TEST_F(PictureSearchFilesTest, ADeviceSdkSearchCountsThenFetchesPagesOfPicturesWithTheirBytesAndClips)
{
    Rewindcore::CSearchFaceImageFile search;
    ASSERT_TRUE(search.RegisterObserver(&m_log));
    Rewindcore::SearchFaceImageByFeatureParam param;
    param.iChannel = 1;
    param.tmBegin = kNow - kDay;
    param.tmEnd = kNow;
    ASSERT_TRUE(search.SearchFaceImagesByFeature(Camera(1), param));
    ASSERT_TRUE(Rewindcore::LibraryClock::Advance(kAnswerMs - 1));
    EXPECT_EQ(std::vector<int>({CSearchObserver::kSearchStarted}), m_log.States()) << "the device has not answered";
    ASSERT_TRUE(Rewindcore::LibraryClock::Advance(1));
    ASSERT_EQ(std::vector<int>({CSearchObserver::kSearchStarted, CSearchObserver::kSearchSucceeded}), m_log.States());
    EXPECT_TRUE(m_log.AllOnLibraryThread());

    const unsigned int total = search.GetMatchCount();
    EXPECT_EQ(total, SiteCount(simsite::PictureKind::Face, {1}));
    EXPECT_NEAR(total, 720, 2) << "30 faces an hour";
    EXPECT_EQ(total, m_log.Params().back().uFileCount);
    EXPECT_TRUE(search.GetAllSubFaces(1, 25).empty()) << "nothing fetched yet";

    ASSERT_TRUE(search.SearchFaceImagseByIndex(Camera(1), 1, 25));
    Answer();
    const std::vector<Rewindcore::FacePictureInfo> page = search.GetAllSubFaces(1, 25);
    ASSERT_EQ(page.size(), 25u);
    std::int64_t previous = 0;
    for (const Rewindcore::FacePictureInfo& record : page) {
        ASSERT_TRUE(record.pPicBuf);
        EXPECT_EQ(record.uPicLen, record.pPicBuf->size());
        const QImage image = QImage::fromData(record.PictureBytes(), static_cast<int>(record.uPicLen));
        EXPECT_EQ(image.size(), QSize(640, 360));
        const simsite::SitePicture picture = PictureOf(record, 1);
        EXPECT_GE(picture.time, previous) << "in time order";
        previous = picture.time;
        EXPECT_EQ(record.rect, (Rewindcore::PictureRect{picture.target.x, picture.target.y, picture.target.width,
                                                        picture.target.height}));
        ASSERT_TRUE(record.pPlaybackFile);
        const bool recorded =
            !simsite::CSite::Instance()
                 ->Media()
                 .FindRecordings(corvane::test::PictureChannelGUID(1), 1, picture.time, picture.time + 1)
                 .empty();
        if (recorded) {
            EXPECT_LE(record.pPlaybackFile->GetFileBegTime(), picture.time);
            EXPECT_GT(record.pPlaybackFile->GetFileEndTime(), picture.time) << "the recording of the moment";
        }
    }
    EXPECT_EQ(search.GetAllSubFaces(3, 4).size(), 2u);
    EXPECT_TRUE(search.GetAllSubFaces(26, 50).empty()) << "not fetched";

    // The last page holds what is left; past it there is nothing, and
    // nothing outside what was fetched is ever read.
    ASSERT_TRUE(search.SearchFaceImagseByIndex(Camera(1), total - 4, total + 20));
    Answer();
    EXPECT_EQ(search.GetAllSubFaces(total - 4, total + 20).size(), 5u);
    EXPECT_EQ(search.GetAllSubFaces(total - 10, total - 3).size(), 2u);
    EXPECT_TRUE(search.GetAllSubFaces(1, 25).empty()) << "the earlier page was replaced";
    ASSERT_TRUE(search.SearchFaceImagseByIndex(Camera(1), total + 1, total + 25));
    Answer();
    EXPECT_TRUE(search.GetAllSubFaces(total + 1, total + 25).empty());
    EXPECT_EQ(search.GetMatchCount(), total);
}

TEST_F(PictureSearchFilesTest, ARangeFetchNeedsACountSearchAndARangeFromOne)
{
    Rewindcore::CSearchVehicleImageFile search;
    EXPECT_FALSE(search.SearchVehicleImagesByIndex(Camera(3), 1, 25));
    EXPECT_EQ(LastError(), Rewindcore::kErrorNotEnabled);
    Rewindcore::SearchVehicleImageParam param;
    param.tmBegin = kNow - kDay;
    param.tmEnd = kNow;
    ASSERT_TRUE(search.SearchVehicleImages(Camera(3), param));
    Answer();
    for (const auto& range : {std::pair<unsigned, unsigned>{0, 25}, {5, 4}}) {
        EXPECT_FALSE(search.SearchVehicleImagesByIndex(Camera(3), range.first, range.second));
        EXPECT_EQ(LastError(), Rewindcore::kErrorBadArgument);
        EXPECT_TRUE(search.GetAllSubVehicles(range.first, range.second).empty());
    }
    EXPECT_FALSE(search.SearchVehicleImagesByIndex(Camera(1), 1, 25)) << "another camera than the count search's";
}

TEST_F(PictureSearchFilesTest, TheSameQuestionGetsTheSameAnswer)
{
    std::vector<std::vector<Rewindcore::BehaviorPictureInfo>> answers;
    for (int round = 0; round < 2; ++round) {
        Rewindcore::CSearchBehaviorImageFile search;
        Rewindcore::SearchBehaviorImageParam param;
        param.tmBegin = kNow - kDay;
        param.tmEnd = kNow;
        ASSERT_TRUE(search.SearchBehaviorImages(Camera(4), param));
        Answer();
        ASSERT_TRUE(search.SearchBehaviorImagesByIndex(Camera(4), 11, 20));
        Answer();
        answers.push_back(search.GetAllSubBehaviors(1, 100));
    }
    ASSERT_EQ(answers[0].size(), 10u);
    ASSERT_EQ(answers[1].size(), 10u);
    for (std::size_t i = 0; i < answers[0].size(); ++i) {
        EXPECT_EQ(std::string(answers[0][i].szFileName.data()), answers[1][i].szFileName.data());
        EXPECT_EQ(answers[0][i].rect, answers[1][i].rect);
        EXPECT_EQ(*answers[0][i].pPicBuf, *answers[1][i].pPicBuf) << "the same bytes";
    }
}

TEST_F(PictureSearchFilesTest, DeviceSdkConditionsFilterThePictures)
{
    // Every behaviour picture of one event type, and only false alarms.
    const auto behaviours = [this](int eventType, int falseAlarm) {
        Rewindcore::CSearchBehaviorImageFile search;
        Rewindcore::SearchBehaviorImageParam param;
        param.tmBegin = kNow - kDay;
        param.tmEnd = kNow;
        param.iEventType = eventType;
        param.iFalseAlarm = falseAlarm;
        EXPECT_TRUE(search.SearchBehaviorImages(Camera(4), param));
        Answer();
        const unsigned int total = search.GetMatchCount();
        EXPECT_TRUE(search.SearchBehaviorImagesByIndex(Camera(4), 1, total));
        Answer();
        std::vector<simsite::SitePicture> pictures;
        for (const auto& record : search.GetAllSubBehaviors(1, total))
            pictures.push_back(PictureOf(record, 4));
        EXPECT_EQ(pictures.size(), total);
        return pictures;
    };
    const std::size_t all = behaviours(0, 0).size();
    const std::vector<simsite::SitePicture> typed = behaviours(3, 0);
    const std::vector<simsite::SitePicture> falseAlarms = behaviours(0, 1);
    EXPECT_NEAR(all, 288, 2) << "12 events an hour";
    EXPECT_FALSE(typed.empty());
    EXPECT_LT(typed.size(), all);
    for (const simsite::SitePicture& picture : typed)
        EXPECT_EQ(picture.eventType, 3);
    EXPECT_FALSE(falseAlarms.empty());
    EXPECT_LT(falseAlarms.size(), all / 4);
    for (const simsite::SitePicture& picture : falseAlarms)
        EXPECT_TRUE(picture.falseAlarm);
}

TEST_F(PictureSearchFilesTest, AVehicleSearchFindsThePlatesHoldingThePartAskedFor)
{
    const auto vehicles = [this](const std::string& plate) {
        Rewindcore::CSearchVehicleImageFile search;
        Rewindcore::SearchVehicleImageParam param;
        param.tmBegin = kNow - kDay;
        param.tmEnd = kNow;
        std::copy_n(plate.begin(), std::min<std::size_t>(plate.size(), 16), param.szPlate.begin());
        EXPECT_TRUE(search.SearchVehicleImages(Camera(3), param));
        Answer();
        EXPECT_TRUE(search.SearchVehicleImagesByIndex(Camera(3), 1, 50));
        Answer();
        return std::make_pair(search.GetMatchCount(), search.GetAllSubVehicles(1, 50));
    };
    const auto all = vehicles("");
    ASSERT_FALSE(all.second.empty());
    const std::string part = std::string(all.second.front().szPlate.data()).substr(1, 3);
    const auto found = vehicles(part);
    EXPECT_GE(found.first, 1u);
    EXPECT_LT(found.first, all.first);
    for (const Rewindcore::VehiclePictureInfo& record : found.second)
        EXPECT_NE(std::string(record.szPlate.data()).find(part), std::string::npos) << record.szPlate.data();
    EXPECT_EQ(vehicles(std::string(16, 'Q')).first, 0u) << "a plate of all 16 bytes, without terminator";
}

TEST_F(PictureSearchFilesTest, AnHttpSearchFetchesTheWindowItAsksForNumberedFromOne)
{
    const auto humans = [this](int position, int count, int resultsToShow) {
        Rewindcore::CSearchFaceHumanFile search;
        Featrix::HumanRecognitionSearchDescriptionXML description("");
        SetWindow(description, position, count);
        description.iResultsToShow = resultsToShow;
        EXPECT_TRUE(search.SearchHumanImages({Camera(2)}, description));
        Answer();
        return std::make_pair(search.GetMatchCount(), search.GetAllSubHumans(1, 200));
    };
    const auto first = humans(0, 100, 0);
    const auto shifted = humans(25, 50, 0);
    EXPECT_EQ(first.first, SiteCount(simsite::PictureKind::Human, {2}));
    EXPECT_EQ(shifted.first, first.first) << "the device's total, whatever the window";
    ASSERT_EQ(first.second.size(), 100u);
    ASSERT_EQ(shifted.second.size(), 50u);
    for (std::size_t i = 0; i < shifted.second.size(); ++i)
        EXPECT_EQ(shifted.second[i].strPicUrl, first.second[25 + i].strPicUrl);
    const auto capped = humans(0, 50, 10);
    EXPECT_EQ(capped.first, 10u) << "the number of results to show caps the device's total";
    EXPECT_EQ(capped.second.size(), 10u);
    EXPECT_TRUE(humans(static_cast<int>(first.first), 50, 0).second.empty()) << "a window past the last";
}

TEST_F(PictureSearchFilesTest, AMultiCameraSearchMergesTheCamerasInTimeOrderWithTheirHttpChannels)
{
    Rewindcore::CSearchFaceHumanFile search;
    Featrix::HumanRecognitionSearchDescriptionXML description("");
    SetWindow(description, 0, 300);
    ASSERT_TRUE(search.SearchHumanImages({Camera(2), Camera(4)}, description));
    Answer();
    EXPECT_EQ(search.GetMatchCount(), SiteCount(simsite::PictureKind::Human, {2, 4}));
    const std::vector<Rewindcore::HumanImageInfo> records = search.GetAllSubHumans(1, 300);
    ASSERT_EQ(records.size(), 300u);
    std::set<int> channels;
    std::int64_t previous = 0;
    for (const Rewindcore::HumanImageInfo& record : records) {
        const int channel = SdkChannel(record.iChannel);
        channels.insert(channel);
        EXPECT_EQ(record.iChannel, NVX_SDKChannelToQVIX(kLogin, channel, 1));
        const simsite::SitePicture picture = PictureOf(record, channel);
        EXPECT_GE(picture.time, previous);
        previous = picture.time;
        EXPECT_EQ(record.strPicUrl.rfind(std::string("http://") + corvane::test::kPictureDeviceAddress +
                                             ":80/pictures/" + corvane::test::kPictureDeviceGUID + "/",
                                         0),
                  0u)
            << "the device's own address: " << record.strPicUrl;
        EXPECT_EQ(record.pPicBuf, nullptr) << "fetched by URL";
        EXPECT_TRUE(record.pPlaybackFile);
    }
    EXPECT_EQ(channels, (std::set<int>{2, 4}));
}

TEST_F(PictureSearchFilesTest, HumanAttributesAndFalseAlarmsFilterTheBodies)
{
    Rewindcore::CSearchFaceHumanFile search;
    Featrix::HumanRecognitionSearchDescriptionXML description("");
    SetWindow(description, 0, 500);
    Featrix::HumanMode mode("");
    mode.strGender = "female";
    mode.strBag = "yes";
    mode.strAgeGroup = "unknown";
    description.vecHumanMode.push_back(mode);
    ASSERT_TRUE(search.SearchHumanImages({Camera(2)}, description));
    Answer();
    const std::vector<Rewindcore::HumanImageInfo> records = search.GetAllSubHumans(1, 500);
    ASSERT_FALSE(records.empty());
    EXPECT_LT(search.GetMatchCount(), SiteCount(simsite::PictureKind::Human, {2}) / 3);
    for (const Rewindcore::HumanImageInfo& record : records) {
        EXPECT_EQ(record.strGender, "female");
        EXPECT_EQ(record.strBag, "yes");
    }

    description.vecHumanMode.clear();
    description.bFalseAlarm = true;
    ASSERT_TRUE(search.SearchHumanImages({Camera(2)}, description));
    Answer();
    ASSERT_GT(search.GetMatchCount(), 0u);
    for (const Rewindcore::HumanImageInfo& record : search.GetAllSubHumans(1, 500))
        EXPECT_TRUE(PictureOf(record, 2).falseAlarm);
}

TEST_F(PictureSearchFilesTest, FaceSearchesOverTheHttpApiTellComparisonsStrangersAndLibraryPersons)
{
    const auto faces = [this](const std::string& eventType, const std::string& person) {
        Rewindcore::CSearchFaceImageFileByQVIX search;
        Featrix::FCRecognitionSearchDescriptionXML description("");
        SetWindow(description, 0, 1000);
        description.strEventType = eventType;
        if (!person.empty()) {
            Featrix::PictureInfo info("");
            info.strFDID = "1";
            info.strPID = person;
            description.vecPictureInfo.push_back(info);
            description.bFaceLibrary = true;
        }
        EXPECT_TRUE(search.SearchFaceImages({Camera(1)}, description));
        Answer();
        return search.GetAllSubFaces(1, 1000);
    };
    const std::vector<Rewindcore::FCImageInfo> all = faces("unlimit", "");
    const std::vector<Rewindcore::FCImageInfo> compared = faces("faceContrast", "");
    const std::vector<Rewindcore::FCImageInfo> strangers = faces("whiteFaceContrast", "");
    EXPECT_EQ(all.size(), compared.size() + strangers.size());
    ASSERT_FALSE(compared.empty());
    ASSERT_FALSE(strangers.empty());
    std::size_t mostMatches = 0;
    for (const Rewindcore::FCImageInfo& record : compared) {
        ASSERT_GE(record.vecMatches.size(), 1u);
        ASSERT_LE(record.vecMatches.size(), 7u);
        mostMatches = std::max(mostMatches, record.vecMatches.size());
        EXPECT_EQ(record.strSecondPicUrl, record.vecMatches.front().strLibPicUrl) << "the library picture";
        if (record.vecMatches.size() > 1) {
            EXPECT_NE(record.vecMatches[1].strLibPicUrl, record.vecMatches[0].strLibPicUrl) << "another person";
        }
        EXPECT_FALSE(record.vecMatches.front().strName.empty());
        EXPECT_FALSE(record.strCapturePicUrl.empty());
    }
    EXPECT_GT(mostMatches, 5u) << "a comparison lists more matches than the dialog shows";
    for (const Rewindcore::FCImageInfo& record : strangers)
        EXPECT_TRUE(record.vecMatches.empty());
    const auto withoutCloseUp = std::count_if(
        all.begin(), all.end(), [](const Rewindcore::FCImageInfo& record) { return record.strCapturePicUrl.empty(); });
    EXPECT_GT(withoutCloseUp, 0) << "some faces must be cut out of their scene";
    EXPECT_LT(withoutCloseUp, static_cast<long>(all.size()));
    for (const Rewindcore::FCImageInfo& record : all) {
        EXPECT_EQ(record.faceRect, record.rect);
        EXPECT_EQ(record.strCaptureTime.size(), 19u) << record.strCaptureTime;
        EXPECT_EQ(record.iChannel, 1);
    }

    const std::vector<Rewindcore::FCImageInfo> third = faces("", "P3");
    ASSERT_FALSE(third.empty());
    const std::optional<simsite::LibraryPerson> person =
        simsite::LibraryPersonAt(*simsite::CSite::Instance(), corvane::test::kPictureDeviceGUID, 2);
    ASSERT_TRUE(person);
    for (const Rewindcore::FCImageInfo& record : third)
        EXPECT_EQ(record.vecMatches.at(0).strName, person->name);
    EXPECT_TRUE(faces("", "P999").empty()) << "a person the library does not have";
}

TEST_F(PictureSearchFilesTest, ASearchByPictureFindsTheFacesSimilarEnough)
{
    Rewindcore::CSearchFaceImageFileByQVIX search;
    Rewindcore::FCSubImageInfo analysed;
    const std::string picture = "some picture bytes";
    ASSERT_TRUE(search.GetFaceImagesByLocalImageByQVIX(analysed, Camera(1), picture.data(),
                                                       static_cast<unsigned>(picture.size())));
    ASSERT_FALSE(analysed.vecTargets.empty());
    Featrix::FCRecognitionSearchDescriptionXML description("");
    SetWindow(description, 0, 1000);
    Featrix::FCMode mode("");
    mode.iSimilarity = 70;
    mode.strModelData = analysed.vecTargets.front().strModelData;
    description.vecFCMode.push_back(mode);
    description.bByPicture = true;
    ASSERT_TRUE(search.SearchFaceImages({Camera(1)}, description));
    Answer();
    const std::vector<Rewindcore::FCImageInfo> similar = search.GetAllSubFaces(1, 1000);
    ASSERT_FALSE(similar.empty());
    EXPECT_LT(similar.size(), SiteCount(simsite::PictureKind::Face, {1}) / 2);
    for (const Rewindcore::FCImageInfo& record : similar)
        EXPECT_GE(record.fSimilarity, 70.0F);
}

TEST_F(PictureSearchFilesTest, AnalysingALocalPictureFindsTheSameTargetsEveryTime)
{
    Rewindcore::CSearchFaceImageFile search;
    ASSERT_TRUE(search.RegisterObserver(&m_log));
    const std::vector<unsigned char> bytes(500, 7);
    std::vector<Rewindcore::FaceImageInfo> faces;
    std::vector<Rewindcore::FaceImageInfo> again;
    ASSERT_TRUE(search.GetFaceImagesByLocalImage(Camera(1), faces, {bytes.data(), 500}));
    Answer();
    ASSERT_TRUE(search.GetFaceImagesByLocalImage(Camera(1), again, {bytes.data(), 500}));
    Answer();
    ASSERT_FALSE(faces.empty());
    ASSERT_EQ(faces.size(), again.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
        EXPECT_EQ(faces[i].rect, again[i].rect);
        EXPECT_GT(faces[i].rect.fWidth, 0.0F);
        EXPECT_LE(faces[i].rect.fX + faces[i].rect.fWidth, 1.0F);
    }
    EXPECT_EQ(std::vector<int>({CSearchObserver::kSearchStarted, CSearchObserver::kSearchSucceeded,
                                CSearchObserver::kSearchStarted, CSearchObserver::kSearchSucceeded}),
              m_log.States());
    EXPECT_FALSE(search.GetFaceImagesByLocalImage(Camera(1), faces, {nullptr, 0}));
    EXPECT_EQ(LastError(), Rewindcore::kErrorBadArgument);
    EXPECT_TRUE(faces.empty());
}

TEST_F(PictureSearchFilesTest, AFacialFeatureSearchFindsTheFacesWithTheAttributes)
{
    Rewindcore::CSearchFaceImageFileByJson search;
    Featrix::CaptureSearchDescription description("");
    SetWindow(description, 0, 200);
    description.vecChannels = {"1", "2"};
    description.strGender = "male";
    description.strMask = "no";
    ASSERT_TRUE(search.SearchFaceImagesByJson({Camera(1), Camera(2)}, description));
    Answer();
    const std::vector<Rewindcore::FCImageInfo> records = search.GetAllSubFacesByJson(1, 200);
    ASSERT_FALSE(records.empty());
    for (const Rewindcore::FCImageInfo& record : records) {
        EXPECT_EQ(record.strGender, "male");
        EXPECT_EQ(record.strMask, "no");
        EXPECT_EQ(record.strSecondPicUrl, record.strPicUrl) << "the scene the face is cut from";
    }
}

TEST_F(PictureSearchFilesTest, TheFaceLibraryIsSearchedByName)
{
    Rewindcore::CSearchFaceLibFile search;
    Featrix::FaceDataSearchCond condition("");
    condition.iSearchResultPosition = 0;
    condition.iMaxResults = 50;
    condition.strName = "ADA";
    ASSERT_TRUE(search.SearchFaceLibImages(Camera(1), condition));
    Answer();
    const std::vector<Rewindcore::FaceLibImageInfo> persons = search.GetAllSubFaceLib();
    ASSERT_FALSE(persons.empty());
    EXPECT_EQ(search.GetMatchCount(), persons.size());
    for (const Rewindcore::FaceLibImageInfo& person : persons) {
        EXPECT_NE(person.fields[Rewindcore::FaceLibImageInfo::kNameField].find("Ada"), std::string::npos);
        EXPECT_EQ(person.fields[Rewindcore::FaceLibImageInfo::kLibraryIDField], "1");
        EXPECT_EQ(person.fields[Rewindcore::FaceLibImageInfo::kPersonIDField].front(), 'P');
        EXPECT_FALSE(person.fields[Rewindcore::FaceLibImageInfo::kPictureUrlField].empty());
    }
    condition.strName.clear();
    ASSERT_TRUE(search.SearchFaceLibImages(Camera(1), condition));
    Answer();
    EXPECT_EQ(search.GetMatchCount(), static_cast<unsigned>(corvane::test::kPictureLibraryPersons));
    EXPECT_EQ(search.GetAllSubFaceLib().size(), 50u) << "the window asked for";
}

TEST_F(PictureSearchFilesTest, AnInterruptedSearchIsToldSoAndAnswersNothing)
{
    Rewindcore::CSearchVehicleQVIXFile search;
    ASSERT_TRUE(search.RegisterObserver(&m_log));
    Featrix::VehicleRecognitionSearchDescriptionXML description("");
    SetWindow(description, 0, 50);
    ASSERT_TRUE(search.SearchVehicleQVIXImages({Camera(3)}, description));
    EXPECT_TRUE(search.IsSearching());
    ASSERT_TRUE(search.InterruptSearch());
    Answer();
    EXPECT_EQ(std::vector<int>({CSearchObserver::kSearchStarted, CSearchObserver::kSearchInterrupted}), m_log.States());
    EXPECT_FALSE(search.IsSearching());
    EXPECT_EQ(search.GetMatchCount(), 0u);
    EXPECT_TRUE(search.GetAllSubVehicleQVIX(1, 50).empty());
}

TEST_F(PictureSearchFilesTest, ARefusingFailingOrSilentDeviceIsToldAsTheStandInsScriptIt)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    Rewindcore::CSearchFaceHumanFile search;
    ASSERT_TRUE(search.RegisterObserver(&m_log));
    Featrix::HumanRecognitionSearchDescriptionXML description("");
    SetWindow(description, 0, 50);

    Featrix::HumanRecognitionSearchDescriptionXML garbled = description;
    garbled.strStartTime = "yesterday";
    EXPECT_FALSE(search.SearchHumanImages({Camera(2)}, garbled));
    EXPECT_EQ(LastError(), Rewindcore::kErrorBadArgument);
    EXPECT_FALSE(search.SearchHumanImages({}, description)) << "no camera";
    EXPECT_EQ(LastError(), Rewindcore::kErrorBadArgument);
    EXPECT_FALSE(search.SearchHumanImages({Camera(2), nullptr}, description));

    site.ScriptOutcome("Rewindcore.SearchHumanImages", simsite::Outcome::Failure(77));
    EXPECT_FALSE(search.SearchHumanImages({Camera(2)}, description));
    EXPECT_EQ(LastError(), 77);
    EXPECT_FALSE(search.IsSearching());

    site.ScriptOutcome("Rewindcore.SearchHumanImages.Answer", simsite::Outcome::Failure(88));
    ASSERT_TRUE(search.SearchHumanImages({Camera(2)}, description));
    Answer();
    ASSERT_EQ(std::vector<int>({CSearchObserver::kSearchStarted, CSearchObserver::kSearchFailed}), m_log.States());
    EXPECT_EQ(m_log.Params().back().iErrorCode, 88);
    EXPECT_EQ(m_log.Params().back().iErrorModule, Rewindcore::kErrorModuleSDK);
    EXPECT_TRUE(search.GetAllSubHumans(1, 50).empty());

    // A device that never answers keeps the search running until it is interrupted.
    m_log.Clear();
    simsite::ChannelMedia slow;
    slow.connectDelayMs = 3600 * 1000;
    ASSERT_TRUE(site.Media().SetChannelMedia(corvane::test::PictureChannelGUID(2), slow));
    ASSERT_TRUE(search.SearchHumanImages({Camera(2)}, description));
    ASSERT_TRUE(Rewindcore::LibraryClock::Advance(60 * 1000));
    EXPECT_TRUE(search.IsSearching());
    EXPECT_FALSE(search.SearchHumanImages({Camera(2)}, description)) << "one search at a time";
    EXPECT_EQ(LastError(), Rewindcore::kErrorBusy);
    ASSERT_TRUE(search.InterruptSearch());

    // A camera gone offline fails the search.
    ASSERT_TRUE(site.SetElementOnline(corvane::test::PictureChannelGUID(3), false));
    Rewindcore::CSearchVehicleImageFile vehicles;
    ASSERT_TRUE(vehicles.RegisterObserver(&m_log));
    m_log.Clear();
    Rewindcore::SearchVehicleImageParam param;
    param.tmBegin = kNow - kDay;
    param.tmEnd = kNow;
    ASSERT_TRUE(vehicles.SearchVehicleImages(Camera(3), param));
    Answer();
    EXPECT_EQ(m_log.Params().back().state, CSearchObserver::kSearchFailed);
    EXPECT_EQ(m_log.Params().back().iErrorCode, Rewindcore::kErrorChannelOffline);

    // Cameras of two devices are no search of one device.
    corvane::CameraStruct other = corvane::test::PictureCameraRecord(1, kLogin);
    other.ChannelGUID = "another-device-ch1";
    simsite::DeviceInfo device = corvane::test::PictureSearchDevice();
    device.guid = "another-device";
    device.address = "192.0.2.151";
    device.channels = {{other.ChannelGUID, 1, "Other"}};
    ASSERT_TRUE(site.AddDevice(kLogin + 1, device));
    CSiteCamera stranger(other);
    EXPECT_FALSE(search.SearchHumanImages({Camera(2), &stranger}, description));
    EXPECT_EQ(LastError(), Rewindcore::kErrorBadArgument);
}

TEST_F(PictureSearchFilesTest, TheOnceFormsAnswerOnTheCallersThreadAndTellNoObserver)
{
    Rewindcore::CSearchFaceHumanFile search;
    ASSERT_TRUE(search.RegisterObserver(&m_log));
    Featrix::HumanRecognitionSearchDescriptionXML description("");
    SetWindow(description, 25, 75);
    ASSERT_TRUE(search.SearchHumanImageOnce({Camera(2)}, description));
    EXPECT_EQ(search.GetAllSubHumans(1, 75).size(), 75u) << "answered before the call returns";
    ASSERT_TRUE(Rewindcore::LibraryClock::Advance(kAnswerMs));
    EXPECT_TRUE(m_log.States().empty());

    simsite::CSite::Instance()->ScriptOutcome("Rewindcore.SearchHumanImages.Answer", simsite::Outcome::Failure(91));
    EXPECT_FALSE(search.SearchHumanImageOnce({Camera(2)}, description));
    EXPECT_EQ(LastError(), 91);
    EXPECT_FALSE(search.IsSearching());
}

TEST_F(PictureSearchFilesTest, RecordsOutliveTheSearchThatFoundThem)
{
    std::vector<Rewindcore::FacePictureInfo> kept;
    {
        auto search = std::make_unique<Rewindcore::CSearchFaceImageFile>();
        Rewindcore::SearchFaceImageByFeatureParam param;
        param.tmBegin = kNow - kDay;
        param.tmEnd = kNow;
        ASSERT_TRUE(search->SearchFaceImagesByFeature(Camera(5), param));
        Answer();
        ASSERT_TRUE(search->SearchFaceImagseByIndex(Camera(5), 1, 3));
        Answer();
        kept = search->GetAllSubFaces(1, 3);
        // A search deleted while it runs answers nothing afterwards.
        ASSERT_TRUE(search->SearchFaceImagseByIndex(Camera(5), 4, 6));
    }
    Answer();
    ASSERT_EQ(kept.size(), 3u);
    for (const Rewindcore::FacePictureInfo& record : kept) {
        EXPECT_FALSE(QImage::fromData(record.PictureBytes(), static_cast<int>(record.uPicLen)).isNull());
        ASSERT_TRUE(record.pPlaybackFile);
        EXPECT_FALSE(record.pPlaybackFile->GetFileName().empty());
    }
}

TEST_F(PictureSearchFilesTest, TheBenchmarkCameraHoldsAboutAHundredThousandFacesAWeek)
{
    simsite::PictureQuery query;
    query.channels = {5};
    query.begin = kNow - 7 * kDay;
    query.end = kNow;
    const std::uint64_t total =
        simsite::CountPictures(*simsite::CSite::Instance(), corvane::test::kPictureDeviceGUID, query);
    EXPECT_NEAR(static_cast<double>(total), 100800.0, 2.0);
    const std::vector<simsite::SitePicture> last =
        simsite::FindPictures(*simsite::CSite::Instance(), corvane::test::kPictureDeviceGUID, query, total - 25, 100);
    EXPECT_EQ(last.size(), 25u);
}

}  // namespace picture_search_files_test
