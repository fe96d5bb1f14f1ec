#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "DatabaseTest.h"
#include "Entity/TestElementNodes.h"
#include "Entity/TestNode.h"
#include "RunningLoops.h"
#include "libFoundry/Error.h"
#include "libFoundry/ScopedRefptr.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Entity/DestroyEntityTask.h"

namespace corvane::test {
namespace element_node_test {

// What the node tells for one element change, and its online state after it.
struct StateCase
{
    std::int32_t elementKind;
    std::optional<std::int32_t> nodeKind;
    bool onlineAfter;
};

// The three node kinds as the typed tests drive them: the node's names for the
// shared operations, its row and its element-change table (starting online).
struct AlarmOutputKind
{
    using Node = CAlarmOutputNode;
    using Element = CTestAlarmOutput;
    using Recorder = CAlarmOutputRecorder;
    using Session = AlarmOutputNodeSession;
    using Row = AlarmOutputNodeInfo;
    static constexpr std::int32_t kNameChanged = 3;
    static constexpr const char* kGiveBack = "DestroyAbstractAlarmOutputCopy";
    static std::vector<StateCase> StateCases()
    {
        return {{1, 0, true}, {2, 1, false}, {4, 4, true}, {5, 5, true}, {1000, 1000, false}, {6, {}, true}};
    }
    static std::string Name(const Node& node) { return node.GetAlarmOutputName(); }
    static std::uint32_t ID(const Node& node) { return node.GetAlarmOutputID(); }
    static std::int32_t AbsID(const Node& node) { return node.GetAbsAlarmOutputID(); }
    static std::string GUID(const Node& node) { return node.GetAbsAlarmOutputGUID(); }
    static std::int32_t No(const Node& node) { return node.GetAlarmOutputNo(); }
    static const void* Attached(const Node& node) { return node.GetAbstractAlarmOutput(); }
    static bool Match(const Node& node, const Element* element) { return node.MatchAbstractAlarmOutput(element); }
    static bool Attach(Node& node, Element* element) { return node.AttachAbsAlarmOutput(element); }
};

struct DoorKind
{
    using Node = CDoorNode;
    using Element = CTestDoor;
    using Recorder = CDoorRecorder;
    using Session = ACSDoorNodeSession;
    using Row = ACSDoorNodeInfo;
    static constexpr std::int32_t kNameChanged = 3;
    static constexpr const char* kGiveBack = "DestroyAbstractACSDoorCopy";
    static std::vector<StateCase> StateCases()
    {
        return {{1, 0, true}, {2, 1, false}, {4, {}, true}, {5, {}, true}, {1000, 1000, false}, {6, {}, true}};
    }
    static std::string Name(const Node& node) { return node.GetDoorName(); }
    static std::uint32_t ID(const Node& node) { return node.GetDoorID(); }
    static std::int32_t AbsID(const Node& node) { return node.GetAbsDoorID(); }
    static std::string GUID(const Node& node) { return node.GetAbsDoorGUID(); }
    static std::int32_t No(const Node& node) { return node.GetDoorNo(); }
    static const void* Attached(const Node& node) { return node.GetAbstractDoor(); }
    static bool Match(const Node& node, const Element* element) { return node.MatchAbstractDoor(element); }
    static bool Attach(Node& node, Element* element) { return node.AttachAbsDoor(element); }
};

struct ChannelControllerKind
{
    using Node = CChannelControllerNode;
    using Element = CTestController;
    using Recorder = CChannelControllerRecorder;
    using Session = ChannelControllerNodeSession;
    using Row = ChannelControllerNodeInfo;
    static constexpr std::int32_t kNameChanged = 1;
    static constexpr const char* kGiveBack = "DestroyAbstractControllerCopy";
    // A controller is always online and passes nothing on.
    static std::vector<StateCase> StateCases()
    {
        return {{1, {}, true}, {2, {}, true}, {4, {}, true}, {5, {}, true}, {1000, {}, true}, {6, {}, true}};
    }
    static std::string Name(const Node& node) { return node.GetChannelControllerName(); }
    static std::uint32_t ID(const Node& node) { return node.GetChannelControllerID(); }
    static std::int32_t AbsID(const Node& node) { return node.GetAbsControllerID(); }
    static std::string GUID(const Node& node) { return node.GetAbsControllerGUID(); }
    static std::int32_t No(const Node& node) { return node.GetControllerNo(); }
    static const void* Attached(const Node& node) { return node.GetAbstractController(); }
    static bool Match(const Node& node, const Element* element) { return node.MatchAbstractController(element); }
    static bool Attach(Node& node, Element* element) { return node.AttachAbsController(element); }
};

constexpr std::uint32_t kNodeID = 17;
constexpr std::uint32_t kGroupID = 4;
constexpr std::uint64_t kAllBits = std::numeric_limits<std::uint64_t>::max();

template <class Kind>
class ElementNodeTest : public DatabaseTest
{
protected:
    using Node = typename Kind::Node;
    using Element = typename Kind::Element;
    using NodeRef = Foundry::CScopedRefptr<Node>;

