// The maker-device manager's notices and its devices' own: each reaches the
// observers registered for it on the manager's notifier thread, none after
// unregistering; and the manager hands out a copy of every device it holds.

#include "DevicePlugins/MarbDeviceManager.h"

#include "TestSite.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManagerObserver.h"
#include "logical/PublicInterface/IAbstractMarbDeviceObserver.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace marb_device_notices_test {

using namespace DevicePlugins::test;
using corvane::IAbstractMarbDevice;
using corvane::IAbstractMarbDeviceManagerObserver;
using corvane::IAbstractMarbDeviceObserver;
using simsite::Outcome;

// What one observer was told, with the threads it was told on.
template <class Observer>
struct Heard
{
    std::mutex mutex;
    std::vector<typename Observer::Param> params;
    std::vector<std::thread::id> threads;

    void Take(const typename Observer::Param& param)
    {
        std::lock_guard<std::mutex> lock(mutex);
        params.push_back(param);
        threads.push_back(std::this_thread::get_id());
    }
};

struct ManagerNotices : IAbstractMarbDeviceManagerObserver, Heard<IAbstractMarbDeviceManagerObserver>
{
    void UpdateAbstractMarbDeviceManagerState(const Param& param) override { Take(param); }
};

struct DeviceNotices : IAbstractMarbDeviceObserver, Heard<IAbstractMarbDeviceObserver>
{
    void UpdateAbstractMarbDeviceState(const Param& param) override { Take(param); }
};

class MarbDeviceNoticesTest : public ::testing::Test
{
protected:
    void SetUp() override { BuildTestSite(m_site); }

    simsite::CSite m_site;
    DevicePlugins::CMarbDeviceManager m_manager{m_site};
};

TEST_F(MarbDeviceNoticesTest, ManagerNoticesReachItsObserversOnTheNotifierUntilUnregistered)
{
    ManagerNotices heard;
    m_manager.RegisterManagerObserver(&heard);
    m_manager.RegisterManagerObserver(&heard);
    m_manager.ReportManagerState({1, kRecorderGUID});
    m_manager.ReportManagerState({2, kEmptyGUID});
    m_manager.FlushNotifications();
    ASSERT_EQ(heard.params.size(), 2u) << "registered twice, told once";
    EXPECT_EQ(heard.params[0].kind, 1);
    EXPECT_EQ(heard.params[0].deviceGUID, kRecorderGUID);
    EXPECT_EQ(heard.params[1].kind, 2);
    EXPECT_EQ(heard.params[1].deviceGUID, kEmptyGUID);
    EXPECT_NE(heard.threads[0], std::this_thread::get_id()) << "never on the reporting thread";

    m_manager.UnregisterManagerObserver(&heard);
    m_manager.ReportManagerState({1, kRecorderGUID});
    m_manager.FlushNotifications();
    EXPECT_EQ(heard.params.size(), 2u);
}

TEST_F(MarbDeviceNoticesTest, DeviceNoticesReachOnlyTheObserversOfThatDeviceWhicheverCopyRegistered)
{
    IAbstractMarbDevice* recorder = m_manager.CreateAbstractMarbDeviceCopy(kRecorderGUID);
    IAbstractMarbDevice* sameRecorder = m_manager.CreateAbstractMarbDeviceCopy(kRecorderGUID);
    IAbstractMarbDevice* empty = m_manager.CreateAbstractMarbDeviceCopy(kEmptyGUID);
    ASSERT_NE(recorder, nullptr);
    ASSERT_NE(sameRecorder, nullptr);
    ASSERT_NE(empty, nullptr);
    DeviceNotices ofRecorder;
    DeviceNotices ofEmpty;
    recorder->RegisterMarbDeviceObserver(&ofRecorder);
    empty->RegisterMarbDeviceObserver(&ofEmpty);

    m_manager.ReportDeviceState({8, kRecorderGUID, "Hall Recorder"});
    m_manager.FlushNotifications();
    ASSERT_EQ(ofRecorder.params.size(), 1u);
    EXPECT_EQ(ofRecorder.params[0].kind, 8);
    EXPECT_EQ(ofRecorder.params[0].deviceName, "Hall Recorder");
    EXPECT_NE(ofRecorder.threads[0], std::this_thread::get_id());
    EXPECT_TRUE(ofEmpty.params.empty());

    sameRecorder->UnregisterMarbDeviceObserver(&ofRecorder);
    m_manager.ReportDeviceState({1, kRecorderGUID, "Hall Recorder"});
    m_manager.FlushNotifications();
    EXPECT_EQ(ofRecorder.params.size(), 1u) << "another copy of the device unregisters it as well";

    for (IAbstractMarbDevice* device : {recorder, sameRecorder, empty})
        m_manager.DestroyAbstractMarbDeviceCopy(device);
    EXPECT_EQ(m_manager.GetOutstandingCopyCount(), 0u);
}

TEST_F(MarbDeviceNoticesTest, EveryMakerDeviceIsHandedOutAsACopyUnlessTheListingIsScriptedToFail)
{
    std::vector<IAbstractMarbDevice*> devices;
    ASSERT_TRUE(m_manager.CreateAllAbstractMarbDeviceCopys(devices));
    std::vector<std::string> guids;
    for (IAbstractMarbDevice* device : devices)
        guids.push_back(device->GetDeviceGUID());
    EXPECT_EQ(guids, (std::vector<std::string>{kRecorderGUID, kEmptyGUID})) << "maker devices only, in site order";
    for (IAbstractMarbDevice* device : devices)
        m_manager.DestroyAbstractMarbDeviceCopy(device);
    EXPECT_EQ(m_manager.GetOutstandingCopyCount(), 0u);

    m_site.ScriptOutcome("MarbDevicePlugin.CreateAllAbstractMarbDeviceCopys", Outcome::Failure(13));
    std::vector<IAbstractMarbDevice*> none;
    EXPECT_FALSE(m_manager.CreateAllAbstractMarbDeviceCopys(none));
    EXPECT_TRUE(none.empty());
}

}  // namespace marb_device_notices_test
