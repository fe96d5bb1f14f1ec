#include "logical/Remote/BroadcastCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <ostream>
#include <thread>
#include <vector>

#include "NuvexSDK/NuvexSDK.h"
#include "RunningLoops.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"

namespace corvane {

bool operator==(const BroadcastStateParam& a, const BroadcastStateParam& b)
{
    return a.state == b.state && a.loginID == b.loginID && a.channel == b.channel && a.handle == b.handle &&
           a.errorKind == b.errorKind && a.errorCode == b.errorCode;
}

std::ostream& operator<<(std::ostream& out, const BroadcastStateParam& p)
{
    return out << "{state " << p.state << ", login " << p.loginID << ", channel " << p.channel << ", handle "
               << p.handle << ", error " << p.errorKind << "/" << p.errorCode << "}";
}

}  // namespace corvane

namespace broadcast_ctrl_test {

using corvane::BroadcastStateParam;
using corvane::CBroadcastCtrl;
using corvane::test::CRunningLoops;
using States = std::vector<BroadcastStateParam>;

constexpr int kLoginID = 9;

class CRecordingObserver : public corvane::CBroadcastObserver
{
public:
    void UpdateBroadcastState(const BroadcastStateParam& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(param);
        m_threads.push_back(std::this_thread::get_id());
    }

    States Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_threads.clear();
        return std::exchange(m_states, {});
    }

    std::vector<std::thread::id> Threads()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }

private:
    std::mutex m_mutex;
    States m_states;
    std::vector<std::thread::id> m_threads;
};

class BroadcastCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        Site()->AddDevice(kLoginID, simsite::DeviceInfo{"GUID-9", "Hall intercom", "10.0.0.9", 8000, 2});
        m_ctrl = std::make_unique<CBroadcastCtrl>();
        m_ctrl->RegisterObserver(&m_observer);
        Foundry::Error::SetLastError({});
    }

    void TearDown() override
    {
        m_ctrl.reset();
        Site()->Reset();
    }

    static simsite::CSite* Site() { return simsite::CSite::Instance(); }

    static std::size_t CallsOf(const char* function) { return Site()->GetCalls(function).size(); }

    CRunningLoops m_loops;
    CRecordingObserver m_observer;
    std::unique_ptr<CBroadcastCtrl> m_ctrl;
};

const BroadcastStateParam kStarted{1, -1, -1, -1, 0, 0};
const BroadcastStateParam kStopped{2, -1, -1, -1, 0, 0};

TEST_F(BroadcastCtrlTest, StartingTwiceStartsTheCaptureOnce)
{
    EXPECT_TRUE(m_ctrl->StartBroadcast());
    EXPECT_TRUE(m_ctrl->StartBroadcast());
    CRunningLoops::Flush();
    EXPECT_EQ(CallsOf("NVX_ClientAudioStart_V30"), 1u);
    EXPECT_EQ(Site()->GetCalls("NVX_ClientAudioStart_V30")[0].arguments, (std::vector<std::string>{"null", "null"}));
    EXPECT_EQ(m_observer.Take(), States{kStarted});
}

TEST_F(BroadcastCtrlTest, AFailedStartReportsTheSDKCodeAndAnnouncesNothing)
{
    Site()->ScriptOutcome("NVX_ClientAudioStart_V30", simsite::Outcome::Failure(55));
    EXPECT_FALSE(m_ctrl->StartBroadcast());
    EXPECT_EQ(Foundry::Error::GetLastError(), (Foundry::Error::_ErrorCode{Foundry::Error::kSourceNetSDK, 55}));
    m_ctrl->StopBroadcast();
    CRunningLoops::Flush();
    EXPECT_TRUE(m_observer.Take().empty());
    EXPECT_EQ(CallsOf("NVX_ClientAudioStop"), 0u) << "not running";

    EXPECT_TRUE(m_ctrl->StartBroadcast()) << "the next start tries the SDK again";
    CRunningLoops::Flush();
    EXPECT_EQ(m_observer.Take(), States{kStarted});
}

TEST_F(BroadcastCtrlTest, StoppingDoesSomethingOnlyWhileRunning)
{
    m_ctrl->StopBroadcast();
    CRunningLoops::Flush();
    EXPECT_EQ(CallsOf("NVX_ClientAudioStop"), 0u);
    EXPECT_TRUE(m_observer.Take().empty());

    ASSERT_TRUE(m_ctrl->StartBroadcast());
    m_ctrl->StopBroadcast();
    m_ctrl->StopBroadcast();
    CRunningLoops::Flush();
    EXPECT_EQ(CallsOf("NVX_ClientAudioStop"), 1u);
    EXPECT_FALSE(Site()->IsAudioCaptureRunning());
    EXPECT_EQ(m_observer.Take(), (States{kStarted, kStopped}));
}