    void SetUp() override
    {
        DatabaseTest::SetUp();
        Registry()->SetIAbstractMarbDeviceManager(&m_manager);
    }
    void TearDown() override
    {
        Flush();
        Registry()->SetIAbstractMarbDeviceManager(nullptr);
        DatabaseTest::TearDown();
    }

    static CInterfaceSet* Registry() { return Foundry::CSingleton<CInterfaceSet>::Instance(); }
    static void Flush() { WaitForLoop(*CRunningLoops::Notify()); }

    NodeRef FromElement(Element* element, const std::string& name = "Front")
    {
        return NodeRef(new Node(kNodeID, name, &m_group, element, 5));
    }
    NodeRef FromRow(const std::string& name = "Front")
    {
        return NodeRef(new Node(kNodeID, name, &m_group, 12, "stored-guid", "plugin.stored", 5));
    }
    NodeRef Observed(NodeRef node)
    {
        node->RegisterObserver(&m_observer);
        return node;
    }

    // The node's row, written before the node changes it.
    void InsertRow(const std::string& name)
    {
        Kind::Session::Insert(typename Kind::Row(kNodeID, kGroupID, name, 12, "stored-guid", "plugin.stored"));
        Kind::Session::UpdateSequence(5, kNodeID);
    }
    // The row as stored, looked up in the given group.
    std::optional<typename Kind::Row> StoredRow(std::uint32_t groupID = kGroupID)
    {
        std::vector<typename Kind::Row> rows;
        Kind::Session::Query(rows, groupID);
        for (const auto& row : rows)
            if (row.ID == kNodeID)
                return row;
        return std::nullopt;
    }

    std::vector<ElementNodeParam> Notifications()
    {
        Flush();
        return m_observer.Take();
    }

