#include "logical/Entity/AlarmInputNode.h"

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
#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"
#include "logical/Entity/DestroyEntityTask.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace alarm_input_node_test {

using Node = Foundry::CScopedRefptr<CAlarmInputNode>;
using ElementParam = IAbstractAlarmInputObserver::Param;
using NodeParam = IAlarmInputObserver::Param;

const std::string kMakerPluginID = "plugin.maker";
constexpr std::uint32_t kNodeID = 31;
constexpr std::uint32_t kGroupID = 2;
constexpr std::uint32_t kOtherGroupID = 9;
const std::string kName = "Front door";
const Foundry::Error::_ErrorCode kUntouched{Foundry::Error::kSourceClient, 4242};
const Foundry::Error::_ErrorCode kInvalidParameter{Foundry::Error::kSourceClient, 3};

CInterfaceSet& Registry()
{
    return *Foundry::CSingleton<CInterfaceSet>::Instance();
}

// What a test alarm input says of itself; every value differs from a node's
// answer without element.
struct AlarmInputAnswers
{
    std::string pluginID = kMakerPluginID;
    std::string guid = "ai-guid-1";
    std::int32_t absID = 17;
    std::int32_t no = 3;
    std::string name = "Door";
    std::int32_t type = 2;
    bool online = true;
    std::int32_t relatedChannelNo = 5;
    bool canRefreshName = true;
};

// An alarm input of a plug-in, on the device of CTestChannel. It reports
// changes under its observer mutex, so that no report reaches an observer
// after UnregisterObserver has returned.
class CTestAlarmInput : public IAbstractAlarmInput
{
public:
    explicit CTestAlarmInput(AlarmInputAnswers answers = {}) : m_answers(std::move(answers)) {}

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

    std::int32_t GetAlarmInputID() const override { return m_answers.absID; }
    std::string GetAlarmInputGUID() const override { return m_answers.guid; }
    std::int32_t GetAlarmInputNo() const override { return m_answers.no; }
    std::string GetAlarmInputName() const override { return m_answers.name; }
    std::int32_t GetAlarmInputType() const override { return m_answers.type; }
    bool IsOnline() const override { return m_answers.online; }
    std::int32_t GetRelatedChannelNo() const override { return m_answers.relatedChannelNo; }
    bool CanRefreshName() const override { return m_answers.canRefreshName; }

    void RegisterObserver(IAbstractAlarmInputObserver* observer) override
    {
        std::lock_guard<std::mutex> lock(m_observerMutex);
        m_pObserver = observer;
        ++m_nRegistered;
    }
    void UnregisterObserver(IAbstractAlarmInputObserver* observer) override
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
            m_pObserver->UpdateAbstractAlarmInputState(param);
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
    const AlarmInputAnswers m_answers;
    const CTestChannel m_device;
    mutable std::mutex m_observerMutex;
    IAbstractAlarmInputObserver* m_pObserver = nullptr;
    int m_nRegistered = 0;
    int m_nUnregistered = 0;
};

