// The picture search controllers over the recorder channel of the simulated
// site: the library answers on its thread, paced by its driven clock, and the
// notices are delivered here with sendPostedEvents.
#include "CorvaPlayWindow/controller/Playback/SearchPlaybackFileController.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "PictureSearchSite.h"
#include "SearchSignalLog.h"

namespace search_playback_file_controller_test {

using namespace picture_search_site;
using namespace CorvaPlayWindow;
using Signals = std::vector<std::string>;

using corvane::test::CSearchSignalLog;

class SearchPlaybackFileControllerTest : public CPictureSearchControllerTest
{
protected:
    static void Refuse(const std::string& command)
    {
        simsite::CSite::Instance()->ScriptOutcome("Rewindcore." + command, simsite::Outcome::Failure(23));
    }
};

// A controller made for a case, and what the case does with it.
struct PictureCase
{
    const char* name;
    // The library command a test refuses; null for a start refused anyway.
    const char* command;
    std::function<std::unique_ptr<CBaseSearchPlaybackFileController>()> make;
    std::function<bool(CBaseSearchPlaybackFileController&, SearchPlaybackFileControllerTest&)> start;
    Signals atOnce;
};

template <class Controller, class Start>
PictureCase Case(const char* name, const char* command, Start start, Signals atOnce)
{
    return {name, command, [] { return std::make_unique<Controller>(); },
            [start](CBaseSearchPlaybackFileController& search, SearchPlaybackFileControllerTest& test) {
                return start(static_cast<Controller&>(search), test);
            },
            std::move(atOnce)};
}

// The starts of every controller, with the signals they give at once when
// the library refuses them.
std::vector<PictureCase> RefusedCases()
{
    using T = SearchPlaybackFileControllerTest;
    return {
        Case<CSearchVehicleImageFileController>(
            "vehicles, starting over", "SearchVehicleImages",
            [](auto& search, T& test) { return search.SearchVehicleImages(&test.Camera(), T::VehicleParam()); },
            {"aboutToClear", "clear", "start", "failed"}),
        Case<CSearchVehicleImageFileController>(
            "vehicles by index without a count search", nullptr,
            [](auto& search, T& test) { return search.SearchVehicleImagesByIndex(&test.Camera(), 1, 25); },
            {"start", "failed"}),
        Case<CSearchBehaviorImageFileController>(
            "behaviours, starting over", "SearchBehaviorImages",
            [](auto& search, T& test) { return search.SearchBehaviorImages(&test.Camera(), T::BehaviorParam()); },
            {"aboutToClear", "clear", "start", "failed"}),
        Case<CSearchBehaviorImageFileController>(
            "behaviours by index without a count search", nullptr,
            [](auto& search, T& test) { return search.SearchBehaviorImagesByIndex(&test.Camera(), 1, 25); },
            {"start", "failed"}),
        Case<CSearchFaceImageFileController>(
            "faces by feature, starting over", "SearchFaceImagesByFeature",
            [](auto& search, T& test) { return search.SearchFaceImagesByFeature(&test.Camera(), T::FeatureParam()); },
            {"aboutToClear", "clear", "start", "failed"}),
        Case<CSearchFaceImageFileController>(
            "faces by index without a count search", nullptr,
            [](auto& search, T& test) { return search.SearchFaceImagseByIndex(&test.Camera(), 1, 25); },
            {"start", "failed"}),
        Case<CSearchHumanImageFileController>("human bodies", "SearchHumanImages",
                                              [](auto& search, T& test) {
                                                  auto description = T::HumanDescription();
                                                  return search.SearchHumanImages(test.Cameras(), description);
                                              },
                                              {"start", "failed"}),
        Case<CSearchFaceImageFileByQVIXController>("faces over the HTTP API, starting over", "SearchFaceImagesByQVIX",
                                                   [](auto& search, T& test) {
                                                       auto description = T::FaceDescription();
                                                       return search.SearchFaceImagesBySubImageByQVIX(test.Cameras(),
                                                                                                      description);
                                                   },
                                                   {"aboutToClear", "clear", "start", "failed"}),
        Case<CSearchVehicleImageFileByQVIXController>("vehicles over the HTTP API", "SearchVehicleQVIXImages",
                                                      [](auto& search, T& test) {
                                                          auto description = T::VehicleDescription();
                                                          return search.SearchVehicleQVIXImages(test.Cameras(),
                                                                                                description);
                                                      },
                                                      {"start", "failed"}),
        Case<CSearchFaceImageFileByJsonController>("face captures by JSON", "SearchFaceImagesByJson",
                                                   [](auto& search, T& test) {
                                                       auto description = T::CaptureDescription();
                                                       return search.SearchFaceImagesByJson(test.Cameras(),
                                                                                            description);
                                                   },
                                                   {"start", "failed"}),
        Case<CSearchFaceLibImageFileController>("the face library", "SearchFaceLibImages",
                                                [](auto& search, T& test) {
                                                    auto condition = T::LibraryCondition();
                                                    return search.SearchFaceLibImages(&test.Camera(), condition);
                                                },
                                                {"start", "failed"}),
        Case<CSearchFaceImageFileByQVIXController>(
            "a local picture over the HTTP API says nothing", "GetFaceImagesByLocalImageByQVIX",
            [](auto& search, T& test) {
                Rewindcore::FCSubImageInfo info;
                char picture[] = "picture";
                return search.GetFaceImagesByLocalImageByQVIX(info, &test.Camera(), picture, sizeof picture);
            },
            {"aboutToClear", "clear"}),
    };
}

// A refused start tells at most its start and failure: no end, no error box,
// and the flag never rises, so a wait on it ends at once.
TEST_F(SearchPlaybackFileControllerTest, ARefusedStartTellsStartAndFailureOnly)
{
    for (const PictureCase& c : RefusedCases()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CBaseSearchPlaybackFileController> search = c.make();
        CSearchSignalLog log(*search);
        if (c.command)
            Refuse(c.command);

        EXPECT_FALSE(c.start(*search, *this));

        EXPECT_EQ(c.atOnce, log.Take());
        EXPECT_FALSE(search->IsSearching());
        Settle(kConnectDelayMs);
        EXPECT_TRUE(log.Take().empty()) << "no end follows";
        EXPECT_TRUE(Information()->GetEventList().isEmpty()) << "the page tells the operator, not the controller";
        if (c.command) {
            EXPECT_EQ(1u, simsite::CSite::Instance()->GetCalls(std::string("Rewindcore.") + c.command).size());
        }
    }
}

// The searches that run on the library's thread: the flag is up from the
// accepted start until the end is told, and the total is the device's.
TEST_F(SearchPlaybackFileControllerTest, AnAcceptedSearchIsSearchingUntilItsEndIsTold)
{
    using T = SearchPlaybackFileControllerTest;
    struct Accepted
    {
        PictureCase start;
        // The records of results 1 to 25, counted.
        std::function<std::size_t(CBaseSearchPlaybackFileController&)> firstPage;
    };
    const Accepted cases[] = {
        {Case<CSearchBehaviorImageFileController>(
             "behaviours", "",
             [](auto& search, T& test) { return search.SearchBehaviorImages(&test.Camera(), T::BehaviorParam()); },
             {"aboutToClear", "clear"}),
         nullptr},
        {Case<CSearchHumanImageFileController>("human bodies", "",
                                               [](auto& search, T& test) {
                                                   auto description = T::HumanDescription();
                                                   return search.SearchHumanImages(test.Cameras(), description);
                                               },
                                               {}),
         [](auto& search) {
             return static_cast<CSearchHumanImageFileController&>(search).GetAllSubHumans(1, 25).size();
         }},
        {Case<CSearchFaceImageFileByQVIXController>("faces over the HTTP API", "",
                                                    [](auto& search, T& test) {
                                                        auto description = T::FaceDescription();
                                                        return search.SearchFaceImagesBySubImageByQVIX(test.Cameras(),
                                                                                                       description);
                                                    },
                                                    {"aboutToClear", "clear"}),
         [](auto& search) {
             return static_cast<CSearchFaceImageFileByQVIXController&>(search).GetAllSubFaces(1, 25).size();
         }},
        {Case<CSearchVehicleImageFileByQVIXController>("vehicles over the HTTP API", "",
                                                       [](auto& search, T& test) {
                                                           auto description = T::VehicleDescription();
                                                           return search.SearchVehicleQVIXImages(test.Cameras(),
                                                                                                 description);
                                                       },
                                                       {}),
         [](auto& search) {
             return static_cast<CSearchVehicleImageFileByQVIXController&>(search).GetAllSubVehicleQVIX(1, 25).size();
         }},
        {Case<CSearchFaceImageFileByJsonController>("face captures by JSON", "",
                                                    [](auto& search, T& test) {
                                                        auto description = T::CaptureDescription();
                                                        return search.SearchFaceImagesByJson(test.Cameras(),
                                                                                             description);
                                                    },
                                                    {}),
         [](auto& search) {
             return static_cast<CSearchFaceImageFileByJsonController&>(search).GetAllSubFaceImagesByJson(1, 25).size();
         }},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.start.name);
        const std::unique_ptr<CBaseSearchPlaybackFileController> search = c.start.make();
        CSearchSignalLog log(*search);

        ASSERT_TRUE(c.start.start(*search, *this));

        EXPECT_EQ(c.start.atOnce, log.Take());
        EXPECT_TRUE(search->IsSearching());
        std::vector<Rewindcore::CPlaybackFile*> files{nullptr};
        EXPECT_FALSE(search->GetFiles(files)) << "nothing while searching";
        EXPECT_TRUE(files.empty());
        Settle(kConnectDelayMs);
        EXPECT_EQ(Signals({"start", "succ", "complete"}), log.Take());
        EXPECT_FALSE(search->IsSearching());
        EXPECT_GT(search->GetMatchCount(), 25u) << "a picture a minute in the hour";
        if (c.firstPage) {
            EXPECT_EQ(25u, c.firstPage(*search));
        }
        EXPECT_TRUE(Information()->GetEventList().isEmpty());
    }
}