    CRunningLoops m_loops;
    CCountingMarbDeviceManager m_manager;
    CTestHostGroup m_group{kGroupID, "Lobby"};
    typename Kind::Recorder m_observer;
};

using Kinds = ::testing::Types<AlarmOutputKind, DoorKind, ChannelControllerKind>;
TYPED_TEST_SUITE(ElementNodeTest, Kinds);

TYPED_TEST(ElementNodeTest, BuiltFromElementTakesItsIdentityAndRegistersOnce)
{
    typename TypeParam::Element element("guid-a", "plugin.a");
    auto node = this->FromElement(&element);

    EXPECT_EQ(TypeParam::ID(*node), kNodeID);
    EXPECT_EQ(TypeParam::Name(*node), "Front");
    EXPECT_EQ(node->GetPluginID(), "plugin.a");
    EXPECT_EQ(TypeParam::GUID(*node), "guid-a");
    EXPECT_EQ(TypeParam::AbsID(*node), -1);
    EXPECT_EQ(node->GetSequence(), 5u);
    EXPECT_EQ(TypeParam::Attached(*node), &element);
    EXPECT_EQ(TypeParam::No(*node), element.kNumber);
    EXPECT_EQ(node->GetGroupID(), kGroupID);
    EXPECT_EQ(element.Registrations(), 1);
    EXPECT_TRUE(node->IsOnline());
    node->Invalid();
}

TYPED_TEST(ElementNodeTest, BuiltFromRowWaitsForItsElement)
{
    auto node = this->FromRow();
    EXPECT_EQ(TypeParam::AbsID(*node), 12);
    EXPECT_EQ(TypeParam::GUID(*node), "stored-guid");
    EXPECT_EQ(node->GetPluginID(), "plugin.stored");
    EXPECT_EQ(TypeParam::Attached(*node), nullptr);
    EXPECT_EQ(TypeParam::No(*node), -1);
    EXPECT_EQ(node->GetDeviceName(), "");
    // Only the controller has no online state of its own.
    EXPECT_EQ(node->IsOnline(), (std::is_same_v<TypeParam, ChannelControllerKind>));

    typename TypeParam::Element element;
    element.m_bOnline = true;
    ASSERT_TRUE(TypeParam::Attach(*node, &element));
    EXPECT_EQ(element.Registrations(), 1);
    EXPECT_TRUE(node->IsOnline());
    EXPECT_EQ(TypeParam::No(*node), element.kNumber);
    EXPECT_EQ(node->GetPluginID(), "plugin.stored") << "the stored plug-in ID stays the node's";
    node->Invalid();
}

TYPED_TEST(ElementNodeTest, SecondOrNullAttachLeavesTheFirstElement)
{
    auto node = this->FromRow();
    EXPECT_FALSE(TypeParam::Attach(*node, nullptr));
    EXPECT_EQ(TypeParam::Attached(*node), nullptr);

    typename TypeParam::Element first;
    typename TypeParam::Element second;
    ASSERT_TRUE(TypeParam::Attach(*node, &first));
    Foundry::Error::SetLastError({Foundry::Error::kSourceClient, 0});
    EXPECT_FALSE(TypeParam::Attach(*node, &second));
    EXPECT_EQ(Foundry::Error::GetLastError().code, static_cast<std::int32_t>(EntityError::kInvalidParameter));
    EXPECT_EQ(TypeParam::Attached(*node), &first);
    EXPECT_EQ(first.Registrations(), 1);
    EXPECT_EQ(second.Registrations(), 0);
    node->Invalid();
}

TYPED_TEST(ElementNodeTest, MatchesTheSameDeviceElementOnly)
{
    typename TypeParam::Element attached("guid-a", "plugin.a");
    auto node = this->FromElement(&attached);
    auto unattached = this->FromRow();

    typename TypeParam::Element sameCopy("guid-a", "plugin.a");
    typename TypeParam::Element otherPlugin("guid-a", "plugin.b");
    typename TypeParam::Element otherGUID("guid-b", "plugin.a");
    typename TypeParam::Element longerGUID("guid-a0", "plugin.a");
    const struct
    {
        const char* what;
        const typename TypeParam::Node* node;
        const typename TypeParam::Element* element;
        bool matches;
    } cases[] = {
        {"null element", node.get(), nullptr, false},
        {"node without element", unattached.get(), &sameCopy, false},
        {"the attached element", node.get(), &attached, true},
        {"another copy of it", node.get(), &sameCopy, true},
        {"same GUID, other plug-in", node.get(), &otherPlugin, false},
        {"other GUID", node.get(), &otherGUID, false},
        {"GUID with the same start", node.get(), &longerGUID, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypeParam::Match(*c.node, c.element), c.matches) << c.what;
    node->Invalid();
}

TYPED_TEST(ElementNodeTest, SetNickNameWritesAndTellsOnlyAChange)
{
    typename TypeParam::Element element;
    auto attached = this->Observed(this->FromElement(&element));
    this->InsertRow("Stored");

    // The unchanged name is neither written nor told.
    EXPECT_TRUE(attached->SetNickName("Front"));
    EXPECT_EQ(this->StoredRow()->Name, "Stored");
    EXPECT_TRUE(this->Notifications().empty());

    EXPECT_TRUE(attached->SetNickName("Back door"));
    EXPECT_EQ(TypeParam::Name(*attached), "Back door");
    EXPECT_EQ(this->StoredRow()->Name, "Back door");
    auto told = this->Notifications();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].nodeID, kNodeID);
    EXPECT_EQ(told[0].kind, TypeParam::kNameChanged);
    EXPECT_EQ(told[0].name, "Back door");
    EXPECT_EQ(told[0].number, element.kNumber);
    attached->Invalid();