TEST_F(BroadcastCtrlTest, AddingLoginIDMinusOneIsRefusedAtOnce)
{
    EXPECT_FALSE(m_ctrl->BroadcastAddDevice(-1, 1));
    EXPECT_EQ(Foundry::Error::GetLastError(), (Foundry::Error::_ErrorCode{Foundry::Error::kSourceClient, 113}));
    CRunningLoops::Flush();
    EXPECT_EQ(CallsOf("NVX_AddDVR_V30"), 0u);
    EXPECT_TRUE(m_observer.Take().empty());
}

TEST_F(BroadcastCtrlTest, DeviceChangesAreAnnouncedWithTheirOutcome)
{
    ASSERT_TRUE(m_ctrl->BroadcastAddDevice(kLoginID, 2));
    CRunningLoops::Flush();
    const auto members = Site()->GetBroadcastMembers();
    ASSERT_EQ(members.size(), 1u);
    const int handle = members.begin()->first;
    EXPECT_EQ(m_observer.Take(), (States{{3, kLoginID, 2, handle, 0, 0}}));

    struct Case
    {
        const char* what;
        std::function<void()> act;
        BroadcastStateParam announced;
    };
    const Case cases[] = {
        {"unknown login ID",
         [this] { m_ctrl->BroadcastAddDevice(kLoginID + 1, 1); },
         {4, kLoginID + 1, 1, -1, 1, static_cast<std::int32_t>(NVX_ERR_UNKNOWN_LOGIN)}},
        {"scripted add failure",
         [this] {
             Site()->ScriptOutcome("NVX_AddDVR_V30", simsite::Outcome::Failure(61));
             m_ctrl->BroadcastAddDevice(kLoginID, 1);
         },
         {4, kLoginID, 1, -1, 1, 61}},
        {"removal", [this, handle] { m_ctrl->BroadcastDelDevice(handle); }, {5, -1, -1, handle, 0, 0}},
        {"removal of a handle no longer there",
         [this, handle] { m_ctrl->BroadcastDelDevice(handle); },
         {6, -1, -1, handle, 1, static_cast<std::int32_t>(NVX_ERR_UNKNOWN_HANDLE)}},
    };
    for (const Case& c : cases) {
        c.act();
        CRunningLoops::Flush();
        EXPECT_EQ(m_observer.Take(), States{c.announced}) << c.what;
    }
    EXPECT_TRUE(Site()->GetBroadcastMembers().empty());
}

TEST_F(BroadcastCtrlTest, ObserversAreToldOnTheNotifyLoopNewestFirst)
{
    std::thread::id notifyThread;
    class CRecordThreadTask : public Foundry::CTask
    {
    public:
        explicit CRecordThreadTask(std::thread::id& id) : m_id(id) {}
        void Exec() override { m_id = std::this_thread::get_id(); }

    private:
        std::thread::id& m_id;
    };
    CRunningLoops::Notify()->PostTask(std::make_unique<CRecordThreadTask>(notifyThread));

    std::vector<int> order;
    struct COrderObserver : corvane::CBroadcastObserver
    {
        COrderObserver(std::vector<int>& order, int id) : order(order), id(id) {}
        void UpdateBroadcastState(const BroadcastStateParam&) override { order.push_back(id); }
        std::vector<int>& order;
        int id;
    };
    COrderObserver first(order, 1);
    COrderObserver second(order, 2);
    m_ctrl->RegisterObserver(&first);
    m_ctrl->RegisterObserver(&second);

    ASSERT_TRUE(m_ctrl->StartBroadcast());
    CRunningLoops::Flush();
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    ASSERT_EQ(m_observer.Threads().size(), 1u);
    EXPECT_EQ(m_observer.Threads()[0], notifyThread);
    EXPECT_NE(notifyThread, std::this_thread::get_id());

    EXPECT_TRUE(m_ctrl->AsyncUnregisterObserver(&first));
    EXPECT_TRUE(m_ctrl->SyncUnregisterObserver(&second));
    m_ctrl->StopBroadcast();
    CRunningLoops::Flush();
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST_F(BroadcastCtrlTest, DestructionStopsTheBroadcastAndDeliversWhatItPosted)
{
    ASSERT_TRUE(m_ctrl->StartBroadcast());
    m_ctrl.reset();
    EXPECT_FALSE(Site()->IsAudioCaptureRunning());
    EXPECT_EQ(m_observer.Take(), (States{kStarted, kStopped})) << "delivered before the controller went";
}

TEST_F(BroadcastCtrlTest, TasksLeftInStoppedLoopsDoNothingOnceTheControllerIsGone)
{
    CRunningLoops::Notify()->Stop();
    CRunningLoops::NetSDK()->Stop();
    ASSERT_TRUE(m_ctrl->StartBroadcast());
    ASSERT_TRUE(m_ctrl->BroadcastAddDevice(kLoginID, 1));
    m_ctrl.reset();  // must not wait for loops that do not run

    CRunningLoops::NetSDK()->Start();
    CRunningLoops::Notify()->Start();
    CRunningLoops::Flush();
    EXPECT_EQ(CallsOf("NVX_AddDVR_V30"), 0u);
    EXPECT_TRUE(m_observer.Take().empty());
}

}  // namespace broadcast_ctrl_test
