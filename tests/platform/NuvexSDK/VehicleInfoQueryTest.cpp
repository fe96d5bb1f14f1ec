#include "NuvexSDK/VehicleInfoQuery.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RemoteConfig.h"
#include "SimulatedSite/RoadTrafficCaptures.h"
#include "SimulatedSite/Site.h"

namespace vehicle_info_query_test {

using simsite::CSite;
using simsite::DeviceInfo;
using simsite::Outcome;

constexpr int kLogin = 12;
constexpr char kGuid[] = "GUID-TRAFFIC";

tagNVX_TIME_EX At(int hour, int minute, int second = 0)
{
    return {2026,
            3,
            9,
            static_cast<std::uint8_t>(hour),
            static_cast<std::uint8_t>(minute),
            static_cast<std::uint8_t>(second),
            0};
}

NVX_VEHICLE_INFO_COND Condition(tagNVX_TIME_EX start, tagNVX_TIME_EX end, const std::string& plate = std::string())
{
    NVX_VEHICLE_INFO_COND condition{};
    condition.dwSize = sizeof condition;
    condition.struStartTime = start;
    condition.struEndTime = end;
    std::memcpy(condition.sLicense, plate.data(), std::min(plate.size(), sizeof condition.sLicense));
    condition.dwChannel = 1;
    condition.byFlag = NVX_VEHICLE_INFO_ALL;
    return condition;
}

// What the callback received, in order; Finished waits (bounded) for the status.
struct Received
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<NVX_VEHICLE_INFO_CFG> records;
    std::vector<std::uint32_t> statuses;
    int afterStatus = 0;  // calls that came after a status

    static void CallBack(std::uint32_t type, void* buffer, std::uint32_t length, void* user)
    {
        auto* self = static_cast<Received*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        if (!self->statuses.empty())
            ++self->afterStatus;
        if (type == NVX_REMOTECONFIG_DATA && length == sizeof(NVX_VEHICLE_INFO_CFG)) {
            self->records.emplace_back();
            std::memcpy(&self->records.back(), buffer, length);
        } else if (type == NVX_REMOTECONFIG_STATUS && length == 4) {
            std::uint32_t status = 0;
            std::memcpy(&status, buffer, 4);
            self->statuses.push_back(status);
        }
        self->changed.notify_all();
    }

    bool Finished()
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [this] { return !statuses.empty(); });
    }
};

class VehicleInfoQueryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        ASSERT_TRUE(Site()->AddDevice(kLogin, DeviceInfo{kGuid, "Traffic Camera", "10.0.0.31", 8000, 1}));
    }
    void TearDown() override { Site()->Reset(); }

    static CSite* Site() { return CSite::Instance(); }

    static int Start(const NVX_VEHICLE_INFO_COND& condition, Received& received)
    {
        return NVX_StartRemoteConfig(kLogin, NVX_GET_VEHICLE_INFO, &condition, sizeof condition, &Received::CallBack,
                                     &received);
    }

    // The vehicle detections the site captured from 08:00 to 08:20, as the device keeps them.
    static std::vector<simsite::RoadTrafficCapture> Captured()
    {
        std::vector<simsite::RoadTrafficCapture> captures;
        const std::int64_t begin = simsite::DeviceSeconds(2026, 3, 9, 8, 0, 0);
        const std::int64_t end = simsite::DeviceSeconds(2026, 3, 9, 8, 20, 0);
        for (std::int64_t slot = simsite::RoadTrafficSlotOf(begin); slot <= simsite::RoadTrafficSlotOf(end); ++slot) {
            const simsite::RoadTrafficCapture capture = simsite::RoadTrafficCaptureAt(kGuid, 1, slot);
            if (capture.pictureType == 27 && capture.time >= begin && capture.time <= end)
                captures.push_back(capture);
        }
        return captures;
    }
};

