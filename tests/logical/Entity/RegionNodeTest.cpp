#include "logical/Entity/RegionNode.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "DatabaseTest.h"
#include "Entity/TestNode.h"
#include "RecordingNetworkDataHub.h"
#include "RunningLoops.h"
#include "libFoundry/Error.h"
#include "libFoundry/ScopedRefptr.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Entity/DatabaseSession/RegionNodeSession.h"
#include "logical/Entity/DestroyEntityTask.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceManager.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace region_node_test {

using Node = Foundry::CScopedRefptr<CRegionNode>;
using ElementParam = IAbstractRegionObserver::Param;
using NodeParam = IRegionObserver::Param;

const std::string kPanelPluginID = "plugin.panel";
constexpr std::uint32_t kNodeID = 44;
constexpr std::uint32_t kGroupID = 2;
constexpr std::uint32_t kOtherGroupID = 9;
const std::string kName = "Warehouse";
const Foundry::Error::_ErrorCode kUntouched{Foundry::Error::kSourceClient, 4242};
const Foundry::Error::_ErrorCode kInvalidParameter{Foundry::Error::kSourceClient, 3};
const Event::EventType kZoneAlarm = static_cast<Event::EventType>(1001);

CInterfaceSet& Registry()
{
    return *Foundry::CSingleton<CInterfaceSet>::Instance();
}

// What a test region says of itself; every value differs from a node's
// answer without element.
struct RegionAnswers
{
    std::string pluginID = kPanelPluginID;
    std::string guid = "zone-guid-1";
    std::int32_t no = 6;
    std::string name = "Zone";
    std::int32_t type = 4;
    bool online = true;
    bool canRefreshName = true;
};

// A zone of an alarm panel, on the device of CTestChannel. It reports changes
// under its observer mutex, so that no report reaches an observer after
// UnregisterObserver has returned, and keeps the linkage of one event.
class CTestRegion : public IAbstractRegion
{
public:
    explicit CTestRegion(RegionAnswers answers = {}) : m_answers(std::move(answers)) {}

    std::string GetPluginID() const override { return m_answers.pluginID; }
    std::int32_t GetDeviceID() const override { return m_device.GetDeviceID(); }
    std::int32_t GetUserID() const override { return m_device.GetUserID(); }
    std::string GetDeviceName() const override { return m_device.GetDeviceName(); }
    Device::DeviceCategory GetDeviceCategoty() const override { return m_device.GetDeviceCategoty(); }
    std::int32_t GetCompanyType() const override { return m_device.GetCompanyType(); }
    LoginParam GetLoginParam() const override { return m_device.GetLoginParam(); }
    std::int32_t GetDeviceType() const override { return m_device.GetDeviceType(); }
    std::uint8_t GetCharEncodeType() const override { return m_device.GetCharEncodeType(); }
    std::string GetSN() const override { return m_device.GetSN(); }
    std::string GetIPAddress() const override { return m_device.GetIPAddress(); }
    std::uint16_t GetPort() const override { return m_device.GetPort(); }
    std::int32_t GetStartAChanNo() const override { return m_device.GetStartAChanNo(); }
    std::uint8_t GetMultiStreamProto() const override { return m_device.GetMultiStreamProto(); }
    std::uint8_t GetSupport2() const override { return m_device.GetSupport2(); }
    std::string GetSoftwareVersion() const override { return m_device.GetSoftwareVersion(); }
    std::string GetDeviceGUID() const override { return m_device.GetDeviceGUID(); }

    std::string GetRegionGUID() const override { return m_answers.guid; }
    std::int32_t GetRegionNo() const override { return m_answers.no; }
    std::string GetRegionName() const override { return m_answers.name; }
    bool IsOnline() const override { return m_answers.online; }
    std::int32_t GetRegionType() const override { return m_answers.type; }
    bool CanRefreshName() const override { return m_answers.canRefreshName; }

    bool GetEvent(TriggerMultiCameraActionStruct& action, Event::EventType type) const override
    {
        if (type != m_eStoredType)
            return false;
        action = m_stored;
        return true;
    }
    bool SetEvent(Event::EventType type, const TriggerMultiCameraActionStruct& action) override
    {
        m_eStoredType = type;
        m_stored = action;
        return true;
    }