// The maker-device manager as far as alarm inputs come back to it. The test
// owns the copies; the manager only notes which came back.
class CCountingMarbDeviceManager : public IAbstractMarbDeviceManager
{
public:
    int GetManagerType() const override { return DeviceManager::MarbDevice; }
    std::string GetPluginID() const override { return kMakerPluginID; }
    bool DestroyAbstractAlarmInputCopy(const IAbstractAlarmInput* alarmInput) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_givenBack.push_back(alarmInput);
        return true;
    }
    std::vector<const IAbstractAlarmInput*> GivenBack() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_givenBack;
    }

    bool CreateAbstractChannelCopys(std::vector<IAbstractChannel*>&, const std::string&) override { return false; }
    bool CreateAbstractChannelCopysEx(std::vector<IAbstractChannel*>&, const std::string&) override { return false; }
    bool CreateAbstractAlarmInputCopys(std::vector<IAbstractAlarmInput*>&, const std::string&) override
    {
        return false;
    }
    bool CreateAbstractACSDoorCopys(std::vector<IAbstractACSDoor*>&, const std::string&, int) override { return false; }
    bool CreateAbstractControllerCopys(std::vector<IAbstractController*>&, const std::string&) override
    {
        return false;
    }
    bool CreateAbstractRegionCopys(std::vector<IAbstractRegion*>&, const std::string&) override { return false; }
    bool CreateAbstractAlarmOutputCopys(std::vector<IAbstractAlarmOutput*>&, const std::string&, int) override
    {
        return false;
    }
    bool GetAbstractDeviceStruct(AbstractMarbDeviceStruct&, int) override { return false; }
    bool GetAbstractDeviceStructByDeviceGUID(AbstractMarbDeviceStruct&, const std::string&) override { return false; }
    bool GetAbstractChannelStruct(AbstractChannelStruct&, unsigned int, int) override { return false; }
    bool GetAbstractChannelStructs(std::vector<AbstractChannelStruct>&, int) override { return false; }
    bool GetAbstractChannelStructs(std::vector<AbstractChannelStruct>&, const std::string&) override { return false; }
    IAbstractMarbDevice* CreateAbstractMarbDeviceCopy(const std::string&) override { return nullptr; }
    void DestroyAbstractMarbDeviceCopy(IAbstractMarbDevice*) override {}
    IAbstractChannel* CreateAbstractChannelCopy(const std::string&) override { return nullptr; }
    bool DestroyAbstractChannelCopy(const IAbstractChannel*) override { return false; }
    bool DestroyAbstractDecodeOutputCopy(const IAbstractDecodeOutput*) override { return false; }
    bool DestroyAbstractRegionCopy(IAbstractRegion*) override { return false; }
    bool GetAbstractAlarmInputStruct(AbstractAlarmInputStruct&, unsigned int, int) override { return false; }
    bool GetAllAbstractAlarmInputStructs(std::vector<AbstractAlarmInputStruct>&, int) override { return false; }
    bool GetAbstractWirelessAlarmInputStructs(std::vector<AbstractAlarmInputStruct>&, int) override { return false; }
    bool GetAbstractHelpAlarmInputStruct(AbstractAlarmInputStruct&, int) override { return false; }
    bool GetAbstractDecodeOutputStruct(AbstractDecodeOutputStruct&, unsigned int, int) override { return false; }
    bool GetAbstractDecodeOutputStructs(std::vector<AbstractDecodeOutputStruct>&, int) override { return false; }
    bool GetAbstractRegionStruct(AbstractRegionStruct&, unsigned int, int) override { return false; }

private:
    mutable std::mutex m_mutex;
    std::vector<const IAbstractAlarmInput*> m_givenBack;
};

// Notifications with the thread each arrived on.
class CRecordingObserver : public IAlarmInputObserver
{
public:
    struct Call
    {
        NodeParam param;
        std::thread::id thread;
    };

    void UpdateAlarmInputState(const Param& param) override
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

void ExpectParam(const NodeParam& actual, const NodeParam& expected)
{
    EXPECT_EQ(actual.alarmInputID, expected.alarmInputID);
    EXPECT_EQ(actual.kind, expected.kind);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.value1, expected.value1);
    EXPECT_EQ(actual.value2, expected.value2);
    EXPECT_EQ(actual.value3, expected.value3);
}