TEST_F(VehicleInfoQueryTest, TheRecordsAreTheRangesVehicleDetectionsThenOneFinalStatus)
{
    Received received;
    const int handle = Start(Condition(At(8, 0), At(8, 20)), received);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(received.Finished());
    EXPECT_TRUE(NVX_StopRemoteConfig(handle));

    const std::vector<simsite::RoadTrafficCapture> captures = Captured();
    ASSERT_FALSE(captures.empty());
    ASSERT_EQ(received.records.size(), captures.size());
    EXPECT_EQ(received.statuses, std::vector<std::uint32_t>{NVX_VEHICLE_INFO_FINISHED});
    EXPECT_EQ(received.afterStatus, 0) << "the status is the last call";
    for (std::size_t i = 0; i < captures.size(); ++i) {
        SCOPED_TRACE(i);
        const NVX_VEHICLE_INFO_CFG& record = received.records[i];
        const simsite::RoadTrafficCapture& capture = captures[i];
        EXPECT_EQ(record.dwSize, 660u);
        EXPECT_EQ(record.dwIndex, i + 1);
        EXPECT_EQ(std::string(record.sLicense), capture.plate);
        EXPECT_EQ(std::string(record.sCameraNo), "Camera 1");
        EXPECT_EQ(std::string(record.sDevNo), kGuid);
        EXPECT_EQ(simsite::DeviceSeconds(record.struCaptureTime.wYear, record.struCaptureTime.byMonth,
                                         record.struCaptureTime.byDay, record.struCaptureTime.byHour,
                                         record.struCaptureTime.byMinute, record.struCaptureTime.bySecond),
                  capture.time);
        EXPECT_EQ(record.byLane, capture.lane);
        EXPECT_EQ(record.byDirection, capture.direction);
        EXPECT_EQ(record.byValidity, capture.validity);
        EXPECT_EQ(record.byCountry, capture.country);
        EXPECT_EQ(record.byMatchResult, capture.matchResult);
    }

    // A plate keeps the records whose plate holds it; the same question gets the same answer.
    const std::string plate = captures.front().plate.substr(0, 4);
    Received filtered;
    const int second = Start(Condition(At(8, 0), At(8, 20), plate), filtered);
    ASSERT_GE(second, 0);
    ASSERT_TRUE(filtered.Finished());
    EXPECT_TRUE(NVX_StopRemoteConfig(second));
    ASSERT_FALSE(filtered.records.empty());
    for (const NVX_VEHICLE_INFO_CFG& record : filtered.records)
        EXPECT_NE(std::string(record.sLicense).find(plate), std::string::npos);
    EXPECT_EQ(std::string(filtered.records.front().sLicense), captures.front().plate);
}

TEST_F(VehicleInfoQueryTest, AReversedRangeEndsWithNoRecords)
{
    Received received;
    const int handle = Start(Condition(At(9, 0), At(8, 0)), received);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(received.Finished());
    EXPECT_TRUE(NVX_StopRemoteConfig(handle));
    EXPECT_TRUE(received.records.empty());
    EXPECT_EQ(received.statuses, std::vector<std::uint32_t>{NVX_VEHICLE_INFO_FINISHED});
}

TEST_F(VehicleInfoQueryTest, QueriesThatCannotStartGiveNoHandleAndTheirReason)
{
    Received received;
    NVX_VEHICLE_INFO_COND condition = Condition(At(8, 0), At(8, 20));
    EXPECT_EQ(NVX_StartRemoteConfig(kLogin, NVX_GET_VEHICLE_INFO, &condition, sizeof condition - 1, &Received::CallBack,
                                    &received),
              -1);
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER) << "short condition";
    EXPECT_EQ(NVX_StartRemoteConfig(kLogin, NVX_GET_VEHICLE_INFO, &condition, sizeof condition, nullptr, &received),
              -1);
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER) << "no callback";
    condition.dwSize = 0;
    EXPECT_EQ(Start(condition, received), -1);
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER) << "size word not set";
    condition.dwSize = sizeof condition;
    EXPECT_EQ(NVX_StartRemoteConfig(kLogin + 1, NVX_GET_VEHICLE_INFO, &condition, sizeof condition, &Received::CallBack,
                                    &received),
              -1);
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_UNKNOWN_LOGIN);
    Site()->ScriptOutcome("NVX_StartRemoteConfig", Outcome::Failure(47));
    EXPECT_EQ(Start(condition, received), -1);
    EXPECT_EQ(NVX_GetLastError(), 47u);
    EXPECT_TRUE(received.records.empty() && received.statuses.empty());

    const std::vector<simsite::SdkCall> calls = Site()->GetCalls("NVX_StartRemoteConfig");
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls.back().arguments.at(1), "3785");
    EXPECT_FALSE(NVX_StopRemoteConfig(12345));
}

TEST_F(VehicleInfoQueryTest, AFailingDeviceReportsTheFailureStatusAlone)
{
    Site()->Config().SetFault(kGuid, NVX_GET_VEHICLE_INFO, {NVX_ERR_NOT_SUPPORT, 0});
    Received received;
    const int handle = Start(Condition(At(8, 0), At(8, 20)), received);
    ASSERT_GE(handle, 0) << "the device's refusal comes through the callback";
    ASSERT_TRUE(received.Finished());
    EXPECT_TRUE(NVX_StopRemoteConfig(handle));
    EXPECT_TRUE(received.records.empty());
    EXPECT_EQ(received.statuses, std::vector<std::uint32_t>{NVX_VEHICLE_INFO_FAILED});
}

TEST_F(VehicleInfoQueryTest, AStopEndsAQueryTheDeviceHasNotAnsweredAndNothingFollowsIt)
{
    Site()->Config().SetFault(kGuid, NVX_GET_VEHICLE_INFO, {0, 24 * 3600 * 1000});
    Received received;
    const int handle = Start(Condition(At(8, 0), At(8, 20)), received);
    ASSERT_GE(handle, 0);
    EXPECT_TRUE(NVX_StopRemoteConfig(handle));
    std::lock_guard<std::mutex> lock(received.mutex);
    EXPECT_TRUE(received.records.empty());
    EXPECT_TRUE(received.statuses.empty());
    EXPECT_FALSE(NVX_StopRemoteConfig(handle)) << "a stopped query is gone";
}

}  // namespace vehicle_info_query_test