    void RegisterObserver(IAbstractRegionObserver* observer) override
    {
        std::lock_guard<std::mutex> lock(m_observerMutex);
        m_pObserver = observer;
        ++m_nRegistered;
    }
    void UnregisterObserver(IAbstractRegionObserver* observer) override
    {
        std::lock_guard<std::mutex> lock(m_observerMutex);
        if (m_pObserver == observer)
            m_pObserver = nullptr;
        ++m_nUnregistered;
    }

    // Reports the changes in order on a thread of its own; returns its ID
    // once every report has been made.
    std::thread::id ReportOnOwnThread(const std::vector<ElementParam>& params)
    {
        std::thread reporter([this, params] {
            for (const ElementParam& param : params)
                Report(param);
        });
        const std::thread::id id = reporter.get_id();
        reporter.join();
        return id;
    }
    void Report(const ElementParam& param)
    {
        std::lock_guard<std::mutex> lock(m_observerMutex);
        if (m_pObserver)
            m_pObserver->UpdateAbstractRegionState(param);
    }

    int Registered() const
    {
        std::lock_guard<std::mutex> lock(m_observerMutex);
        return m_nRegistered;
    }
    int Unregistered() const
    {
        std::lock_guard<std::mutex> lock(m_observerMutex);
        return m_nUnregistered;
    }

private:
    const RegionAnswers m_answers;
    const CTestChannel m_device;
    Event::EventType m_eStoredType = static_cast<Event::EventType>(-1);
    TriggerMultiCameraActionStruct m_stored;
    mutable std::mutex m_observerMutex;
    IAbstractRegionObserver* m_pObserver = nullptr;
    int m_nRegistered = 0;
    int m_nUnregistered = 0;
};

// The alarm-panel manager as far as zones come back to it. The test owns the
// copies; the manager only notes which came back.
class CCountingPanelManager : public IAbstractFerrantDeviceManager
{
public:
    int GetManagerType() const override { return DeviceManager::FerrantDevice; }
    std::string GetPluginID() const override { return kPanelPluginID; }
    bool GetAbstractDeviceStructByDeviceID(AbstractDeviceStruct&, unsigned int) override { return false; }
    bool GetAbstractZoneStruct(AbstractRegionStruct&, unsigned int) override { return false; }
    bool CreateAbstractZoneCopys(std::vector<IAbstractRegion*>&, unsigned int) override { return false; }
    bool DestroyAbstractRegionCopy(IAbstractRegion* region) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_givenBack.push_back(region);
        return true;
    }
    std::vector<const IAbstractRegion*> GivenBack() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_givenBack;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<const IAbstractRegion*> m_givenBack;
};

// Notifications with the thread each arrived on.
class CRecordingObserver : public IRegionObserver
{
public:
    struct Call
    {
        NodeParam param;
        std::thread::id thread;
    };

    void UpdateRegionState(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back({param, std::this_thread::get_id()});
    }
    std::vector<Call> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_calls, {});
    }

private:
    std::mutex m_mutex;
    std::vector<Call> m_calls;
};

// Leaves the node from inside its first notification.
class CLeavingObserver : public CRecordingObserver
{
public:
    explicit CLeavingObserver(CRegionNode& node) : m_node(node) {}
    void UpdateRegionState(const Param& param) override
    {
        CRecordingObserver::UpdateRegionState(param);
        m_node.AsyncUnregisterObserver(this);
    }

private:
    CRegionNode& m_node;
};

void ExpectParam(const NodeParam& actual, const NodeParam& expected)
{
    EXPECT_EQ(actual.regionID, expected.regionID);
    EXPECT_EQ(actual.kind, expected.kind);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.value, expected.value);
    EXPECT_EQ(actual.regionType, expected.regionType);
}