void ExpectRow(const AlarmInputNodeInfo& actual, const AlarmInputNodeInfo& expected)
{
    EXPECT_EQ(actual.ID, expected.ID);
    EXPECT_EQ(actual.GroupID, expected.GroupID);
    EXPECT_EQ(actual.Name, expected.Name);
    EXPECT_EQ(actual.AbsAlarmInputID, expected.AbsAlarmInputID);
    EXPECT_EQ(actual.PID, expected.PID);
    EXPECT_EQ(actual.Sequence, expected.Sequence);
    EXPECT_EQ(actual.AlarmInputGUID, expected.AlarmInputGUID);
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

class AlarmInputNodeTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Registry().SetIAbstractMarbDeviceManager(&m_manager);
        Registry().SetINetworkDataHub(&m_hub);
    }
    void TearDown() override
    {
        Registry().SetINetworkDataHub(nullptr);
        Registry().SetIAbstractMarbDeviceManager(nullptr);
        DatabaseTest::TearDown();
    }

    // The node's row as the collection inserts it, then the node.
    Node NodeOfElement(CTestAlarmInput& element)
    {
        InsertRow(element.GetAlarmInputID(), element.GetPluginID(), element.GetAlarmInputGUID());
        return Node(new CAlarmInputNode(kNodeID, kName, &m_group, &element, 0));
    }
    Node NodeOfRow()
    {
        InsertRow(17, kMakerPluginID, "ai-guid-1");
        return Node(new CAlarmInputNode(kNodeID, kName, &m_group, 17, kMakerPluginID, 0, "ai-guid-1"));
    }

    static std::optional<AlarmInputNodeInfo> FindRow(std::uint32_t groupID)
    {
        std::vector<AlarmInputNodeInfo> rows;
        AlarmInputNodeSession::Query(rows, groupID);
        for (const AlarmInputNodeInfo& row : rows)
            if (row.ID == kNodeID)
                return row;
        return std::nullopt;
    }
    static AlarmInputNodeInfo Row()
    {
        std::optional<AlarmInputNodeInfo> row = FindRow(kGroupID);
        if (!row)
            row = FindRow(kOtherGroupID);
        EXPECT_TRUE(row.has_value());
        return row.value_or(AlarmInputNodeInfo());
    }

    CRunningLoops m_loops;
    CTestHostGroup m_group{kGroupID, "Lobby"};
    CCountingMarbDeviceManager m_manager;
    CRecordingNetworkDataHub m_hub;

private:
    static void InsertRow(std::int32_t absID, const std::string& pluginID, const std::string& guid)
    {
        AlarmInputNodeSession::Insert(
            AlarmInputNodeInfo(kNodeID, kGroupID, kName, static_cast<std::uint32_t>(absID), pluginID, guid));
    }
};

TEST_F(AlarmInputNodeTest, ANodeOfAnElementTakesItsIdentityRegistersAndReportsIt)
{
    CTestAlarmInput element;
    Node node = NodeOfElement(element);

    EXPECT_EQ(element.Registered(), 1);
    EXPECT_EQ(node->GetPluginID(), kMakerPluginID);
    EXPECT_EQ(node->GetAbsAlarmInputGUID(), "ai-guid-1");
    EXPECT_EQ(node->GetAbstractAlarmInputID(), 17);
    EXPECT_TRUE(node->IsOnline());
    EXPECT_EQ(node->GetAlarmInputNo(), 3);
    EXPECT_EQ(node->GetAlarmInputType(), 2);
    EXPECT_EQ(node->GetRelatedChannelNo(), 5);
    EXPECT_EQ(node->GetSequence(), 0u);

    const AlarmInputStruct record = node->ToStruct();
    const ElementCommonStruct expected(kMakerPluginID, 41, 7, "Gate NVR", Device::EncodeDevice, 5,
                                       CTestChannel().GetLoginParam(), 30, 2, "SN-0042", "10.0.0.9", 8000, 33);
    ExpectCommon(record, expected);
    EXPECT_EQ(record.GroupID, 2);
    EXPECT_EQ(record.GroupName, "Lobby");
    EXPECT_EQ(record.AlarmInputID, kNodeID);
    EXPECT_EQ(record.AlarmInputName, kName);
    EXPECT_EQ(record.AbsAlarmInputID, 17);
    EXPECT_EQ(record.AlarmInputType, 2);
    EXPECT_EQ(record.AlarmInputNo, 3);
    EXPECT_TRUE(record.Online);
    EXPECT_EQ(record.RelatedChannelNo, 5);
}

