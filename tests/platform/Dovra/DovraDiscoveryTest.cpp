#include "Dovra/DovraDiscovery.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SimulatedSite/Site.h"
#include "support/ThreadGate.h"

namespace dovra_discovery_test {

using simsite::CSite;

// What the callback saw, on the library's thread.
struct Seen
{
    std::mutex mutex;
    std::vector<std::pair<std::string, int>> reports;  // serial, code
    std::thread::id thread;
};

void Collect(const tagDOVRA_DEVICE_INFO* info, void* user)
{
    auto* seen = static_cast<Seen*>(user);
    std::lock_guard<std::mutex> lock(seen->mutex);
    seen->reports.emplace_back(std::string(info->szSerialNO, strnlen(info->szSerialNO, 48)), info->iResult);
    seen->thread = std::this_thread::get_id();
}

class DovraDiscoveryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSite::Instance()->Reset();
        for (const auto& [guid, serial, mac] : {std::tuple{"CAM-1", "SN-1", "44:00:00:00:00:01"},
                                                std::tuple{"CAM-2", "SN-2", "44:00:00:00:00:02"},
                                                std::tuple{"FAR-3", "SN-3", ""}}) {
            simsite::DeviceInfo device{guid, guid, "192.168.1.10", 8000, 1};
            device.serialNo = serial;
            device.mac = mac;
            ASSERT_TRUE(CSite::Instance()->AddDevice(device));
        }
    }
    void TearDown() override
    {
        DOVRA_Stop();
        CSite::Instance()->Reset();
    }
};

TEST_F(DovraDiscoveryTest, LanDevicesReportOnTheLibrarysThreadBetweenStartAndStop)
{
    Seen seen;
    EXPECT_FALSE(dovra::Report(dovra::DeviceReport(*CSite::Instance()->FindDeviceByGUID("CAM-1"), 3)))
        << "nothing runs before the start";
    ASSERT_EQ(DOVRA_Start_V30(Collect, 1, &seen), 1);
    EXPECT_EQ(DOVRA_Start_V30(Collect, 1, &seen), 0) << "one discovery at a time";
    ASSERT_TRUE(dovra::WaitDelivered());
    ASSERT_EQ(DOVRA_SendInquiry(), 1);
    ASSERT_TRUE(dovra::Report(dovra::DeviceReport(*CSite::Instance()->FindDeviceByGUID("CAM-2"), 3)));
    ASSERT_TRUE(dovra::WaitDelivered());
    {
        std::lock_guard<std::mutex> lock(seen.mutex);
        EXPECT_EQ(seen.reports, (std::vector<std::pair<std::string, int>>{
                                    {"SN-1", 1}, {"SN-2", 1}, {"SN-1", 4}, {"SN-2", 4}, {"SN-2", 3}}))
            << "only devices with a MAC address are on the LAN";
        EXPECT_NE(seen.thread, std::this_thread::get_id());
    }
    EXPECT_EQ(DOVRA_Stop(), 1);
    EXPECT_EQ(DOVRA_SendInquiry(), 0);
    EXPECT_EQ(DOVRA_Stop(), 0);
}

TEST_F(DovraDiscoveryTest, AnOfflineReportCarriesTheSerialNumberAlone)
{
    simsite::DeviceInfo device = *CSite::Instance()->FindDeviceByGUID("CAM-1");
    device.model = "IPC-B12";
    const tagDOVRA_DEVICE_INFO online = dovra::DeviceReport(device, 1);
    EXPECT_EQ(std::string(online.szIPv4Address, 12), "192.168.1.10");
    EXPECT_EQ(online.dwPort, 8000u);
    EXPECT_EQ(online.dwNumberOfEncoders, 1u);
    EXPECT_EQ(std::string(online.szDevDesc), "IPC-B12");
    const tagDOVRA_DEVICE_INFO offline = dovra::DeviceReport(device, 3);
    tagDOVRA_DEVICE_INFO expected;
    std::memset(&expected, 0, sizeof expected);
    std::memcpy(expected.szSerialNO, "SN-1", 4);
    expected.iResult = 3;
    EXPECT_EQ(std::memcmp(&offline, &expected, sizeof expected), 0);
}

TEST_F(DovraDiscoveryTest, StopReturnsOnlyOnceTheRunningCallbackEnded)
{
    struct Held
    {
        corvane::test::CThreadGate gate;
        std::atomic<bool> callbackEnded{false};
        std::atomic<int> calls{0};
    } held;
    const auto callback = [](const tagDOVRA_DEVICE_INFO*, void* user) {
        auto* h = static_cast<Held*>(user);
        if (h->calls++ == 0)
            h->gate.Pass();
        h->callbackEnded = true;
    };
    ASSERT_EQ(DOVRA_Start_V30(callback, 1, &held), 1);
    held.gate.WaitArrived(1);  // the first report's callback is running
    std::atomic<bool> endedAtStop{false};
    std::thread stopper([&] {
        DOVRA_Stop();
        endedAtStop = held.callbackEnded.load();
    });
    held.gate.Open();
    stopper.join();
    EXPECT_TRUE(endedAtStop) << "no callback runs once Stop returned";
}

}  // namespace dovra_discovery_test
