#include "Dataloom/DeviceLoginWaitManager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"
#include "support/ThreadGate.h"

namespace device_login_wait_manager_test {

using Dataloom::CDeviceLoginWaitManager;
using simsite::CSite;

// Holds every login the device SDK starts until the test lets it go, as a
// device that does not answer would.
void HoldLogins(corvane::test::CThreadGate& gate)
{
    CSite::Instance()->SetCallDelay([&gate](const std::string& function) {
        if (function == "NVX_Login_V30")
            gate.Pass();
    });
}

// The maker's devices of the site behind the client controller: "CAM-1" not
// logged in (account admin / s3cret), "NVR-1" logged in under 4.
class DeviceLoginWaitManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        ASSERT_TRUE(Site()->AddDevice(Device("CAM-1", "192.0.2.31", -1)));
        ASSERT_TRUE(Site()->AddDevice(Device("NVR-1", "192.0.2.32", 4)));
        m_controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        m_controller->InitAlarmListener(&m_marb, nullptr, nullptr, nullptr, nullptr, nullptr);
        Foundry::Error::SetLastError({});
    }
    void TearDown() override
    {
        Site()->SetCallDelay(nullptr);
        CDeviceLoginWaitManager::SetWaitBound(CDeviceLoginWaitManager::kDefaultWaitBound);
        m_controller->UninitAlarmListener();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        Site()->Reset();
    }

    static CSite* Site() { return CSite::Instance(); }
    static simsite::DeviceInfo Device(const std::string& guid, const std::string& address, int loginID)
    {
        simsite::DeviceInfo device;
        device.guid = guid;
        device.name = guid;
        device.address = address;
        device.port = 8000;
        device.loginID = loginID;
        device.userName = "admin";
        device.password = "s3cret";
        device.channels = {{"", 1, "One"}};
        return device;
    }
    static int LoginOf(const std::string& guid) { return Site()->FindDeviceByGUID(guid)->loginID; }
    static Foundry::Error::_ErrorCode SdkError(std::uint32_t code)
    {
        return {Foundry::Error::kSourceNetSDK, static_cast<std::int32_t>(code)};
    }

    DevicePlugins::CMarbDeviceManager m_marb;
    CPublicClientController* m_controller = nullptr;
};

TEST_F(DeviceLoginWaitManagerTest, ALoginRunsAwayFromTheCallerAndTheWaitGivesItsIdentifier)
{
    CDeviceLoginWaitManager manager;
    ASSERT_TRUE(manager.NoWaitLogin("CAM-1"));
    const int loginID = manager.EmptyWaiteFunction();

    EXPECT_GE(loginID, 0);
    EXPECT_EQ(loginID, LoginOf("CAM-1")) << "the device now counts as logged in";
    EXPECT_EQ(manager.GetSingleLoginResult("CAM-1"), loginID);
    EXPECT_EQ(manager.GetSingleLoginResult("NVR-1"), -1);
    const std::vector<simsite::SdkCall> logins = Site()->GetCalls("NVX_Login_V30");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].arguments, (std::vector<std::string>{"192.0.2.31", "8000", "admin", "hidden", "set"}))
        << "the password never reaches the journal";
}