TEST_F(AlarmInputNodeTest, ANodeOfARowAnswersFromItsRowAndTheDefaults)
{
    Node node = NodeOfRow();

    EXPECT_EQ(node->GetPluginID(), kMakerPluginID);
    EXPECT_EQ(node->GetAbsAlarmInputGUID(), "ai-guid-1");
    EXPECT_EQ(node->GetAbstractAlarmInputID(), 17);
    EXPECT_FALSE(node->IsOnline());
    EXPECT_EQ(node->GetAlarmInputNo(), -1);
    EXPECT_EQ(node->GetAlarmInputType(), 0);
    EXPECT_EQ(node->GetRelatedChannelNo(), -1);
    EXPECT_EQ(node->GetDeviceName(), "");

    const AlarmInputStruct record = node->ToStruct();
    ElementCommonStruct expected;
    expected.PluginID = kMakerPluginID;
    ExpectCommon(record, expected);
    EXPECT_EQ(record.GroupID, 2);
    EXPECT_EQ(record.GroupName, "Lobby");
    EXPECT_EQ(record.AlarmInputID, kNodeID);
    EXPECT_EQ(record.AlarmInputName, kName);
    EXPECT_EQ(record.AbsAlarmInputID, -1);
    EXPECT_EQ(record.AlarmInputType, 0);
    EXPECT_EQ(record.AlarmInputNo, -1);
    EXPECT_FALSE(record.Online);
    EXPECT_EQ(record.RelatedChannelNo, -1);
}

// What a setter case may use besides its node.
struct SetterEnv
{
    CTestHostGroup otherGroup{kOtherGroupID, "Yard"};
    CTestAlarmInput spare{AlarmInputAnswers{kMakerPluginID, "ai-guid-2"}};
};

struct SetterCase
{
    const char* what;
    bool withElement;
    AlarmInputAnswers answers;
    std::function<bool(CAlarmInputNode&, SetterEnv&)> apply;
    bool accepted;
    Foundry::Error::_ErrorCode lastError;
    // Turns the row before into the row expected after.
    std::function<void(AlarmInputNodeInfo&)> editRow;
    // The names of the rename notifications expected.
    std::vector<std::string> renames;
    std::function<void(CAlarmInputNode&, SetterEnv&)> check;
};