void ExpectRow(const RegionNodeInfo& actual, const RegionNodeInfo& expected)
{
    EXPECT_EQ(actual.ID, expected.ID);
    EXPECT_EQ(actual.GroupID, expected.GroupID);
    EXPECT_EQ(actual.Name, expected.Name);
    EXPECT_EQ(actual.AbsRegionID, expected.AbsRegionID);
    EXPECT_EQ(actual.PID, expected.PID);
    EXPECT_EQ(actual.Sequence, expected.Sequence);
    EXPECT_EQ(actual.RegionGUID, expected.RegionGUID);
}

void ExpectCommon(const ElementCommonStruct& actual, const ElementCommonStruct& expected)
{
    EXPECT_EQ(actual.PluginID, expected.PluginID);
    EXPECT_EQ(actual.DeviceID, expected.DeviceID);
    EXPECT_EQ(actual.UserID, expected.UserID);
    EXPECT_EQ(actual.DeviceName, expected.DeviceName);
    EXPECT_EQ(actual.DeviceCategory, expected.DeviceCategory);
    EXPECT_EQ(actual.CompanyType, expected.CompanyType);
    EXPECT_EQ(actual.DeviceType, expected.DeviceType);
    EXPECT_EQ(actual.CharEncodeType, expected.CharEncodeType);
    EXPECT_EQ(actual.SN, expected.SN);
    EXPECT_EQ(actual.IPAddress, expected.IPAddress);
    EXPECT_EQ(actual.Port, expected.Port);
    EXPECT_EQ(actual.StartAChanNo, expected.StartAChanNo);
    EXPECT_EQ(actual.LoginParam.Address, expected.LoginParam.Address);
    EXPECT_EQ(actual.LoginParam.Port, expected.LoginParam.Port);
    EXPECT_EQ(actual.LoginParam.UserName, expected.LoginParam.UserName);
    EXPECT_EQ(actual.LoginParam.ExtInt, expected.LoginParam.ExtInt);
}

class RegionNodeTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Registry().SetIAbstractFerrantDeviceManager(&m_manager);
        Registry().SetINetworkDataHub(&m_hub);
    }
    void TearDown() override
    {
        Registry().SetINetworkDataHub(nullptr);
        Registry().SetIAbstractFerrantDeviceManager(nullptr);
        DatabaseTest::TearDown();
    }

    // The node's row as the collection inserts it, then the node.
    Node NodeOfElement(CTestRegion& element)
    {
        InsertRow(-1, element.GetPluginID(), element.GetRegionGUID());
        return Node(new CRegionNode(kNodeID, kName, &m_group, &element, 0));
    }
    Node NodeOfRow()
    {
        InsertRow(12, kPanelPluginID, "zone-guid-1");
        return Node(new CRegionNode(kNodeID, kName, &m_group, 12, kPanelPluginID, 0, "zone-guid-1"));
    }

    static std::optional<RegionNodeInfo> FindRow(std::uint32_t groupID)
    {
        std::vector<RegionNodeInfo> rows;
        RegionNodeSession::Query(rows, groupID);
        for (const RegionNodeInfo& row : rows)
            if (row.ID == kNodeID)
                return row;
        return std::nullopt;
    }
    static RegionNodeInfo Row()
    {
        std::optional<RegionNodeInfo> row = FindRow(kGroupID);
        if (!row)
            row = FindRow(kOtherGroupID);
        EXPECT_TRUE(row.has_value());
        return row.value_or(RegionNodeInfo());
    }

    CRunningLoops m_loops;
    CTestHostGroup m_group{kGroupID, "Lobby"};
    CCountingPanelManager m_manager;
    CRecordingNetworkDataHub m_hub;

private:
    static void InsertRow(std::int32_t absID, const std::string& pluginID, const std::string& guid)
    {
        RegionNodeSession::Insert(
            RegionNodeInfo(kNodeID, kGroupID, kName, static_cast<std::uint32_t>(absID), pluginID, guid));
    }
};