TEST_F(DeviceLoginWaitManagerTest, NothingIsStartedForALoggedInOrUnknownDevice)
{
    struct Case
    {
        const char* what;
        const char* guid;
        int result;
        Foundry::Error::_ErrorCode error;
    };
    const Case cases[] = {
        {"logged in already", "NVR-1", 4, {}},
        {"no such device", "GONE-1", -1, SdkError(NVX_ERR_PARAMETER)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDeviceLoginWaitManager manager;
        EXPECT_FALSE(manager.NoWaitLogin(c.guid));
        EXPECT_EQ(manager.GetSingleLoginResult(c.guid), c.result);
        EXPECT_EQ(manager.EmptyWaiteFunction(), c.result);
        if (c.result < 0) {
            EXPECT_EQ(Foundry::Error::GetLastError(), c.error);
        }
    }
    EXPECT_TRUE(Site()->GetCalls("NVX_Login_V30").empty());
}

TEST_F(DeviceLoginWaitManagerTest, ARefusedLoginGivesMinusOneWithTheDevicesError)
{
    const std::uint32_t codes[] = {NVX_ERR_NOT_CONNECTED, NVX_ERR_PASSWORD};
    for (const std::uint32_t code : codes) {
        SCOPED_TRACE(code);
        Site()->ScriptOutcome("NVX_Login_V30", simsite::Outcome::Failure(code));
        CDeviceLoginWaitManager manager;
        ASSERT_TRUE(manager.NoWaitLogin("CAM-1"));
        EXPECT_EQ(manager.EmptyWaiteFunction(), -1);
        EXPECT_EQ(Foundry::Error::GetLastError(), SdkError(code)) << "the waiting thread learns why";
        EXPECT_EQ(manager.GetSingleLoginResult("CAM-1"), -1);
        EXPECT_EQ(LoginOf("CAM-1"), -1);
    }
}

TEST_F(DeviceLoginWaitManagerTest, ADeviceThatNeverAnswersEndsTheWaitAtTheBound)
{
    corvane::test::CThreadGate gate;
    HoldLogins(gate);
    CDeviceLoginWaitManager::SetWaitBound(std::chrono::milliseconds(0));

    CDeviceLoginWaitManager manager;
    ASSERT_TRUE(manager.NoWaitLogin("CAM-1"));
    EXPECT_TRUE(manager.NoWaitLogin("CAM-1")) << "the running login is waited for";
    gate.WaitArrived(1);
    EXPECT_EQ(manager.EmptyWaiteFunction(), -1);
    EXPECT_EQ(Foundry::Error::GetLastError(), SdkError(NVX_ERR_TIMEOUT));
    EXPECT_EQ(manager.GetSingleLoginResult("CAM-1"), -1) << "still running";

    gate.Open();
    CDeviceLoginWaitManager::SetWaitBound(CDeviceLoginWaitManager::kDefaultWaitBound);
    const int loginID = manager.EmptyWaiteFunction();
    EXPECT_GE(loginID, 0) << "the late answer is still taken";
    EXPECT_EQ(Site()->GetCalls("NVX_Login_V30").size(), 1u) << "one login, not two";
}

TEST_F(DeviceLoginWaitManagerTest, WithoutAControllerNoLoginIsStarted)
{
    m_controller->UninitAlarmListener();
    CDeviceLoginWaitManager manager;
    EXPECT_FALSE(manager.NoWaitLogin("CAM-1"));
    EXPECT_EQ(manager.EmptyWaiteFunction(), -1);
    CDeviceLoginWaitManager idle;
    EXPECT_EQ(idle.EmptyWaiteFunction(), -1) << "nothing was named";
}

TEST_F(DeviceLoginWaitManagerTest, TheMultiDeviceWaitEndsWhenEveryNamedLoginHasEnded)
{
    ASSERT_TRUE(Site()->AddDevice(Device("CAM-2", "192.0.2.33", -1)));
    Site()->ScriptOutcome("NVX_Login_V30", simsite::Outcome::Failure(NVX_ERR_PASSWORD));
    CDeviceLoginWaitManager manager;
    manager.MultiNoWaitLogin({"CAM-1", "NVR-1", "CAM-1"});
    EXPECT_FALSE(manager.EmptyWaiteFunctionForMultiDevice()) << "CAM-1 was refused";
    EXPECT_EQ(Site()->GetCalls("NVX_Login_V30").size(), 1u) << "a device named twice logs in once";

    manager.MultiNoWaitLogin({"CAM-1", "CAM-2", "NVR-1"});
    EXPECT_TRUE(manager.EmptyWaiteFunctionForMultiDevice());
    EXPECT_GE(LoginOf("CAM-1"), 0);
    EXPECT_GE(LoginOf("CAM-2"), 0);

    manager.MultiNoWaitLogin({});
    EXPECT_TRUE(manager.EmptyWaiteFunctionForMultiDevice()) << "nothing to wait for";
}

TEST_F(DeviceLoginWaitManagerTest, CancellingEndsTheWaitsOnADeviceThatDoesNotAnswer)
{
    corvane::test::CThreadGate gate;
    HoldLogins(gate);
    CDeviceLoginWaitManager manager;
    manager.MultiNoWaitLogin({"CAM-1", "NVR-1"});
    gate.WaitArrived(1);
    std::thread canceller([&manager] { manager.CancelWait(); });
    EXPECT_FALSE(manager.EmptyWaiteFunctionForMultiDevice()) << "the default bound is never reached";
    canceller.join();
    EXPECT_EQ(manager.EmptyWaiteFunction(), -1) << "stays cancelled until the next login";
    EXPECT_EQ(Foundry::Error::GetLastError(), SdkError(NVX_ERR_TIMEOUT));

    gate.Open();
    manager.MultiNoWaitLogin({"CAM-1"});
    EXPECT_TRUE(manager.EmptyWaiteFunctionForMultiDevice()) << "a new login waits again";
}

}  // namespace device_login_wait_manager_test