TEST_F(AlarmInputNodeTest, SettersWriteTheRowThenTellOrRefuseWithoutWriting)
{
    AlarmInputAnswers punctuated;
    punctuated.name = "Door:1";
    AlarmInputAnswers refusing;
    refusing.canRefreshName = false;
    const auto same = [](AlarmInputNodeInfo&) {};
    const auto nothing = [](CAlarmInputNode&, SetterEnv&) {};

    const SetterCase cases[] = {
        {"a new name is stored and told",
         true,
         {},
         [](CAlarmInputNode& node, SetterEnv&) { return node.SetNickName("Back door"); },
         true,
         kUntouched,
         [](AlarmInputNodeInfo& row) { row.Name = "Back door"; },
         {"Back door"},
         [](CAlarmInputNode& node, SetterEnv&) { EXPECT_EQ(node.GetAlarmInputName(), "Back door"); }},
        {"the current name changes nothing",
         true,
         {},
         [](CAlarmInputNode& node, SetterEnv&) { return node.SetNickName(kName); },
         true,
         kUntouched,
         same,
         {},
         nothing},
        {"a refresh joins input and device name without invalid characters",
         true,
         punctuated,
         [](CAlarmInputNode& node, SetterEnv&) { return node.RefreshName(); },
         true,
         kUntouched,
         [](AlarmInputNodeInfo& row) { row.Name = "Door1_Gate NVR"; },
         {"Door1_Gate NVR"},
         nothing},
        {"a refresh the element declines",
         true,
         refusing,
         [](CAlarmInputNode& node, SetterEnv&) { return node.RefreshName(); },
         false,
         kUntouched,
         same,
         {},
         [](CAlarmInputNode& node, SetterEnv&) { EXPECT_EQ(node.GetAlarmInputName(), kName); }},
        {"a refresh without element",
         false,
         {},
         [](CAlarmInputNode& node, SetterEnv&) { return node.RefreshName(); },
         false,
         kUntouched,
         same,
         {},
         nothing},
        {"a move to another group",
         true,
         {},
         [](CAlarmInputNode& node, SetterEnv& env) { return node.SetGroup(&env.otherGroup); },
         true,
         kUntouched,
         [](AlarmInputNodeInfo& row) { row.GroupID = kOtherGroupID; },
         {},
         [](CAlarmInputNode& node, SetterEnv&) {
             EXPECT_EQ(node.GetGroupID(), kOtherGroupID);
             EXPECT_EQ(node.GetGroupName(), "Yard");
         }},
        {"a move to no group",
         true,
         {},
         [](CAlarmInputNode& node, SetterEnv&) { return node.SetGroup(nullptr); },
         false,
         kInvalidParameter,
         same,
         {},
         [](CAlarmInputNode& node, SetterEnv&) { EXPECT_EQ(node.GetGroupID(), kGroupID); }},
        {"a sequence set then saved",
         true,
         {},
         [](CAlarmInputNode& node, SetterEnv&) {
             const bool set = node.SetSequence(4);
             node.SaveSequence();
             return set;
         },
         true,
         kUntouched,
         [](AlarmInputNodeInfo& row) { row.Sequence = 4; },
         {},
         [](CAlarmInputNode& node, SetterEnv&) { EXPECT_EQ(node.GetSequence(), 4u); }},
        {"a sequence only set stays in memory",
         true,
         {},
         [](CAlarmInputNode& node, SetterEnv&) { return node.SetSequence(6); },
         true,
         kUntouched,
         same,
         {},
         [](CAlarmInputNode& node, SetterEnv&) { EXPECT_EQ(node.GetSequence(), 6u); }},
        {"a second element",
         true,
         {},
         [](CAlarmInputNode& node, SetterEnv& env) { return node.AttachAbsAlarmInput(&env.spare); },
         false,
         kInvalidParameter,
         same,
         {},
         [](CAlarmInputNode& node, SetterEnv& env) {
             EXPECT_EQ(env.spare.Registered(), 0);
             EXPECT_FALSE(node.MatchAbstractAlarmInput(&env.spare));
         }},
        {"a null element",
         false,
         {},
         [](CAlarmInputNode& node, SetterEnv&) { return node.AttachAbsAlarmInput(nullptr); },
         false,
         kInvalidParameter,
         same,
         {},
         [](CAlarmInputNode& node, SetterEnv&) { EXPECT_EQ(node.GetAlarmInputNo(), -1); }},
        {"an element for a node of a row",
         false,
         {},
         [](CAlarmInputNode& node, SetterEnv& env) { return node.AttachAbsAlarmInput(&env.spare); },
         true,
         kUntouched,
         same,
         {},
         [](CAlarmInputNode& node, SetterEnv& env) {
             EXPECT_EQ(env.spare.Registered(), 1);
             EXPECT_TRUE(node.IsOnline());
             EXPECT_EQ(node.GetAlarmInputNo(), 3);
             // The stored identity is not refreshed from the new element.
             EXPECT_EQ(node.GetAbsAlarmInputGUID(), "ai-guid-1");
         }},
    };

    for (const SetterCase& test : cases) {
        SCOPED_TRACE(test.what);
        SetterEnv env;
        CTestAlarmInput element(test.answers);
        CRecordingObserver observer;
        Node node = test.withElement ? NodeOfElement(element) : NodeOfRow();
        node->RegisterObserver(&observer);
        AlarmInputNodeInfo expectedRow = Row();
        test.editRow(expectedRow);
        Foundry::Error::SetLastError(kUntouched);

        EXPECT_EQ(test.apply(*node, env), test.accepted);
        EXPECT_EQ(Foundry::Error::GetLastError(), test.lastError);
        ExpectRow(Row(), expectedRow);
        CRunningLoops::Flush();
        const std::vector<CRecordingObserver::Call> calls = observer.Take();
        ASSERT_EQ(calls.size(), test.renames.size());
        for (std::size_t i = 0; i < calls.size(); ++i)
            ExpectParam(calls[i].param, {kNodeID, IAlarmInputObserver::kNameChanged, test.renames[i], 0, -1, -1});
        test.check(*node, env);

        node->Invalid();
        AlarmInputNodeSession::Remove(kNodeID);
    }
}

