#include "NuvexSDK/NuvexSDK.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "SimulatedSite/Site.h"

namespace login_answer_test {

using simsite::CSite;
using simsite::DeviceInfo;
using simsite::LoginAnswer;

// Only a broken hold would make a test wait this long.
constexpr std::chrono::seconds kSafety{10};

struct LoginResult
{
    int loginID = -1;
    std::uint32_t error = NVX_ERR_NONE;
};

LoginResult LogIn(const std::string& address)
{
    NVX_DEVICEINFO_V30 info{};
    LoginResult result;
    result.loginID = NVX_Login_V30(address.c_str(), 8000, "admin", "secret", &info);
    result.error = NVX_GetLastError();
    return result;
}

class LoginAnswerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        for (const auto& [guid, address] :
             {std::pair{"GUID-SLOW", "10.0.0.31"}, std::pair{"GUID-QUICK", "10.0.0.32"}}) {
            DeviceInfo device{guid, guid, address, 8000, 1};
            device.userName = "admin";
            device.password = "secret";
            ASSERT_TRUE(Site()->AddDevice(device));
        }
        Site()->Config().SetPause([this](int milliseconds) { m_paused.push_back(milliseconds); });
    }
    void TearDown() override
    {
        Site()->Reset();
        Site()->Config().SetPause(nullptr);
    }

    static CSite* Site() { return CSite::Instance(); }

    std::vector<int> m_paused;
};

TEST_F(LoginAnswerTest, AHeldLoginSettlesOnlyWhenReleasedAndHoldsNoOtherDevice)
{
    Site()->SetLoginAnswer("GUID-SLOW", LoginAnswer{0, true});
    auto slow = std::async(std::launch::async, [] { return LogIn("10.0.0.31"); });
    ASSERT_TRUE(Site()->WaitForHeldLogins("GUID-SLOW", 1, kSafety));

    const LoginResult quick = LogIn("10.0.0.32");
    EXPECT_GE(quick.loginID, 0) << "another device answers at once";
    EXPECT_EQ(Site()->FindDeviceByGUID("GUID-SLOW")->loginID, -1) << "held: not logged in yet";

    Site()->ReleaseLogins("GUID-SLOW");
    const LoginResult settled = slow.get();
    EXPECT_GE(settled.loginID, 0);
    EXPECT_EQ(Site()->FindDeviceByGUID("GUID-SLOW")->loginID, settled.loginID);
    EXPECT_GE(LogIn("10.0.0.31").loginID, 0) << "a released device holds no later login";
}

TEST_F(LoginAnswerTest, ALoginHeldForEverEndsUnansweredAtTheReset)
{
    Site()->SetLoginAnswer("GUID-SLOW", LoginAnswer{0, true});
    auto never = std::async(std::launch::async, [] { return LogIn("10.0.0.31"); });
    ASSERT_TRUE(Site()->WaitForHeldLogins("GUID-SLOW", 1, kSafety));

    Site()->Reset();

    const LoginResult result = never.get();
    EXPECT_EQ(result.loginID, -1);
    EXPECT_EQ(result.error, NVX_ERR_TIMEOUT);
}

TEST_F(LoginAnswerTest, ALateLoginTakesItsDelayThroughTheDevicePause)
{
    Site()->SetLoginAnswer("GUID-SLOW", LoginAnswer{2500, false});

    EXPECT_GE(LogIn("10.0.0.32").loginID, 0);
    EXPECT_TRUE(m_paused.empty()) << "a device without a script answers at once";
    EXPECT_GE(LogIn("10.0.0.31").loginID, 0);
    EXPECT_EQ(m_paused, std::vector<int>{2500});

    Site()->SetLoginAnswer("GUID-SLOW", LoginAnswer{});
    EXPECT_GE(LogIn("10.0.0.31").loginID, 0);
    EXPECT_EQ(m_paused.size(), 1u) << "a default answer takes the script away";
}

TEST_F(LoginAnswerTest, AWrongPasswordIsRefusedBeforeTheDeviceHoldsIt)
{
    Site()->SetLoginAnswer("GUID-SLOW", LoginAnswer{0, true});
    NVX_DEVICEINFO_V30 info{};
    EXPECT_EQ(NVX_Login_V30("10.0.0.31", 8000, "admin", "wrong", &info), -1);
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PASSWORD);
}

}  // namespace login_answer_test