TEST_F(SearchPlaybackFileControllerTest, TheDeviceSdkSearchesCountFirstAndFetchByIndex)
{
    CSearchVehicleImageFileController search;
    CSearchSignalLog log(search);
    ASSERT_TRUE(search.SearchVehicleImages(&m_camera, VehicleParam()));
    Settle(kConnectDelayMs);
    log.Take();
    const unsigned int total = search.GetMatchCount();
    ASSERT_GT(total, 26u);

    ASSERT_TRUE(search.SearchVehicleImagesByIndex(&m_camera, 26, total));
    EXPECT_TRUE(log.Take().empty()) << "the count stays: no clearing";
    EXPECT_TRUE(search.IsSearching());
    Settle(kConnectDelayMs);
    EXPECT_EQ(Signals({"start", "succ", "complete"}), log.Take());
    EXPECT_EQ(total - 25, search.GetAllSubVehicles(26, total).size());
    EXPECT_EQ(total, search.GetMatchCount());
    EXPECT_EQ(&m_camera, search.GetCamera());
}

TEST_F(SearchPlaybackFileControllerTest, TheFaceLibraryIsFetchedWholeWithoutARange)
{
    CSearchFaceLibImageFileController search;
    Featrix::FaceDataSearchCond condition = LibraryCondition();
    ASSERT_TRUE(search.SearchFaceLibImages(&m_camera, condition));
    Settle(kConnectDelayMs);

    const std::vector<Rewindcore::FaceLibImageInfo> persons = search.GetAllSubFaceLibImages();

    EXPECT_EQ(std::size_t(kLibraryPersons), persons.size()) << "more than a page of 25";
    EXPECT_EQ(unsigned(kLibraryPersons), search.GetMatchCount());
}