    // Without an element the number is -1.
    EXPECT_TRUE(attached->SetNickName("Side"));
    told = this->Notifications();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].number, -1);
}

TYPED_TEST(ElementNodeTest, RefreshNameBuildsElementAndDeviceName)
{
    auto unattached = this->FromRow("Typed by hand");
    EXPECT_FALSE(unattached->RefreshName());
    EXPECT_EQ(TypeParam::Name(*unattached), "Typed by hand");

    typename TypeParam::Element element;
    element.Rename("Relay:1/east");
    auto node = this->Observed(this->FromElement(&element, "Typed by hand"));
    this->InsertRow("Typed by hand");
    EXPECT_TRUE(node->RefreshName());
    EXPECT_EQ(TypeParam::Name(*node), "Relay1east_Gate NVR") << "invalid characters are removed";
    EXPECT_EQ(this->StoredRow()->Name, "Relay1east_Gate NVR");
    EXPECT_EQ(this->Notifications().size(), 1u);
    node->Invalid();
}

TYPED_TEST(ElementNodeTest, GroupAndSequenceReachTheRowAsTold)
{
    auto node = this->FromRow();
    this->InsertRow("Front");
    CTestHostGroup other(9, "Yard");

    EXPECT_FALSE(node->SetGroup(nullptr));
    EXPECT_EQ(node->GetGroupID(), kGroupID);
    EXPECT_TRUE(node->SetGroup(&other));
    EXPECT_EQ(node->GetGroupID(), 9u);
    EXPECT_EQ(node->GetGroupName(), "Yard");
    ASSERT_TRUE(this->StoredRow(9).has_value());

    // The sequence is kept in memory until it is saved.
    EXPECT_TRUE(node->SetSequence(2));
    EXPECT_EQ(node->GetSequence(), 2u);
    EXPECT_EQ(this->StoredRow(9)->Sequence, 5);
    node->SaveSequence();
    EXPECT_EQ(this->StoredRow(9)->Sequence, 2);
}

TYPED_TEST(ElementNodeTest, DeletedNodeRefusesWithoutCodeButAnswersIdentity)
{
    typename TypeParam::Element element;
    auto node = this->Observed(this->FromElement(&element));
    this->InsertRow("Front");
    ASSERT_TRUE(node->SetSequence(3));
    DestroyNodeLater(node.get());

    CTestHostGroup other(9, "Yard");
    const Foundry::Error::_ErrorCode marker{Foundry::Error::kSourceClient, 4242};
    Foundry::Error::SetLastError(marker);
    EXPECT_FALSE(node->SetNickName("Other"));
    EXPECT_FALSE(node->SetGroup(&other));
    EXPECT_FALSE(node->SetSequence(8));
    EXPECT_EQ(Foundry::Error::GetLastError().code, marker.code) << "no error code is recorded";

    EXPECT_EQ(TypeParam::ID(*node), kNodeID);
    EXPECT_EQ(TypeParam::Name(*node), "Front");
    EXPECT_EQ(node->GetSequence(), kAllBits);
    EXPECT_EQ(node->GetGroupID(), CGroupElement::kNoGroupID);
    EXPECT_EQ(this->StoredRow()->Name, "Front");
    EXPECT_TRUE(this->Notifications().empty());

    // The in-memory order can still be saved.
    node->SaveSequence();
    EXPECT_EQ(this->StoredRow()->Sequence, 3);
}

TYPED_TEST(ElementNodeTest, InvalidUnregistersAndGivesTheCopyBackOnce)
{
    typename TypeParam::Element element;
    auto node = this->FromElement(&element);
    node->Invalid();
    node->Invalid();

    EXPECT_EQ(element.Unregistrations(), 1);
    EXPECT_EQ(this->m_manager.GivenBack(&element), std::vector<std::string>({TypeParam::kGiveBack}));
    EXPECT_EQ(TypeParam::Attached(*node), nullptr);
    EXPECT_EQ(node->GetGroupID(), CGroupElement::kNoGroupID);
    EXPECT_EQ(node->GetGroupName(), "");
    EXPECT_EQ(TypeParam::No(*node), -1);
    EXPECT_EQ(node->ToStruct().PluginID, "");
    EXPECT_TRUE(node->IsValid()) << "deletion clears the valid flag, not Invalid";

    auto unattached = this->FromRow();
    unattached->Invalid();
    EXPECT_EQ(unattached->GetGroupID(), CGroupElement::kNoGroupID);
}