TEST_F(RegionNodeTest, ANodeOfAnElementTakesItsIdentityRegistersAndReportsIt)
{
    CTestRegion element;
    Node node = NodeOfElement(element);

    EXPECT_EQ(element.Registered(), 1);
    EXPECT_EQ(node->GetPluginID(), kPanelPluginID);
    EXPECT_EQ(node->GetAbsRegionGUID(), "zone-guid-1");
    EXPECT_EQ(node->GetAbsRegionID(), -1);
    EXPECT_EQ(node->GetRegionID(), kNodeID);
    EXPECT_TRUE(node->IsOnline());
    EXPECT_EQ(node->GetRegionNo(), 6);
    EXPECT_EQ(node->GetAbstractRegion(), &element);

    const RegionStruct record = node->ToStruct();
    ExpectCommon(record, ElementCommonStruct(kPanelPluginID, 41, 7, "Gate NVR", Device::EncodeDevice, 5,
                                             CTestChannel().GetLoginParam(), 30, 2, "SN-0042", "10.0.0.9", 8000, 33));
    EXPECT_EQ(record.GroupID, 2);
    EXPECT_EQ(record.GroupName, "Lobby");
    EXPECT_EQ(record.RegionID, kNodeID);
    EXPECT_EQ(record.RegionNo, 6);
    EXPECT_EQ(record.RegionName, kName);
    EXPECT_TRUE(record.Online);
    EXPECT_EQ(record.RegionType, 4);
    EXPECT_EQ(record.AbsRegionID, -1);
}

TEST_F(RegionNodeTest, ANodeOfARowReportsNeitherPluginNorGroupWithoutElement)
{
    Node node = NodeOfRow();

    EXPECT_EQ(node->GetPluginID(), kPanelPluginID);
    EXPECT_EQ(node->GetAbsRegionID(), 12);
    EXPECT_EQ(node->GetAbsRegionGUID(), "zone-guid-1");
    EXPECT_FALSE(node->IsOnline());
    EXPECT_EQ(node->GetRegionNo(), -1);
    EXPECT_EQ(node->GetAbstractRegion(), nullptr);

    const RegionStruct record = node->ToStruct();
    ExpectCommon(record, ElementCommonStruct());
    EXPECT_EQ(record.GroupID, -1);
    EXPECT_EQ(record.GroupName, "");
    EXPECT_EQ(record.RegionID, kNodeID);
    EXPECT_EQ(record.RegionNo, -1);
    EXPECT_EQ(record.RegionName, kName);
    EXPECT_FALSE(record.Online);
    EXPECT_EQ(record.RegionType, -1);
    EXPECT_EQ(record.AbsRegionID, 12);
}

// What a setter case may use besides its node.
struct SetterEnv
{
    CTestHostGroup otherGroup{kOtherGroupID, "Yard"};
    CTestRegion spare{RegionAnswers{kPanelPluginID, "zone-guid-2"}};
};

struct SetterCase
{
    const char* what;
    bool withElement;
    RegionAnswers answers;
    std::function<bool(CRegionNode&, SetterEnv&)> apply;
    bool accepted;
    Foundry::Error::_ErrorCode lastError;
    // Turns the row before into the row expected after.
    std::function<void(RegionNodeInfo&)> editRow;
    std::vector<NodeParam> told;
    std::function<void(CRegionNode&, SetterEnv&)> check;
};