TEST_F(SearchPlaybackFileControllerTest, AnInterruptedSearchEndsAndClearKeepsTheCamera)
{
    CSearchFaceImageFileController search;
    CSearchSignalLog log(search);
    ASSERT_TRUE(search.SearchFaceImagesByFeature(&m_camera, FeatureParam()));
    log.Take();

    search.Clear();
    EXPECT_EQ(Signals({"aboutToClear", "clear"}), log.Take());
    Settle(0);
    EXPECT_EQ(Signals({"start", "interrupt", "complete"}), log.Take());
    EXPECT_FALSE(search.IsSearching());
    EXPECT_EQ(&m_camera, search.GetCamera());
    Settle(kConnectDelayMs);
    EXPECT_TRUE(log.Take().empty()) << "the device's late answer is not told";
}

// The device has analysed the picture when the call returns: nothing is left
// to wait for.
TEST_F(SearchPlaybackFileControllerTest, ALocalPictureOverTheHttpApiIsAnalysedAtOnce)
{
    CSearchFaceImageFileByQVIXController search;
    CSearchSignalLog log(search);
    Rewindcore::FCSubImageInfo info;
    char picture[] = "a picture of three faces";

    ASSERT_TRUE(search.GetFaceImagesByLocalImageByQVIX(info, &m_camera, picture, sizeof picture));

    EXPECT_FALSE(search.IsSearching());
    EXPECT_FALSE(info.vecTargets.empty());
    EXPECT_EQ(&m_camera, search.GetCamera());
    Settle(kConnectDelayMs);
    EXPECT_EQ(Signals({"aboutToClear", "clear"}), log.Take());
}

TEST_F(SearchPlaybackFileControllerTest, PicturesTakeNoPlaybackRoomAndFailWithTheirOwnText)
{
    for (const PictureCase& c : RefusedCases()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CBaseSearchPlaybackFileController> search = c.make();
        EXPECT_EQ(0u, search->CalculateTotalSizeByTime(kBegin, kEnd));
        EXPECT_EQ(QStringLiteral("Failed to search VCA picture."), search->GetSearchFailedUiInfo());
        EXPECT_EQ(0u, search->GetMatchCount()) << "before any search";
    }
}

// The library's late notices must not reach a controller that has gone.
TEST_F(SearchPlaybackFileControllerTest, AControllerDestroyedWhileSearchingHearsNothingMore)
{
    auto search = std::make_unique<CSearchHumanImageFileController>();
    auto description = HumanDescription();
    ASSERT_TRUE(search->SearchHumanImages(Cameras(), description));
    search.reset();
    Settle(kConnectDelayMs);
    EXPECT_TRUE(simsite::CSite::Instance()->GetCalls("Rewindcore.SearchHumanImages.Answer").empty())
        << "the device is not asked for a search whose controller has gone";
}

}  // namespace search_playback_file_controller_test