TEST_F(AlarmInputNodeTest, ADeletedNodeRefusesWithoutACodeAndKeepsAnswering)
{
    CTestHostGroup otherGroup(kOtherGroupID, "Yard");
    CTestAlarmInput element;
    CRecordingObserver observer;
    Node node = NodeOfElement(element);
    node->RegisterObserver(&observer);
    const AlarmInputNodeInfo rowBefore = Row();

    DestroyNodeLater(node.get());
    Foundry::Error::SetLastError(kUntouched);

    EXPECT_FALSE(node->SetNickName("Back door"));
    EXPECT_FALSE(node->SetSequence(3));
    EXPECT_FALSE(node->SetGroup(&otherGroup));
    EXPECT_EQ(Foundry::Error::GetLastError(), kUntouched);
    EXPECT_EQ(node->GetSequence(), CAlarmInputNode::kNoSequence);
    EXPECT_EQ(node->GetID(), kNodeID);
    EXPECT_EQ(node->GetAlarmInputName(), kName);
    EXPECT_EQ(node->GetAbsAlarmInputGUID(), "ai-guid-1");
    ExpectRow(Row(), rowBefore);
    CRunningLoops::Flush();
    EXPECT_TRUE(observer.Take().empty());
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

TEST_F(AlarmInputNodeTest, ElementReportsReachObserversOnTheElementThread)
{
    const ElementReportCase cases[] = {
        {"online",
         false,
         {IAbstractAlarmInputObserver::kOnline},
         true,
         {{kNodeID, IAlarmInputObserver::kOnline, "", 0, -1, -1}},
         false},
        {"offline",
         true,
         {IAbstractAlarmInputObserver::kOffline},
         false,
         {{kNodeID, IAlarmInputObserver::kOffline, "", 0, -1, -1}},
         false},
        {"a state change passes its values on",
         true,
         {IAbstractAlarmInputObserver::kStateChanged, 7, 8, 9},
         true,
         {{kNodeID, IAlarmInputObserver::kStateChanged, "", 7, 8, 9}},
         false},
        {"removal from the device asks the hub", true, {IAbstractAlarmInputObserver::kRemoved}, false, {}, true},
        {"an unknown kind", true, {42, 1, 2, 3}, true, {}, false},
    };

    for (const ElementReportCase& test : cases) {
        SCOPED_TRACE(test.what);
        CRecordingNetworkDataHub hub;
        Registry().SetINetworkDataHub(&hub);
        AlarmInputAnswers answers;
        answers.online = test.onlineBefore;
        CTestAlarmInput element(answers);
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
        EXPECT_EQ(hub.DeletedAlarmInputs(), expectedRequests);
        EXPECT_TRUE(node->IsValid()) << "the hub deletes it later, on the GUI thread";

        node->Invalid();
        AlarmInputNodeSession::Remove(kNodeID);
        Registry().SetINetworkDataHub(&m_hub);
    }
}

TEST_F(AlarmInputNodeTest, ARemovalWithoutHubIsLoggedAndOnlyTurnsTheNodeOffline)
{
    Registry().SetINetworkDataHub(nullptr);
    LogCapture log;
    CTestAlarmInput element;
    Node node = NodeOfElement(element);

    element.ReportOnOwnThread({{IAbstractAlarmInputObserver::kRemoved}});

    EXPECT_FALSE(node->IsOnline());
    EXPECT_TRUE(log.Contains("no data hub can delete it"));
}

TEST_F(AlarmInputNodeTest, ReportsOnThePluginThreadRaceSafelyWithTheGuiThreadAndStopAtInvalid)
{
    CTestAlarmInput element;
    CRecordingObserver observer;
    Node node = NodeOfElement(element);
    node->RegisterObserver(&observer);

    std::atomic<bool> stop{false};
    std::atomic<int> reports{0};
    std::thread plugin([&] {
        for (int i = 0; !stop.load(); ++i) {
            element.Report({i % 2 == 0 ? IAbstractAlarmInputObserver::kOffline : IAbstractAlarmInputObserver::kOnline});
            element.Report({IAbstractAlarmInputObserver::kStateChanged, i, i, i});
            ++reports;
        }
    });
    while (reports.load() < 20)
        std::this_thread::yield();
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(node->SetNickName("Door " + std::to_string(i)));
        EXPECT_EQ(node->ToStruct().AlarmInputNo, 3);
        EXPECT_EQ(node->GetRelatedChannelNo(), 5);
        EXPECT_EQ(node->GetGroupID(), kGroupID);
        node->IsOnline();
    }
    node->Invalid();
    observer.Take();
    const int reportsAtInvalid = reports.load();
    while (reports.load() < reportsAtInvalid + 20)
        std::this_thread::yield();
    stop = true;
    plugin.join();

    CRunningLoops::Flush();
    for (const CRecordingObserver::Call& call : observer.Take())
        EXPECT_EQ(call.param.kind, IAlarmInputObserver::kNameChanged) << "no element report after Invalid()";
    EXPECT_EQ(m_manager.GivenBack().size(), 1u);
}

