#include "ui/MainWindow/Title/Intelligent/AbstractSearchIntelligentController.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "logical/RunningLoops.h"
#include "support/LogCapture.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportSearchFixture.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"

namespace {

using Corvane::CIntelligentSearchObserver;
using Corvane::CSearchIntelligentEvent;
using corvane::test::CRunningLoops;
using ClientController = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>;

enum ObserverState
{
    kStarted = 0,
    kInterrupted = 1,
    kFailed = 2,
    kSucceeded = 3,
};

// A searcher whose device answers once the test opens the gate, or gives up
// when the search is interrupted.
class CGatedSearcher : public Corvane::CIntelligentSearchData
{
public:
    void ClearData() override
    {
        KPX_Guard lock(m_mutexResult);
        m_vecData.clear();
    }

    void Search(const corvane::CameraStruct& camera, int finalState, int module = 0, int code = 0,
                bool counting = false)
    {
        m_bEnable = true;
        m_gateOpen = false;
        // The previous search's thread still reports through its own promise.
        auto finalPosted = std::make_shared<std::promise<void>>();
        m_finalFuture = finalPosted->get_future();
        RunSearchThread([=] {
            Post(camera, kStarted, 0, 0, false);
            KPX_Guard lock(m_mutexResult);
            while (!m_gateOpen && !IsInterrupted())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (IsInterrupted()) {
                Post(camera, kInterrupted, 0, 0, false);
            } else {
                m_vecData = {7, 8};
                Post(camera, finalState, module, code, counting);
            }
            finalPosted->set_value();
        });
    }
    // What a real searcher does first with a request it then refuses.
    void Refuse() { StopSearchThread(); }
    void OpenGate() { m_gateOpen = true; }
    void WaitForFinalPost() { m_finalFuture.wait(); }

private:
    void Post(const corvane::CameraStruct& camera, int state, int module, int code, bool counting)
    {
        CIntelligentSearchObserver::Param param;
        param.enumStateType = state;
        param.struCamera = camera;
        param.iErrorModule = module;
        param.iErrorCode = code;
        param.bCounting = counting;
        AddToNotifyQueue(param);
    }

    std::atomic<bool> m_gateOpen{false};
    std::future<void> m_finalFuture;
};

class CTestController : public Corvane::CAbstractSearchIntelligentController
{
public:
    CTestController() : CAbstractSearchIntelligentController(nullptr) { Observe(*m_searcher); }
    ~CTestController() override
    {
        StopObserving();
        m_searcher->InterruptSearch();
        delete m_searcher;
    }

    void Interrupt() override { m_searcher->InterruptSearch(); }
    void ClearData() override { m_searcher->ClearData(); }
    void Clear() override
    {
        Interrupt();
        ClearData();
    }
    QString GetSearchFailedUiInfo() const override { return QStringLiteral("Searching the test report failed."); }

    void Search(const corvane::CameraStruct& camera, int finalState, int module = 0, int code = 0,
                bool counting = false)
    {
        m_bSearching = true;
        m_searcher->Search(camera, finalState, module, code, counting);
    }
    void SearchRefused(const corvane::CameraStruct& camera)
    {
        m_bSearching = false;
        m_searcher->Refuse();
        ReportRefusedStart(camera);
    }
    CGatedSearcher* Searcher() const { return m_searcher; }

private:
    CGatedSearcher* m_searcher = new CGatedSearcher;
};

class AbstractSearchIntelligentControllerTest : public ::testing::Test
{
protected:
    AbstractSearchIntelligentControllerTest()
    {
        m_camera.CameraID = 42;
        m_camera.CameraName = "Gate";
        Information()->ClearEventList();
        Record(m_controller);
    }
    ~AbstractSearchIntelligentControllerTest() override
    {
        Information()->CloseAllNotices();
        Information()->ClearEventList();
    }

    static Dataloom::CInformationMgr* Information()
    {
        return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    }

    void Record(CTestController& controller)
    {
        auto note = [this, &controller](const char* what, bool withSearching) {
            return [=, &controller](uint id) {
                std::string entry = what + (":" + std::to_string(id));
                if (withSearching)
                    entry += controller.IsSearching() ? " searching" : " idle";
                m_signals.push_back(entry);
            };
        };
        QObject::connect(&controller, &CTestController::SignalSearchStart, note("start", false));
        QObject::connect(&controller, &CTestController::SignalSearchInterrupt, note("interrupt", true));
        QObject::connect(&controller, &CTestController::SignalSearchFailed, note("failed", true));
        QObject::connect(&controller, &CTestController::SignalSearchSucc, note("succ", true));
        QObject::connect(&controller, &CTestController::SignalSearchComplete, note("complete", false));
    }

    // Lets the search's states reach the GUI thread.
    static void Deliver(CTestController& controller)
    {
        controller.Searcher()->WaitForFinalPost();
        corvane::test::WaitForLoop(*CRunningLoops::Notify());
        QCoreApplication::sendPostedEvents();
    }