TEST_F(RegionNodeTest, SettersWriteTheRowThenTellOrRefuseWithoutWriting)
{
    RegionAnswers punctuated;
    punctuated.name = "Zone|6";
    RegionAnswers refusing;
    refusing.canRefreshName = false;
    const auto same = [](RegionNodeInfo&) {};
    const auto nothing = [](CRegionNode&, SetterEnv&) {};
    const auto renamed = [](const std::string& name, std::int32_t no, std::int32_t type) {
        return NodeParam{kNodeID, IRegionObserver::kNameChanged, name, no, type};
    };

    const SetterCase cases[] = {
        {"a new name is told with the element's number and type",
         true,
         {},
         [](CRegionNode& node, SetterEnv&) { return node.SetNickName("Yard gate"); },
         true,
         kUntouched,
         [](RegionNodeInfo& row) { row.Name = "Yard gate"; },
         {renamed("Yard gate", 6, 4)},
         [](CRegionNode& node, SetterEnv&) { EXPECT_EQ(node.GetRegionName(), "Yard gate"); }},
        {"a rename of an offline region is told with -1",
         false,
         {},
         [](CRegionNode& node, SetterEnv&) { return node.SetNickName("Yard gate"); },
         true,
         kUntouched,
         [](RegionNodeInfo& row) { row.Name = "Yard gate"; },
         {renamed("Yard gate", -1, -1)},
         nothing},
        {"the current name changes nothing",
         true,
         {},
         [](CRegionNode& node, SetterEnv&) { return node.SetNickName(kName); },
         true,
         kUntouched,
         same,
         {},
         nothing},
        {"a refresh joins region and device name without invalid characters",
         true,
         punctuated,
         [](CRegionNode& node, SetterEnv&) { return node.RefreshName(); },
         true,
         kUntouched,
         [](RegionNodeInfo& row) { row.Name = "Zone6_Gate NVR"; },
         {renamed("Zone6_Gate NVR", 6, 4)},
         nothing},
        {"a refresh the element declines",
         true,
         refusing,
         [](CRegionNode& node, SetterEnv&) { return node.RefreshName(); },
         false,
         kUntouched,
         same,
         {},
         [](CRegionNode& node, SetterEnv&) { EXPECT_EQ(node.GetRegionName(), kName); }},
        {"a refresh without element",
         false,
         {},
         [](CRegionNode& node, SetterEnv&) { return node.RefreshName(); },
         false,
         kUntouched,
         same,
         {},
         nothing},
        {"a move to another group",
         true,
         {},
         [](CRegionNode& node, SetterEnv& env) { return node.SetGroup(&env.otherGroup); },
         true,
         kUntouched,
         [](RegionNodeInfo& row) { row.GroupID = kOtherGroupID; },
         {},
         [](CRegionNode& node, SetterEnv&) {
             EXPECT_EQ(node.GetGroupID(), kOtherGroupID);
             EXPECT_EQ(node.ToStruct().GroupName, "Yard");
         }},
        {"a move to no group",
         true,
         {},
         [](CRegionNode& node, SetterEnv&) { return node.SetGroup(nullptr); },
         false,
         kInvalidParameter,
         same,
         {},
         [](CRegionNode& node, SetterEnv&) { EXPECT_EQ(node.GetGroupID(), kGroupID); }},
        {"a sequence set then saved",
         true,
         {},
         [](CRegionNode& node, SetterEnv&) {
             const bool set = node.SetSequence(4);
             node.SaveSequence();
             return set;
         },
         true,
         kUntouched,
         [](RegionNodeInfo& row) { row.Sequence = 4; },
         {},
         [](CRegionNode& node, SetterEnv&) { EXPECT_EQ(node.GetSequence(), 4u); }},
        {"a sequence only set stays in memory",
         true,
         {},
         [](CRegionNode& node, SetterEnv&) { return node.SetSequence(6); },
         true,
         kUntouched,
         same,
         {},
         [](CRegionNode& node, SetterEnv&) { EXPECT_EQ(node.GetSequence(), 6u); }},
        {"a second element",
         true,
         {},
         [](CRegionNode& node, SetterEnv& env) { return node.AttachAbsRegion(&env.spare); },
         false,
         kInvalidParameter,
         same,
         {},
         [](CRegionNode& node, SetterEnv& env) {
             EXPECT_EQ(env.spare.Registered(), 0);
             EXPECT_NE(node.GetAbstractRegion(), &env.spare);
         }},
        {"a null element",
         false,
         {},
         [](CRegionNode& node, SetterEnv&) { return node.AttachAbsRegion(nullptr); },
         false,
         kInvalidParameter,
         same,
         {},
         [](CRegionNode& node, SetterEnv&) { EXPECT_EQ(node.GetAbstractRegion(), nullptr); }},
        {"an element for a node of a row",
         false,
         {},
         [](CRegionNode& node, SetterEnv& env) { return node.AttachAbsRegion(&env.spare); },
         true,
         kUntouched,
         same,
         {},
         [](CRegionNode& node, SetterEnv& env) {
             EXPECT_EQ(env.spare.Registered(), 1);
             EXPECT_EQ(node.GetAbstractRegion(), &env.spare);
             EXPECT_TRUE(node.IsOnline());
             // The stored identity is not refreshed from the new element.
             EXPECT_EQ(node.GetAbsRegionGUID(), "zone-guid-1");
             EXPECT_EQ(node.GetAbsRegionID(), 12);
         }},
    };

    for (const SetterCase& test : cases) {
        SCOPED_TRACE(test.what);
        SetterEnv env;
        CTestRegion element(test.answers);
        CRecordingObserver observer;
        Node node = test.withElement ? NodeOfElement(element) : NodeOfRow();
        node->RegisterObserver(&observer);
        RegionNodeInfo expectedRow = Row();
        test.editRow(expectedRow);
        Foundry::Error::SetLastError(kUntouched);

        EXPECT_EQ(test.apply(*node, env), test.accepted);
        EXPECT_EQ(Foundry::Error::GetLastError(), test.lastError);
        ExpectRow(Row(), expectedRow);
        CRunningLoops::Flush();
        const std::vector<CRecordingObserver::Call> calls = observer.Take();
        ASSERT_EQ(calls.size(), test.told.size());
        for (std::size_t i = 0; i < calls.size(); ++i)
            ExpectParam(calls[i].param, test.told[i]);
        test.check(*node, env);

        node->Invalid();
        RegionNodeSession::Remove(kNodeID);
    }
}