TEST_F(AlarmInputNodeTest, InvalidUnregistersAndGivesTheCopyBackExactlyOnce)
{
    CTestAlarmInput element;
    Node node = NodeOfElement(element);

    node->Invalid();

    EXPECT_EQ(element.Unregistered(), 1);
    EXPECT_EQ(m_manager.GivenBack(), std::vector<const IAbstractAlarmInput*>{&element});
    EXPECT_EQ(node->GetGroupID(), CGroupElement::kNoGroupID);
    EXPECT_EQ(node->GetGroupName(), "");
    EXPECT_FALSE(node->IsOnline());
    EXPECT_EQ(node->GetAlarmInputNo(), -1);
    EXPECT_FALSE(node->MatchAbstractAlarmInput(&element));
    EXPECT_TRUE(node->IsValid()) << "the deletion clears the flag, not Invalid()";

    node->Invalid();
    node.reset();
    EXPECT_EQ(element.Unregistered(), 1);
    EXPECT_EQ(m_manager.GivenBack().size(), 1u);
}

TEST_F(AlarmInputNodeTest, ANodeDroppedWithItsElementStillGivesItBack)
{
    CTestAlarmInput element;
    Node node = NodeOfElement(element);

    node.reset();

    EXPECT_EQ(element.Unregistered(), 1);
    EXPECT_EQ(m_manager.GivenBack(), std::vector<const IAbstractAlarmInput*>{&element});
}

TEST_F(AlarmInputNodeTest, AnElementNoManagerTakesBackIsLoggedAndLetGo)
{
    LogCapture log;
    AlarmInputAnswers answers;
    answers.pluginID = "plugin.unknown";
    CTestAlarmInput element(answers);
    Node node = NodeOfElement(element);

    node->Invalid();

    EXPECT_TRUE(m_manager.GivenBack().empty());
    EXPECT_EQ(element.Unregistered(), 1);
    EXPECT_EQ(node->GetAlarmInputNo(), -1);
    EXPECT_TRUE(log.Contains("no device manager took its element back"));
}

TEST_F(AlarmInputNodeTest, AnElementMatchesByGuidAndPluginID)
{
    struct MatchCase
    {
        const char* what;
        std::string guid;
        std::string pluginID;
        bool matches;
    };
    const MatchCase cases[] = {
        {"same GUID and plug-in", "ai-guid-1", kMakerPluginID, true},
        {"same GUID of another plug-in", "ai-guid-1", "plugin.other", false},
        {"another GUID of the same plug-in", "ai-guid-2", kMakerPluginID, false},
    };
    CTestAlarmInput attached;
    Node node = NodeOfElement(attached);
    Node detached(new CAlarmInputNode(kNodeID + 1, kName, &m_group, 17, kMakerPluginID, 1, "ai-guid-1"));

    for (const MatchCase& test : cases) {
        SCOPED_TRACE(test.what);
        AlarmInputAnswers answers;
        answers.guid = test.guid;
        answers.pluginID = test.pluginID;
        answers.no = 99;  // numbers are not compared
        const CTestAlarmInput candidate(answers);
        EXPECT_EQ(node->MatchAbstractAlarmInput(&candidate), test.matches);
        EXPECT_FALSE(detached->MatchAbstractAlarmInput(&candidate)) << "a node without element matches nothing";
    }
    EXPECT_FALSE(node->MatchAbstractAlarmInput(nullptr));
}

}  // namespace alarm_input_node_test
}  // namespace corvane::test