    corvane::test::CErrorTextController m_client;
    CRunningLoops m_loops;
    corvane::CameraStruct m_camera;
    CTestController m_controller;
    std::vector<std::string> m_signals;
};

TEST_F(AbstractSearchIntelligentControllerTest, SuccessReachesListenersWithTheResultsReady)
{
    m_controller.Search(m_camera, kSucceeded);
    EXPECT_TRUE(m_controller.IsSearching());
    m_controller.Searcher()->OpenGate();
    Deliver(m_controller);

    EXPECT_EQ((std::vector<std::string>{"start:42", "succ:42 idle", "complete:42"}), m_signals);
    std::vector<int> data{1};
    EXPECT_TRUE(m_controller.Searcher()->GetData(data));
    EXPECT_EQ((std::vector<int>{7, 8}), data);
    EXPECT_TRUE(Information()->GetEventList().isEmpty());
}

TEST_F(AbstractSearchIntelligentControllerTest, InterruptedSearchEndsWithoutResultOrMessage)
{
    m_controller.Search(m_camera, kSucceeded);
    m_controller.Interrupt();
    Deliver(m_controller);

    EXPECT_EQ((std::vector<std::string>{"start:42", "interrupt:42 idle", "complete:42"}), m_signals);
    EXPECT_FALSE(m_controller.IsSearching());
    EXPECT_TRUE(Information()->GetEventList().isEmpty());
}

TEST_F(AbstractSearchIntelligentControllerTest, FailureShowsOneMessageAfterItsSignals)
{
    m_controller.Search(m_camera, kFailed, 0, 215);
    m_controller.Searcher()->OpenGate();
    Deliver(m_controller);

    EXPECT_EQ((std::vector<std::string>{"start:42", "failed:42 idle", "complete:42"}), m_signals);
    const QStringList events = Information()->GetEventList();
    ASSERT_EQ(1, events.size());
    EXPECT_TRUE(events.first().startsWith("Gate Searching the test report failed.")) << events.first().toStdString();
    EXPECT_GT(events.first().size(), QString("Gate Searching the test report failed. ").size())
        << "the error's text follows";
}

TEST_F(AbstractSearchIntelligentControllerTest, ARestartGivesOnlyTheNewSearchItsStatesAndItsOneEnd)
{
    corvane::CameraStruct next = m_camera;
    next.CameraID = 43;
    m_controller.Search(m_camera, kSucceeded);
    m_controller.Search(next, kSucceeded);  // joins the first search, whose states are queued by now
    corvane::test::WaitForLoop(*CRunningLoops::Notify());
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(m_controller.IsSearching()) << "the replaced search's end leaves the new one searching";
    EXPECT_TRUE(m_signals.empty() || m_signals == std::vector<std::string>{"start:43"});

    m_controller.Searcher()->OpenGate();
    Deliver(m_controller);
    EXPECT_EQ((std::vector<std::string>{"start:43", "succ:43 idle", "complete:43"}), m_signals);
    EXPECT_FALSE(m_controller.IsSearching());
}

TEST_F(AbstractSearchIntelligentControllerTest, ARefusedRestartEndsOnceAndTheReplacedSearchStaysSilent)
{
    corvane::CameraStruct next = m_camera;
    next.CameraID = 43;
    m_controller.Search(m_camera, kSucceeded);
    m_controller.SearchRefused(next);
    corvane::test::WaitForLoop(*CRunningLoops::Notify());
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ((std::vector<std::string>{"start:43", "failed:43 idle", "complete:43"}), m_signals);
    EXPECT_FALSE(m_controller.IsSearching());
    EXPECT_EQ(1, Information()->GetEventList().size()) << "only the refusal's message";
}

TEST_F(AbstractSearchIntelligentControllerTest, WithoutAClientControllerFailuresEndWithoutMessageAndMakeNone)
{
    ClientController::ReleaseInstance();
    corvane::test::LogCapture log;
    m_controller.Search(m_camera, kFailed, 0, 215);
    m_controller.Searcher()->OpenGate();
    Deliver(m_controller);
    corvane::CameraStruct next = m_camera;
    next.CameraID = 43;
    m_controller.SearchRefused(next);
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ((std::vector<std::string>{"start:42", "failed:42 idle", "complete:42", "start:43", "failed:43 idle",
                                        "complete:43"}),
              m_signals);
    EXPECT_TRUE(Information()->GetEventList().isEmpty());
    EXPECT_EQ(ClientController::ExistingInstance(), nullptr);
    EXPECT_TRUE(log.Contains("WARN IntelligentSearch No client controller: a failed search is not shown."))
        << log.Text();
}

TEST_F(AbstractSearchIntelligentControllerTest, StatesOutsideTheObserverRangeAreIgnored)
{
    const struct
    {
        int observerState;
        int eventState;
    } cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {-1, 0}, {1000, 0}};
    for (const auto& c : cases) {
        CIntelligentSearchObserver::Param param;
        param.enumStateType = c.observerState;
        EXPECT_EQ(c.eventState, CSearchIntelligentEvent(param).GetStateType()) << c.observerState;
    }
    for (int observerState : {4, -1}) {
        CIntelligentSearchObserver::Param param;
        param.enumStateType = observerState;
        param.struCamera = m_camera;
        m_controller.UpdateSearchState(param);
    }
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(m_signals.empty());
}

TEST_F(AbstractSearchIntelligentControllerTest, DestroyingWhileTheNotifyLoopIsStoppedNeitherHangsNorCallsBack)
{
    auto controller = std::make_unique<CTestController>();
    Record(*controller);
    controller->Searcher()->SetPendingTaskWaitMs(0);
    CRunningLoops::Notify()->Stop();
    controller->Search(m_camera, kSucceeded);
    controller->Searcher()->OpenGate();
    controller->Searcher()->WaitForFinalPost();
    ASSERT_GT(CRunningLoops::Notify()->GetWorkTaskCount(), 0u);

    controller.reset();  // returns although the queued states can never run first
    CRunningLoops::Notify()->Start();
    corvane::test::WaitForLoop(*CRunningLoops::Notify());
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(m_signals.empty());
}

}  // namespace