TYPED_TEST(ElementNodeTest, ToStructFillsFromElementOrDefaults)
{
    typename TypeParam::Element element("guid-a", "plugin.a");
    auto node = this->FromElement(&element);
    const auto record = node->ToStruct();
    EXPECT_EQ(record.PluginID, "plugin.a");
    EXPECT_EQ(record.DeviceID, 41);
    EXPECT_EQ(record.UserID, 7);
    EXPECT_EQ(record.DeviceName, "Gate NVR");
    EXPECT_EQ(record.DeviceCategory, Device::EncodeDevice);
    EXPECT_EQ(record.CompanyType, 5);
    EXPECT_EQ(record.DeviceType, 30);
    EXPECT_EQ(record.CharEncodeType, 2);
    EXPECT_EQ(record.SN, "SN-0042");
    EXPECT_EQ(record.IPAddress, "10.0.0.9");
    EXPECT_EQ(record.Port, 8000);
    EXPECT_EQ(record.StartAChanNo, 33);
    EXPECT_EQ(record.LoginParam.ExtInt, 9);
    EXPECT_EQ(record.GroupID, static_cast<std::int32_t>(kGroupID));
    EXPECT_EQ(record.GroupName, "Lobby");
    EXPECT_EQ(record.ID, kNodeID);
    EXPECT_EQ(record.No, element.kNumber);
    EXPECT_EQ(record.Name, "Front");
    EXPECT_EQ(record.AbsID, -1);
    node->Invalid();

    // Without an element neither the stored plug-in ID nor the group is used.
    const auto bare = this->FromRow()->ToStruct();
    EXPECT_EQ(bare.PluginID, "");
    EXPECT_EQ(bare.DeviceID, -1);
    EXPECT_EQ(bare.UserID, -1);
    EXPECT_EQ(bare.DeviceCategory, Device::UnknownCategory);
    EXPECT_EQ(bare.CompanyType, 1);
    EXPECT_EQ(bare.DeviceType, -1);
    EXPECT_EQ(bare.StartAChanNo, 1);
    EXPECT_EQ(bare.LoginParam.ExtInt, 1);
    EXPECT_EQ(bare.GroupID, -1);
    EXPECT_EQ(bare.GroupName, "");
    EXPECT_EQ(bare.ID, kNodeID);
    EXPECT_EQ(bare.No, -1);
    EXPECT_EQ(bare.Name, "Front");
    EXPECT_EQ(bare.AbsID, 12);
}

TYPED_TEST(ElementNodeTest, ElementChangesFromThePluginThreadReachObservers)
{
    for (const StateCase& c : TypeParam::StateCases()) {
        SCOPED_TRACE("element kind " + std::to_string(c.elementKind));
        typename TypeParam::Element element;
        auto node = this->Observed(this->FromElement(&element));
        std::thread(&TypeParam::Element::Fire, &element, c.elementKind).join();

        const auto told = this->Notifications();
        if (c.nodeKind) {
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].nodeID, kNodeID);
            EXPECT_EQ(told[0].kind, *c.nodeKind);
            EXPECT_EQ(told[0].name, "");
            EXPECT_EQ(told[0].number, -1);
        } else {
            EXPECT_TRUE(told.empty());
        }
        EXPECT_EQ(node->IsOnline(), c.onlineAfter);
        node->Invalid();
    }
}

TYPED_TEST(ElementNodeTest, ElementNameChangeRenamesTheNode)
{
    typename TypeParam::Element element;
    auto node = this->Observed(this->FromElement(&element, "Relay_Gate NVR"));
    this->InsertRow("Relay_Gate NVR");

    // The same name again: nothing to tell.
    std::thread(&TypeParam::Element::Fire, &element, 3).join();
    EXPECT_TRUE(this->Notifications().empty());

    element.Rename("Siren");
    std::thread(&TypeParam::Element::Fire, &element, 3).join();
    const auto told = this->Notifications();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, TypeParam::kNameChanged);
    EXPECT_EQ(told[0].name, "Siren_Gate NVR");
    EXPECT_EQ(told[0].number, element.kNumber);
    EXPECT_EQ(this->StoredRow()->Name, "Siren_Gate NVR");
    node->Invalid();
}