TEST_F(RegionNodeTest, ADeletedNodeRefusesWithoutACodeAndKeepsAnswering)
{
    CTestHostGroup otherGroup(kOtherGroupID, "Yard");
    CTestRegion element;
    CRecordingObserver observer;
    Node node = NodeOfElement(element);
    node->RegisterObserver(&observer);
    const RegionNodeInfo rowBefore = Row();

    DestroyNodeLater(node.get());
    Foundry::Error::SetLastError(kUntouched);

    EXPECT_FALSE(node->SetNickName("Yard gate"));
    EXPECT_FALSE(node->SetSequence(3));
    EXPECT_FALSE(node->SetGroup(&otherGroup));
    EXPECT_EQ(Foundry::Error::GetLastError(), kUntouched);
    EXPECT_EQ(node->GetSequence(), CRegionNode::kNoSequence);
    EXPECT_EQ(node->GetRegionID(), kNodeID);
    EXPECT_EQ(node->GetRegionName(), kName);
    ExpectRow(Row(), rowBefore);
    CRunningLoops::Flush();
    EXPECT_TRUE(observer.Take().empty());
    EXPECT_EQ(m_manager.GivenBack(), std::vector<const IAbstractRegion*>{&element});
}

struct ElementReportCase
{
    const char* what;
    bool onlineBefore;
    ElementParam report;
    bool onlineAfter;
    std::vector<NodeParam> told;
    bool deletionAsked;
};

TEST_F(RegionNodeTest, ElementReportsReachObserversOnTheElementThread)
{
    const ElementReportCase cases[] = {
        {"online",
         false,
         {IAbstractRegionObserver::kOnline},
         true,
         {{kNodeID, IRegionObserver::kOnline, "", -1, -1}},
         false},
        {"offline",
         true,
         {IAbstractRegionObserver::kOffline},
         false,
         {{kNodeID, IRegionObserver::kOffline, "", -1, -1}},
         false},
        {"a state change carries its value and the region type",
         true,
         {IAbstractRegionObserver::kStateChanged, 13},
         true,
         {{kNodeID, IRegionObserver::kStateChanged, "", 13, 4}},
         false},
        {"removal from the device asks the hub", true, {IAbstractRegionObserver::kRemoved}, false, {}, true},
        {"an unknown kind", true, {3, 13}, true, {}, false},
    };

    for (const ElementReportCase& test : cases) {
        SCOPED_TRACE(test.what);
        CRecordingNetworkDataHub hub;
        Registry().SetINetworkDataHub(&hub);
        RegionAnswers answers;
        answers.online = test.onlineBefore;
        CTestRegion element(answers);
        CRecordingObserver observer;
        Node node = NodeOfElement(element);
        node->RegisterObserver(&observer);

        const std::thread::id elementThread = element.ReportOnOwnThread({test.report});

        // Told before the report returned, without the notify loop.
        const std::vector<CRecordingObserver::Call> calls = observer.Take();
        EXPECT_EQ(node->IsOnline(), test.onlineAfter);
        ASSERT_EQ(calls.size(), test.told.size());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            ExpectParam(calls[i].param, test.told[i]);
            EXPECT_EQ(calls[i].thread, elementThread);
        }
        const std::vector<CRecordingNetworkDataHub::NodeRequest> expectedRequests =
            test.deletionAsked ? std::vector<CRecordingNetworkDataHub::NodeRequest>{{kGroupID, kNodeID}}
                               : std::vector<CRecordingNetworkDataHub::NodeRequest>{};
        EXPECT_EQ(hub.DeletedRegions(), expectedRequests);
        EXPECT_TRUE(node->IsValid()) << "the hub deletes it later, on the GUI thread";

        node->Invalid();
        RegionNodeSession::Remove(kNodeID);
        Registry().SetINetworkDataHub(&m_hub);
    }
}

