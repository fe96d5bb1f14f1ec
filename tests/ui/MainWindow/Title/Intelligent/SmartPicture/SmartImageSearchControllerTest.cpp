// The picture search facade over the simulated recorder channel. The
// library's clock is driven: a search answers when the test moves the clock
// from inside the wait (a timer that fires in the wait's event loop), and a
// clock left standing is a device that never answers. Waits poll every
// millisecond.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaPlayWindow/controller/Playback/PictureSearchSite.h"
#include "NuvexUtils/NuvexUtils.h"
#include "libFoundry/Error.h"
#include "logical/Alarm/JpegPicture.h"
#include "logical/PublicInterface/LoginParam.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"

namespace smart_image_search_controller_test {

using namespace picture_search_site;
using CorvaGUIToolkit::CDialogScript;
using corvane::CSmartImageSearchController;

class SmartImageSearchControllerTest : public CPictureSearchSiteTest
{
public:
    // Every facade operation that starts a search, by name.
    using Search = std::function<void(CSmartImageSearchController&, SmartImageSearchControllerTest&)>;

protected:
    void SetUp() override
    {
        CPictureSearchSiteTest::SetUp();
        CDialogScript::Clear();
        m_pFacade = std::make_unique<CSmartImageSearchController>();
        m_pFacade->SetPollInterval(1);
    }

    void TearDown() override
    {
        m_pFacade.reset();
        CDialogScript::Clear();
        CPictureSearchSiteTest::TearDown();
    }

    // The device answers once the wait has begun.
    static void AnswerDuringTheWait()
    {
        QTimer::singleShot(0, [] { EXPECT_TRUE(Advance(kConnectDelayMs)); });
    }

    static void Settle()
    {
        ASSERT_TRUE(Advance(0));
        QApplication::sendPostedEvents();
    }

    // The names of the facade's signals, in order.
    struct CRelayed
    {
        explicit CRelayed(CSmartImageSearchController& facade)
        {
            QObject::connect(&facade, &CSmartImageSearchController::SignalSearchFileStart, &context,
                             [this] { names.push_back("start"); });
            QObject::connect(&facade, &CSmartImageSearchController::SignalSearchFileComplete, &context,
                             [this] { names.push_back("complete"); });
        }
        QObject context;
        std::vector<std::string> names;
    };