// The plug-in keeps reporting while the caller's thread renames, reads and
// finally gives the node up: run under ThreadSanitizer.
TYPED_TEST(ElementNodeTest, PluginThreadRacesCallerUntilInvalid)
{
    typename TypeParam::Element element;
    auto node = this->Observed(this->FromElement(&element));
    this->InsertRow("Front");

    std::atomic<bool> stop{false};
    std::thread plugin([&] {
        for (int i = 0; !stop; ++i) {
            element.Rename("Relay " + std::to_string(i % 3));
            for (std::int32_t kind : {1, 2, 3, 4, 1000})
                element.Fire(kind);
        }
    });
    for (int i = 0; i < 200; ++i) {
        node->SetNickName("Caller " + std::to_string(i % 2));
        EXPECT_EQ(node->ToStruct().ID, kNodeID);
        node->SetSequence(static_cast<std::uint64_t>(i));
        TypeParam::No(*node);
        node->IsOnline();
        TypeParam::Name(*node);
    }
    node->Invalid();
    const int unregistered = element.Unregistrations();
    stop = true;
    plugin.join();

    EXPECT_EQ(unregistered, 1);
    EXPECT_EQ(this->m_manager.GivenBack(&element).size(), 1u);
    this->Flush();
    EXPECT_TRUE(this->m_observer.Take().size() > 0);
}

TYPED_TEST(ElementNodeTest, NotificationQueuedForAFreedNodeDoesNothing)
{
    std::promise<void> release;
    class CBlockTask : public Foundry::CTask
    {
    public:
        explicit CBlockTask(std::shared_future<void> release) : m_release(std::move(release)) {}
        void Exec() override { m_release.wait(); }

    private:
        std::shared_future<void> m_release;
    };
    CRunningLoops::Notify()->PostTask(std::make_unique<CBlockTask>(release.get_future().share()));

    {
        auto node = this->Observed(this->FromRow());
        EXPECT_TRUE(node->SetNickName("Queued"));
    }
    release.set_value();
    EXPECT_TRUE(this->Notifications().empty());
}

template <class Kind>
class EventLinkedNodeTest : public ::testing::Test
{
};

using LinkedKinds = ::testing::Types<AlarmOutputKind, DoorKind>;
TYPED_TEST_SUITE(EventLinkedNodeTest, LinkedKinds);

TYPED_TEST(EventLinkedNodeTest, EventLinkageIsPassedOnUnchanged)
{
    // The linkage record is only declared in this tree; the node passes it
    // through untouched, so its address is what is compared.
    alignas(std::max_align_t) unsigned char storage[256] = {};
    auto& action = *reinterpret_cast<TriggerActionStruct*>(storage);
    const auto type = static_cast<Event::EventType>(7);
    typename TypeParam::Element element;
    Foundry::CScopedRefptr<typename TypeParam::Node> node(
        new typename TypeParam::Node(3, "Front", nullptr, 12, "guid", kElementPluginID, 0));

    EXPECT_FALSE(node->GetEvent(action, type));
    EXPECT_FALSE(node->SetEvent(type, action));
    EXPECT_EQ(element.m_lastGet.action, nullptr);

    ASSERT_TRUE(TypeParam::Attach(*node, &element));
    for (bool answer : {true, false}) {
        element.m_bEventResult = answer;
        EXPECT_EQ(node->GetEvent(action, type), answer);
        EXPECT_EQ(node->SetEvent(type, action), answer);
        EXPECT_EQ(element.m_lastGet.action, &action);
        EXPECT_EQ(element.m_lastGet.type, 7);
        EXPECT_EQ(element.m_lastSet.action, &action);
        EXPECT_EQ(element.m_lastSet.type, 7);
    }
}

}  // namespace element_node_test
}  // namespace corvane::test