TEST_F(RegionNodeTest, AnObserverLeavingInsideItsNotificationDoesNotWait)
{
    CTestRegion element;
    Node node = NodeOfElement(element);
    CLeavingObserver leaving(*node);
    CRecordingObserver staying;
    node->RegisterObserver(&staying);
    node->RegisterObserver(&leaving);

    element.ReportOnOwnThread({{IAbstractRegionObserver::kOffline}, {IAbstractRegionObserver::kOnline}});

    EXPECT_EQ(leaving.Take().size(), 1u);
    EXPECT_EQ(staying.Take().size(), 2u);
}

TEST_F(RegionNodeTest, ReportsOnThePluginThreadRaceSafelyWithTheGuiThreadAndStopAtInvalid)
{
    CTestRegion element;
    CRecordingObserver observer;
    Node node = NodeOfElement(element);
    node->RegisterObserver(&observer);

    std::atomic<bool> stop{false};
    std::atomic<int> reports{0};
    std::thread plugin([&] {
        for (int i = 0; !stop.load(); ++i) {
            element.Report({i % 2 == 0 ? IAbstractRegionObserver::kOffline : IAbstractRegionObserver::kOnline});
            element.Report({IAbstractRegionObserver::kStateChanged, i});
            ++reports;
        }
    });
    while (reports.load() < 20)
        std::this_thread::yield();
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(node->SetNickName("Zone " + std::to_string(i)));
        EXPECT_EQ(node->ToStruct().RegionType, 4);
        EXPECT_EQ(node->GetRegionNo(), 6);
        EXPECT_EQ(node->GetGroupID(), kGroupID);
        node->IsOnline();
    }
    // Taken exclusively while the plug-in thread keeps reporting: a report
    // that needs the region type meanwhile must not wait for the lock.
    node->Invalid();
    observer.Take();
    const int reportsAtInvalid = reports.load();
    while (reports.load() < reportsAtInvalid + 20)
        std::this_thread::yield();
    stop = true;
    plugin.join();

    CRunningLoops::Flush();
    for (const CRecordingObserver::Call& call : observer.Take())
        EXPECT_EQ(call.param.kind, IRegionObserver::kNameChanged) << "no element report after Invalid()";
    EXPECT_EQ(m_manager.GivenBack().size(), 1u);
}

TEST_F(RegionNodeTest, InvalidUnregistersAndGivesTheCopyBackExactlyOnce)
{
    CTestRegion element;
    Node node = NodeOfElement(element);

    node->Invalid();

    EXPECT_EQ(element.Unregistered(), 1);
    EXPECT_EQ(m_manager.GivenBack(), std::vector<const IAbstractRegion*>{&element});
    EXPECT_EQ(node->GetGroupID(), CGroupElement::kNoGroupID);
    EXPECT_EQ(node->GetAbstractRegion(), nullptr);
    EXPECT_FALSE(node->IsOnline());
    EXPECT_EQ(node->GetRegionNo(), -1);
    EXPECT_TRUE(node->IsValid()) << "the deletion clears the flag, not Invalid()";

    node->Invalid();
    node.reset();
    EXPECT_EQ(element.Unregistered(), 1);
    EXPECT_EQ(m_manager.GivenBack().size(), 1u);
}

