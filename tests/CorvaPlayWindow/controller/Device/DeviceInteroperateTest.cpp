#include "CorvaPlayWindow/controller/Device/DeviceInteroperate.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"

namespace device_interoperate_test {

using CorvaPlayWindow::DeviceInteroperate;
using simsite::CSite;

// 2026-03-01 08:09:10 in the workstation's zone, as the site's clock.
std::time_t Morning()
{
    std::tm local{};
    local.tm_year = 126;
    local.tm_mon = 2;
    local.tm_mday = 1;
    local.tm_hour = 8;
    local.tm_min = 9;
    local.tm_sec = 10;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

// "NVR-1" logged in under 3, "CAM-1" not logged in.
class DeviceInteroperateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        simsite::DeviceInfo recorder;
        recorder.guid = "NVR-1";
        recorder.name = "Recorder";
        recorder.loginID = 3;
        ASSERT_TRUE(Site()->AddDevice(recorder));
        simsite::DeviceInfo camera;
        camera.guid = "CAM-1";
        camera.name = "Camera";
        ASSERT_TRUE(Site()->AddDevice(camera));
        const std::int64_t now = std::int64_t(Morning()) * 1000;
        Site()->Media().SetClock([now] { return now; });
        Foundry::Error::SetLastError({});
    }
    void TearDown() override { Site()->Reset(); }

    static CSite* Site() { return CSite::Instance(); }
    static std::vector<std::int32_t> DeviceClock(const std::string& guid)
    {
        const std::vector<std::uint8_t> block = *Site()->Config().Read(guid, simsite::kDeviceTimeBlock, 0);
        std::vector<std::int32_t> fields(6);
        std::memcpy(fields.data(), block.data(), block.size());
        return fields;
    }
};

TEST_F(DeviceInteroperateTest, TheDeviceClockTakesTheWorkstationsTime)
{
    ASSERT_TRUE(DeviceInteroperate::CheckDeviceTime("NVR-1"));
    EXPECT_EQ(DeviceClock("NVR-1"), (std::vector<std::int32_t>{2026, 3, 1, 8, 9, 10}));
    const std::vector<simsite::SdkCall> calls = Site()->GetCalls("lbx::DeviceSyncTime::RequestSyncTime");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, std::vector<std::string>{"NVR-1"});
}

TEST_F(DeviceInteroperateTest, ARefusalLeavesTheClockAndTellsWhy)
{
    struct Case
    {
        const char* what;
        const char* guid;
        std::uint32_t code;
    };
    Site()->ScriptOutcome("lbx::DeviceSyncTime::RequestSyncTime", simsite::Outcome::Failure(NVX_ERR_TIMEOUT));
    const Case cases[] = {
        {"a scripted failure", "NVR-1", NVX_ERR_TIMEOUT},
        {"a device not logged in", "CAM-1", NVX_ERR_UNKNOWN_LOGIN},
        {"no such device", "GONE-1", NVX_ERR_PARAMETER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(DeviceInteroperate::CheckDeviceTime(c.guid));
        EXPECT_EQ(Foundry::Error::GetLastError(),
                  (Foundry::Error::_ErrorCode{Foundry::Error::kSourceNetSDK, std::int32_t(c.code)}));
        EXPECT_EQ(DeviceClock(c.guid), std::vector<std::int32_t>(6, 0));
    }

    Site()->ClearJournal();
    EXPECT_FALSE(DeviceInteroperate::CheckDeviceTime(""));
    EXPECT_TRUE(Site()->GetJournal().empty()) << "an empty GUID asks nobody";
}

// Year to second of the workstation's local time.
std::vector<std::int32_t> LocalFields(std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// Read from the clock the workstation's time is taken from: std::time may lag
// it by a tick and stand a second behind just after a second begins.
std::time_t WorkstationNow()
{
    return std::time_t(QDateTime::currentSecsSinceEpoch());
}

TEST_F(DeviceInteroperateTest, TheSDKFormWritesTheWorkstationsLocalTime)
{
    const std::time_t before = WorkstationNow();
    ASSERT_TRUE(DeviceInteroperate::CheckDeviceTimeEx(3));
    const std::time_t after = WorkstationNow();
    const std::vector<std::int32_t> clock = DeviceClock("NVR-1");
    EXPECT_TRUE(clock == LocalFields(before) || clock == LocalFields(after)) << "the full year and month 1 to 12";
    const std::vector<simsite::SdkCall> calls = Site()->GetCalls("NVX_SetDVRConfig");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"3", "432", "0", "set", "24"}));
}

TEST_F(DeviceInteroperateTest, TheSDKFormTellsWhyItFailed)
{
    struct Case
    {
        const char* what;
        int userID;
        std::uint32_t code;
    };
    Site()->ScriptOutcome("NVX_SetDVRConfig", simsite::Outcome::Failure(NVX_ERR_TIMEOUT));
    const Case cases[] = {
        {"a scripted failure", 3, NVX_ERR_TIMEOUT},
        {"nobody logged in under the ID", 8, NVX_ERR_UNKNOWN_LOGIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(DeviceInteroperate::CheckDeviceTimeEx(c.userID));
        EXPECT_EQ(Foundry::Error::GetLastError(),
                  (Foundry::Error::_ErrorCode{Foundry::Error::kSourceNetSDK, std::int32_t(c.code)}));
    }
    EXPECT_EQ(DeviceClock("NVR-1"), std::vector<std::int32_t>(6, 0));

    Site()->ClearJournal();
    EXPECT_FALSE(DeviceInteroperate::CheckDeviceTimeEx(-1));
    EXPECT_TRUE(Site()->GetJournal().empty()) << "no login asks nobody";
}

}  // namespace device_interoperate_test
