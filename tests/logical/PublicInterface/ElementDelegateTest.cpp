#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "NodeKinds.h"
#include "SiteDelegateTest.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

namespace corvane::test {
namespace element_delegate_test {

// The observer operations of every element copy, over the first node of its
// kind in an imported recorder.
template <class Kind>
class ElementObserverTest : public SiteDelegateTest
{
protected:
    using Observer = typename Kind::CObserver;

    void SetUp() override
    {
        SiteDelegateTest::SetUp();
        m_group = ImportRecorder();
        ASSERT_TRUE(m_group);
        m_node = Kind::Nodes(*m_group).front();
        m_pCopy = Kind::CreateCopy(m_delegate, m_node->GetID());
        ASSERT_NE(m_pCopy, nullptr);
    }
    void TearDown() override
    {
        Kind::DestroyCopy(m_delegate, m_pCopy);
        m_node.reset();
        m_group.reset();
        SiteDelegateTest::TearDown();
    }

    void PostNotification() { m_node->AddToNotifyQueue(typename Observer::Param()); }
    // One notification pass of the node, run to its end.
    void Notify()
    {
        PostNotification();
        Flush();
    }

    CGroupManager::GroupPtr m_group;
    Foundry::CScopedRefptr<typename Kind::Node> m_node;
    typename Kind::Copy* m_pCopy = nullptr;
    // Members, so that they outlive the node whatever a failing test left registered.
    Observer m_first;
    Observer m_second;
};

TYPED_TEST_SUITE(ElementObserverTest, NodeKinds, KindName);

TYPED_TEST(ElementObserverTest, NullIsRefusedAndEveryRegistrationCounts)
{
    auto* copy = this->m_pCopy;
    EXPECT_FALSE(copy->RegisterObserver(nullptr));
    EXPECT_FALSE(copy->AsyncUnregisterObserver(nullptr));
    EXPECT_TRUE(copy->SyncUnregisterObserver(nullptr));

    ASSERT_TRUE(copy->RegisterObserver(&this->m_first));
    ASSERT_TRUE(copy->RegisterObserver(&this->m_first));
    this->Notify();
    EXPECT_EQ(this->m_first.Calls(), 2) << "registered twice, called twice";
    EXPECT_TRUE(copy->AsyncUnregisterObserver(&this->m_first));
    this->Notify();
    EXPECT_EQ(this->m_first.Calls(), 3);
    EXPECT_TRUE(copy->SyncUnregisterObserver(&this->m_first));
    this->Notify();
    EXPECT_EQ(this->m_first.Calls(), 3);
    EXPECT_TRUE(copy->AsyncUnregisterObserver(&this->m_first)) << "true also for an observer not registered";
}

TYPED_TEST(ElementObserverTest, TheLatestRegistrationIsCalledFirst)
{
    std::mutex mutex;
    std::vector<std::string> order;
    auto log = [&](const char* who) {
        return [&, who] {
            std::lock_guard<std::mutex> lock(mutex);
            order.push_back(who);
        };
    };
    this->m_first.onCall = log("first");
    this->m_second.onCall = log("second");
    ASSERT_TRUE(this->m_pCopy->RegisterObserver(&this->m_first));
    ASSERT_TRUE(this->m_pCopy->RegisterObserver(&this->m_second));

    this->Notify();

    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
    EXPECT_TRUE(this->m_pCopy->SyncUnregisterObserver(&this->m_first));
    EXPECT_TRUE(this->m_pCopy->SyncUnregisterObserver(&this->m_second));
    this->m_first.onCall = nullptr;
    this->m_second.onCall = nullptr;
}

TYPED_TEST(ElementObserverTest, AnObserverMayUnregisterItselfInsideItsCallback)
{
    auto* copy = this->m_pCopy;
    std::atomic<int> answers{0};
    this->m_first.onCall = [&] { answers += copy->AsyncUnregisterObserver(&this->m_first) ? 1 : 0; };
    ASSERT_TRUE(copy->RegisterObserver(&this->m_first));
    ASSERT_TRUE(copy->RegisterObserver(&this->m_second));

    this->Notify();
    this->Notify();

    EXPECT_EQ(answers.load(), 1);
    EXPECT_EQ(this->m_first.Calls(), 1) << "not called after the pass it left in";
    EXPECT_EQ(this->m_second.Calls(), 2);
    EXPECT_TRUE(copy->SyncUnregisterObserver(&this->m_second));
    this->m_first.onCall = nullptr;
}

TYPED_TEST(ElementObserverTest, SyncUnregisteringWaitsForTheRunningPass)
{
    auto* copy = this->m_pCopy;
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    this->m_first.onCall = [&] {
        if (this->m_first.Calls() == 1) {
            entered.set_value();
            released.wait();
        }
    };
    ASSERT_TRUE(copy->RegisterObserver(&this->m_first));
    this->PostNotification();
    entered.get_future().wait();

    std::atomic<bool> returned{false};
    std::thread remover([&] {
        copy->SyncUnregisterObserver(&this->m_first);
        returned = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(returned.load()) << "returned while the observer was still being called";
    release.set_value();
    remover.join();
    EXPECT_TRUE(returned.load());

    this->Notify();
    EXPECT_EQ(this->m_first.Calls(), 1);
    this->m_first.onCall = nullptr;
}

// The own operations of the five element copies, over an imported recorder.
class ElementDelegateTest : public SiteDelegateTest
{
protected:
    void SetUp() override
    {
        SiteDelegateTest::SetUp();
        m_group = ImportRecorder();
        ASSERT_TRUE(m_group);
    }
    void TearDown() override
    {
        m_group.reset();
        SiteDelegateTest::TearDown();
    }

    // The copy of the last node of the kind, which the test gives back.
    template <class Kind>
    typename Kind::Copy* LastCopy(Foundry::CScopedRefptr<typename Kind::Node>& node)
    {
        node = Kind::Nodes(*m_group).back();
        return Kind::CreateCopy(m_delegate, node->GetID());
    }

    static TriggerActionStruct Linkage(std::int32_t camera)
    {
        TriggerActionStruct action;
        action.AudioWarning = true;
        action.LinkCameraID = camera;
        return action;
    }

    CGroupManager::GroupPtr m_group;
};

constexpr auto kAlarm = Event::EventType(3);
constexpr auto kOtherEvent = Event::EventType(4);

TEST_F(ElementDelegateTest, AnAlarmInputCopyAnswersAsItsNode)
{
    Foundry::CScopedRefptr<CAlarmInputNode> node;
    IAlarmInput* copy = LastCopy<AlarmInputKind>(node);
    ASSERT_NE(copy, nullptr);

    EXPECT_EQ(copy->GetAlarmInputID(), node->GetID());
    EXPECT_EQ(copy->GetAlarmInputName(), "Input 2_Lobby Recorder");
    EXPECT_EQ(copy->GetAbstractAlarmInputID(), node->GetAbstractAlarmInputID());
    EXPECT_EQ(copy->GetAbstractAlarmInputGUID(), node->GetAbsAlarmInputGUID());
    EXPECT_FALSE(copy->GetAbstractAlarmInputGUID().empty());
    EXPECT_EQ(copy->GetAlarmInputType(), node->GetAlarmInputType());
    EXPECT_EQ(copy->GetAlarmInputNo(), 2);
    EXPECT_TRUE(copy->IsOnline());
    EXPECT_EQ(copy->GetRelatedChannelNo(), node->GetRelatedChannelNo());
    EXPECT_EQ(copy->ToStruct().AlarmInputID, node->GetID());
    EXPECT_TRUE(copy->RefreshName());

    TriggerActionStruct action;
    EXPECT_FALSE(copy->GetEvent(action, kAlarm)) << "nothing stored yet";
    ASSERT_TRUE(copy->SetEvent(kAlarm, Linkage(17)));
    ASSERT_TRUE(node->GetEvent(action, kAlarm));
    EXPECT_EQ(action.LinkCameraID, 17);
    action = Linkage(-1);
    ASSERT_TRUE(copy->GetEvent(action, kAlarm));
    EXPECT_EQ(action.LinkCameraID, 17);
    EXPECT_FALSE(copy->GetEvent(action, kOtherEvent));
    EXPECT_TRUE(m_delegate.DestroyAlarmInputCopy(copy));
}

TEST_F(ElementDelegateTest, AnAlarmOutputCopySwitchesTheRelayOfItsElement)
{
    Foundry::CScopedRefptr<CAlarmOutputNode> node;
    IAlarmOutput* copy = LastCopy<AlarmOutputKind>(node);
    ASSERT_NE(copy, nullptr);

    EXPECT_EQ(copy->GetAlarmOutputID(), node->GetID());
    EXPECT_EQ(copy->GetAlarmOutputName(), "Strobe_Lobby Recorder");
    EXPECT_EQ(copy->GetAbstractAlarmOutputGUID(), node->GetAbsAlarmOutputGUID());
    EXPECT_FALSE(copy->GetAbstractAlarmOutputGUID().empty());
    EXPECT_EQ(copy->GetAbstractAlarmOutputID(), node->GetAbsAlarmOutputID());
    EXPECT_EQ(copy->GetAlarmOutputNo(), 2);
    EXPECT_EQ(copy->GetDeviceGUID(), kRecorderGUID);
    EXPECT_EQ(copy->ToStruct().ID, node->GetID());
    EXPECT_TRUE(copy->IsOnline());
    EXPECT_TRUE(copy->RefreshName());

    EXPECT_FALSE(copy->IsOpened());
    EXPECT_TRUE(copy->SetOpened(true));
    EXPECT_TRUE(copy->IsOpened());
    EXPECT_TRUE(m_site.FindElement(copy->GetAbstractAlarmOutputGUID())->element.opened);

    TriggerActionStruct action;
    ASSERT_TRUE(copy->SetEvent(kAlarm, Linkage(5)));
    ASSERT_TRUE(copy->GetEvent(action, kAlarm));
    EXPECT_EQ(action.LinkCameraID, 5);
    EXPECT_TRUE(m_delegate.DestroyAlarmOutputCopy(copy));
}

TEST_F(ElementDelegateTest, ADoorCopyAnswersAsItsNode)
{
    Foundry::CScopedRefptr<CDoorNode> node;
    IDoor* copy = LastCopy<DoorKind>(node);
    ASSERT_NE(copy, nullptr);

    EXPECT_EQ(copy->GetDoorID(), node->GetID());
    EXPECT_EQ(copy->GetDoorName(), "Back_Lobby Recorder");
    EXPECT_EQ(copy->GetAbstractDoorID(), node->GetAbsDoorID());
    EXPECT_EQ(copy->GetAbstractDoorGUID(), node->GetAbsDoorGUID());
    EXPECT_FALSE(copy->GetAbstractDoorGUID().empty());
    EXPECT_EQ(copy->GetDoorNo(), 2);
    EXPECT_EQ(copy->GetDeviceGUID(), kRecorderGUID);
    EXPECT_EQ(copy->ToStruct().ID, node->GetID());
    EXPECT_TRUE(copy->IsOnline());
    EXPECT_TRUE(copy->RefreshName());

    TriggerActionStruct action;
    ASSERT_TRUE(copy->SetEvent(kAlarm, Linkage(8)));
    ASSERT_TRUE(node->GetEvent(action, kAlarm));
    EXPECT_EQ(action.LinkCameraID, 8);
    EXPECT_TRUE(m_delegate.DestroyDoorCopy(copy));
}

TEST_F(ElementDelegateTest, ARegionCopyPassesTheLinkageOfSeveralCameras)
{
    Foundry::CScopedRefptr<CRegionNode> node;
    IRegion* copy = LastCopy<RegionKind>(node);
    ASSERT_NE(copy, nullptr);

    EXPECT_EQ(copy->GetRegionID(), node->GetID());
    EXPECT_EQ(copy->GetRegionName(), "Garden_Lobby Recorder");
    EXPECT_EQ(copy->GetAbstractRegionID(), node->GetAbsRegionID());
    EXPECT_EQ(copy->GetAbstractRegionGUID(), node->GetAbsRegionGUID());
    EXPECT_FALSE(copy->GetAbstractRegionGUID().empty());
    EXPECT_EQ(copy->GetRegionNo(), 2);
    EXPECT_EQ(copy->GetDeviceGUID(), kRecorderGUID);
    EXPECT_EQ(copy->ToStruct().RegionID, node->GetID());
    EXPECT_TRUE(copy->IsOnline());
    EXPECT_TRUE(copy->RefreshName());

    TriggerMultiCameraActionStruct action;
    action.LinkCameraIDs = {3, 4};
    ASSERT_TRUE(copy->SetEvent(kAlarm, action));
    TriggerMultiCameraActionStruct read;
    ASSERT_TRUE(copy->GetEvent(read, kAlarm));
    EXPECT_EQ(read.LinkCameraIDs, (std::vector<std::uint32_t>{3, 4}));
    EXPECT_TRUE(m_delegate.DestroyRegionCopy(copy));
}

TEST_F(ElementDelegateTest, AChannelControllerCopyAnswersAsItsNode)
{
    Foundry::CScopedRefptr<CChannelControllerNode> node;
    IChannelController* copy = LastCopy<ChannelControllerKind>(node);
    ASSERT_NE(copy, nullptr);

    EXPECT_EQ(copy->GetChannelControllerID(), node->GetID());
    EXPECT_EQ(copy->GetControllerName(), "Gate_Lobby Recorder");
    EXPECT_EQ(copy->GetAbsControllerID(), node->GetAbsControllerID());
    EXPECT_EQ(copy->GetAbstractControllerGUID(), node->GetAbsControllerGUID());
    EXPECT_FALSE(copy->GetAbstractControllerGUID().empty());
    EXPECT_EQ(copy->GetControllerNo(), 2);
    EXPECT_EQ(copy->GetDeviceGUID(), kRecorderGUID);
    EXPECT_EQ(copy->ToStruct().ID, node->GetID());
    EXPECT_TRUE(copy->RefreshName());
    EXPECT_TRUE(m_delegate.DestroyChannelControllerCopy(copy));
}

}  // namespace element_delegate_test
}  // namespace corvane::test