TEST_F(RegionNodeTest, ANodeDroppedWithItsElementStillGivesItBack)
{
    CTestRegion element;
    Node node = NodeOfElement(element);

    node.reset();

    EXPECT_EQ(element.Unregistered(), 1);
    EXPECT_EQ(m_manager.GivenBack(), std::vector<const IAbstractRegion*>{&element});
}

TEST_F(RegionNodeTest, AnElementNoManagerTakesBackIsLoggedAndLetGo)
{
    LogCapture log;
    RegionAnswers answers;
    answers.pluginID = "plugin.unknown";
    CTestRegion element(answers);
    Node node = NodeOfElement(element);

    node->Invalid();

    EXPECT_TRUE(m_manager.GivenBack().empty());
    EXPECT_EQ(element.Unregistered(), 1);
    EXPECT_EQ(node->GetAbstractRegion(), nullptr);
    EXPECT_TRUE(log.Contains("no device manager took its element back"));
}

TEST_F(RegionNodeTest, AnElementMatchesByGuidAndRegionNumber)
{
    struct MatchCase
    {
        const char* what;
        std::string guid;
        std::int32_t no;
        std::string pluginID;
        bool matches;
    };
    const MatchCase cases[] = {
        {"same GUID and number", "zone-guid-1", 6, kPanelPluginID, true},
        {"same GUID and number of another plug-in", "zone-guid-1", 6, "plugin.other", true},
        {"same GUID, another number", "zone-guid-1", 7, kPanelPluginID, false},
        {"another GUID, same number", "zone-guid-2", 6, kPanelPluginID, false},
    };
    CTestRegion attached;
    Node node = NodeOfElement(attached);
    Node detached(new CRegionNode(kNodeID + 1, kName, &m_group, 12, kPanelPluginID, 1, "zone-guid-1"));

    for (const MatchCase& test : cases) {
        SCOPED_TRACE(test.what);
        RegionAnswers answers;
        answers.guid = test.guid;
        answers.no = test.no;
        answers.pluginID = test.pluginID;
        const CTestRegion candidate(answers);
        EXPECT_EQ(node->MatchAbstractRegion(&candidate), test.matches);
        EXPECT_FALSE(detached->MatchAbstractRegion(&candidate)) << "a node without element matches nothing";
    }
    EXPECT_FALSE(node->MatchAbstractRegion(nullptr));
}

TEST_F(RegionNodeTest, TheLinkagePassesThroughToTheElementAndIsRefusedWithoutOne)
{
    CTestRegion element;
    Node node = NodeOfElement(element);
    Node detached = Node(new CRegionNode(kNodeID + 1, kName, &m_group, 12, kPanelPluginID, 1, "zone-guid-1"));
    TriggerMultiCameraActionStruct linkage;
    linkage.AudioWarning = true;
    linkage.MonitorWarning = true;
    linkage.LinkCameraIDs = {3, 8};
    linkage.AlarmSoundID = 6;

    EXPECT_TRUE(node->SetEvent(kZoneAlarm, linkage));
    TriggerMultiCameraActionStruct read;
    EXPECT_TRUE(node->GetEvent(read, kZoneAlarm));
    EXPECT_TRUE(read.AudioWarning);
    EXPECT_FALSE(read.EmailLinkage);
    EXPECT_TRUE(read.MonitorWarning);
    EXPECT_EQ(read.LinkCameraIDs, (std::vector<std::uint32_t>{3, 8}));
    EXPECT_EQ(read.AlarmSoundID, 6);
    EXPECT_FALSE(node->GetEvent(read, static_cast<Event::EventType>(400))) << "the element's own answer";

    TriggerMultiCameraActionStruct untouched;
    EXPECT_FALSE(detached->SetEvent(kZoneAlarm, linkage));
    EXPECT_FALSE(detached->GetEvent(untouched, kZoneAlarm));
    EXPECT_TRUE(untouched.LinkCameraIDs.empty());
    EXPECT_EQ(untouched.AlarmSoundID, -1);
}

}  // namespace region_node_test
}  // namespace corvane::test