    std::unique_ptr<CSmartImageSearchController> m_pFacade;
};

using T = SmartImageSearchControllerTest;

struct SearchCase
{
    const char* name;
    T::Search search;
    std::vector<std::string> relayed;
};

const std::vector<std::string> kStartAndComplete{"start", "complete"};

std::vector<SearchCase> WaitedSearches()
{
    return {
        {"faces by feature",
         [](auto& facade, T& test) { facade.SearchFaceImagesByFeature(&test.Camera(), T::FeatureParam()); },
         kStartAndComplete},
        {"behaviours", [](auto& facade, T& test) { facade.SearchBehaviorImages(&test.Camera(), T::BehaviorParam()); },
         kStartAndComplete},
        {"vehicles, waited in place",
         [](auto& facade, T& test) { facade.SearchVehicleImages(&test.Camera(), T::VehicleParam()); },
         kStartAndComplete},
        {"human bodies",
         [](auto& facade, T& test) {
             auto description = T::HumanDescription();
             facade.SearchHumanImages(test.Cameras(), description);
         },
         kStartAndComplete},
        {"faces over the HTTP API",
         [](auto& facade, T& test) {
             auto description = T::FaceDescription();
             facade.SearchFaceImagesBySubImageByQVIX(test.Cameras(), description);
         },
         kStartAndComplete},
        {"vehicles over the HTTP API",
         [](auto& facade, T& test) {
             auto description = T::VehicleDescription();
             facade.SearchVehicleQVIXImages(test.Cameras(), description);
         },
         kStartAndComplete},
        {"face captures by JSON",
         [](auto& facade, T& test) {
             auto description = T::CaptureDescription();
             facade.SearchFaceImagesByJson(test.Cameras(), description);
         },
         kStartAndComplete},
        {"the face library, whose caller reads the records itself",
         [](auto& facade, T& test) {
             auto condition = T::LibraryCondition();
             facade.SearchFaceLibImages(&test.Camera(), condition);
         },
         {}},
    };
}

TEST_F(SmartImageSearchControllerTest, AWaitedSearchReturnsAtItsEndAndRelaysItsStartAndEnd)
{
    for (const SearchCase& c : WaitedSearches()) {
        SCOPED_TRACE(c.name);
        CSmartImageSearchController facade;
        facade.SetPollInterval(1);
        CRelayed relayed(facade);
        AnswerDuringTheWait();

        c.search(facade, *this);

        EXPECT_EQ(c.relayed, relayed.names);
        EXPECT_FALSE(facade.IsSearching());
        EXPECT_GT(facade.GetMatchCount(), 25u) << "the total of the search, for the pager";
    }
}

TEST_F(SmartImageSearchControllerTest, ThePagesOfASearchComeFromItsController)
{
    auto description = HumanDescription();
    AnswerDuringTheWait();
    m_pFacade->SearchHumanImages(Cameras(), description);

    EXPECT_EQ(25u, m_pFacade->GetAllSubHumans(1, 25).size());
    EXPECT_TRUE(m_pFacade->GetAllSubFacesByQVIX(1, 25).empty()) << "no face search ran";

    auto condition = LibraryCondition();
    AnswerDuringTheWait();
    m_pFacade->SearchFaceLibImages(&Camera(), condition);
    EXPECT_EQ(std::size_t(kLibraryPersons), m_pFacade->GetAllSubFaceLibImages().size());
    EXPECT_EQ(25u, m_pFacade->GetAllSubHumans(1, 25).size()) << "each kind keeps its own results";
}

// A refused start ends the wait at the first look: with a poll of a minute
// the test would stand still otherwise.
TEST_F(SmartImageSearchControllerTest, ARefusedStartClosesTheWaitAtOnce)
{
    m_pFacade->SetPollInterval(60000);
    CRelayed relayed(*m_pFacade);
    simsite::CSite::Instance()->ScriptOutcome("Rewindcore.SearchHumanImages", simsite::Outcome::Failure(23));
    auto description = HumanDescription();

    m_pFacade->SearchHumanImages(Cameras(), description);

    EXPECT_EQ(std::vector<std::string>{"start"}, relayed.names) << "the start only; its failure is not relayed";
    EXPECT_FALSE(m_pFacade->IsSearching());
    const std::vector<CDialogScript::Shown> shown = CDialogScript::Journal();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(QStringLiteral("CorvaGUIToolkit::CChaseDialog"), shown[0].ClassName);
}

TEST_F(SmartImageSearchControllerTest, ARefusedLocalPictureAnalysisRelaysNothing)
{
    CRelayed relayed(*m_pFacade);
    simsite::CSite::Instance()->ScriptOutcome("Rewindcore.GetFaceImagesByLocalImageByQVIX",
                                              simsite::Outcome::Failure(23));
    Rewindcore::FCSubImageInfo info;
    char picture[] = "picture";

    m_pFacade->GetFaceImagesByLocalImageByQVIX(info, &Camera(), picture, sizeof picture);

    EXPECT_TRUE(relayed.names.empty());
    EXPECT_FALSE(m_pFacade->IsSearching());
}

// The operator's Cancel on the "Searching..." dialog interrupts a search the
// device never answers.
TEST_F(SmartImageSearchControllerTest, CancelOnTheDialogInterruptsTheSearch)
{
    corvane::test::LogCapture log;
    m_pFacade->SetWaitLimit(std::chrono::hours(1));
    CRelayed relayed(*m_pFacade);
    QString text;
    CDialogScript::Push(
        {QStringLiteral("CorvaGUIToolkit::CChaseDialog"), std::nullopt, [&text](CorvaGUIToolkit::CBaseDialog& dialog) {
             text = static_cast<CorvaGUIToolkit::CChaseDialog&>(dialog).GetText();
             dialog.reject();
         }});
    auto description = FaceDescription();

    m_pFacade->SearchFaceImagesBySubImageByQVIX(Cameras(), description);

    EXPECT_EQ(QStringLiteral("Searching..."), text);
    EXPECT_FALSE(m_pFacade->IsSearching());
    EXPECT_FALSE(log.Contains("ran out of")) << "ended by the cancel, not by the limit";
    Settle();
    EXPECT_EQ(kStartAndComplete, relayed.names) << "the interruption ends the search";

    AnswerDuringTheWait();
    m_pFacade->SearchFaceImagesBySubImageByQVIX(Cameras(), description);
    EXPECT_EQ(std::vector<std::string>({"start", "complete", "start", "complete"}), relayed.names);
    EXPECT_GT(m_pFacade->GetMatchCount(), 0u) << "the cancel is not carried over to the next search";
}

TEST_F(SmartImageSearchControllerTest, ASearchThatNeverEndsIsInterruptedAtTheTimeLimit)
{
    const std::vector<SearchCase> cases = WaitedSearches();
    for (const SearchCase& c : {cases[0], cases[2]}) {
        SCOPED_TRACE(c.name);
        corvane::test::LogCapture log;
        m_pFacade->SetWaitLimit(std::chrono::milliseconds(0));

        c.search(*m_pFacade, *this);

        EXPECT_FALSE(m_pFacade->IsSearching());
        EXPECT_TRUE(log.Contains("The picture search ran out of its 0 ms; the searches still running are stopped."))
            << log.Text();
    }
}

TEST_F(SmartImageSearchControllerTest, InterruptAndClearBeforeAnySearchDoNothing)
{
    CRelayed relayed(*m_pFacade);

    m_pFacade->Interrupt();
    m_pFacade->Clear();

    EXPECT_TRUE(relayed.names.empty());
    EXPECT_FALSE(m_pFacade->IsSearching());
    EXPECT_EQ(0u, m_pFacade->GetMatchCount());
    EXPECT_TRUE(simsite::CSite::Instance()->GetJournal().empty());
}

// Behaviour and vehicle pages ask for their pages without a wait; the end
// comes later as the completion signal.
TEST_F(SmartImageSearchControllerTest, TheBehaviourAndVehicleIndexSearchesReturnAtOnce)
{
    const struct
    {
        const char* name;
        T::Search count;
        T::Search byIndex;
        std::function<std::size_t(CSmartImageSearchController&)> page;
    } cases[] = {
        {"behaviours", [](auto& facade, T& test) { facade.SearchBehaviorImages(&test.Camera(), T::BehaviorParam()); },
         [](auto& facade, T& test) { facade.SearchBehaviorImagesByIndex(&test.Camera(), 1, 25); },
         [](auto& facade) { return facade.GetAllSubBehaviors(1, 25).size(); }},
        {"vehicles", [](auto& facade, T& test) { facade.SearchVehicleImages(&test.Camera(), T::VehicleParam()); },
         [](auto& facade, T& test) { facade.SearchVehicleImagesByIndex(&test.Camera(), 1, 25); },
         [](auto& facade) { return facade.GetAllSubVehicles(1, 25).size(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerDuringTheWait();
        c.count(*m_pFacade, *this);
        CRelayed relayed(*m_pFacade);

        c.byIndex(*m_pFacade, *this);

        EXPECT_FALSE(m_pFacade->IsSearching());
        EXPECT_TRUE(relayed.names.empty()) << "nothing told yet";
        ASSERT_TRUE(Advance(kConnectDelayMs));
        QApplication::sendPostedEvents();
        EXPECT_EQ(kStartAndComplete, relayed.names);
        EXPECT_EQ(25u, c.page(*m_pFacade));
    }
}

// The facade may go while its wait runs (its page closed meanwhile): the
// wait stops without touching it, and nothing of it is called back.
TEST_F(SmartImageSearchControllerTest, DestroyingTheFacadeDuringAWaitIsClean)
{
    for (const SearchCase& c : WaitedSearches()) {
        SCOPED_TRACE(c.name);
        auto* facade = new CSmartImageSearchController;
        facade->SetPollInterval(1);
        QSignalSpy destroyed(facade, &QObject::destroyed);
        CRelayed relayed(*facade);
        QTimer::singleShot(0, [facade] { delete facade; });

        c.search(*facade, *this);

        EXPECT_EQ(1, destroyed.count());
        Settle();
        ASSERT_TRUE(Advance(kConnectDelayMs));
        QApplication::sendPostedEvents();
        EXPECT_TRUE(relayed.names.size() <= 1u) << "at most the start came before it went";
    }
}

// The download of a picture by URL, as the result pages use it.
class SmartImageSearchDownloadTest : public ::testing::Test
{
protected:
    static corvane::LoginParam DeviceAt(const std::string& address)
    {
        corvane::LoginParam login;
        login.Address = address;
        login.Port = 8000;
        login.UserName = "admin";
        login.Password = "Pict-S3cret";
        return login;
    }

    struct Download
    {
        bool succeeded = false;
        std::string bytes;
        bool untouched = false;
    };

    static Download Fetch(const corvane::LoginParam& login, const std::string& url)
    {
        unsigned char* data = nullptr;
        unsigned int length = 0;
        Download result;
        result.succeeded = CSmartImageSearchController::DownloadPicture(data, length, login, url);
        result.untouched = data == nullptr && length == 0;
        if (data) {
            result.bytes.assign(reinterpret_cast<const char*>(data), length);
            delete[] data;
        }
        return result;
    }
};

TEST_F(SmartImageSearchDownloadTest, APictureComesWithTheDevicesCredentials)
{
    const std::string picture = corvane::test::JpegPicture(64, 48);
    corvane::test::LocalHttpServer server(corvane::test::AlwaysRespond(corvane::test::HttpResponse("200 OK", picture)));

    const Download download = Fetch(DeviceAt("127.0.0.1"), server.Url("/picture/1"));

    EXPECT_TRUE(download.succeeded);
    EXPECT_TRUE(download.bytes == picture);
}

// An empty or foreign answer is no picture: the caller gets nothing rather
// than an empty picture reported as one.
TEST_F(SmartImageSearchDownloadTest, AnAnswerThatIsNoPictureGivesNothing)
{
    const struct
    {
        const char* name;
        std::string answer;
    } cases[] = {
        {"no bytes", corvane::test::HttpResponse("200 OK", "")},
        {"an error page", corvane::test::HttpResponse("200 OK", "<html>error</html>")},
        {"refused credentials", corvane::test::HttpResponse("401 Unauthorized", "")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        corvane::test::LocalHttpServer server(corvane::test::AlwaysRespond(c.answer));

        const Download download = Fetch(DeviceAt("127.0.0.1"), server.Url("/picture/1"));

        EXPECT_FALSE(download.succeeded);
        EXPECT_TRUE(download.untouched);
    }
}

// The device's credentials go to the device's own address only, and never
// into the log.
TEST_F(SmartImageSearchDownloadTest, CredentialsGoToTheDeviceOnlyAndNeverIntoTheLog)
{
    corvane::test::LogCapture log;
    corvane::test::LocalHttpServer server(
        corvane::test::AlwaysRespond(corvane::test::HttpResponse("200 OK", corvane::test::JpegPicture())));

    const Download download = Fetch(DeviceAt("192.0.2.10"), server.Url("/picture/1"));

    EXPECT_FALSE(download.succeeded);
    EXPECT_TRUE(download.untouched);
    EXPECT_EQ(0, server.Connections()) << "nothing sent to another host";
    EXPECT_EQ(Foundry::Error::GetLastError().code, static_cast<std::int32_t>(NUTILS_ERR_HOST_NOT_ALLOWED));
    EXPECT_TRUE(log.Contains("Failed to download the picture from device 192.0.2.10")) << log.Text();
    EXPECT_FALSE(log.Contains("Pict-S3cret")) << log.Text();
    EXPECT_FALSE(log.Contains("admin")) << log.Text();
}

}  // namespace smart_image_search_controller_test
