// The access-control objects of the maker-device plug-in as the device tree
// model hands them out: the four element kinds under their node kinds and
// GUID roles, and each object (the controller too) keeping its client linkage
// and its enabled event types for every other copy, also from pool threads.

#include <gtest/gtest.h>

#include <QtConcurrent>

#include <functional>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/NodeKind.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IAbstractACSCardReader.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractRegion.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "support/SiteElement.h"

namespace event_type_switches_test {

using corvane::test::SiteElement;

using DevicePlugins::CMarbDeviceManager;

constexpr const char* kController = "ACS-9";

Dataloom::MarbDeviceNodeParam AllKinds()
{
    Dataloom::MarbDeviceNodeParam param;
    param.bWithOffline = 1;
    param.vecDeviceCategories = {static_cast<unsigned int>(corvane::Device::AccessControlDevice)};
    param.bWithElements = 1;
    param.vecElementKinds = {Dataloom::ACSAlarmInputNode, Dataloom::ACSDoorNode, Dataloom::ACSCardReaderNode,
                             Dataloom::ZoneNode};
    return param;
}

// The two operations every access-control object offers, whatever its interface.
struct ObjectCalls
{
    const char* kind;
    std::string guid;
    std::function<void*(Dataloom::CIMarbDeviceManagerModel&)> find;
    std::function<bool(void*, const std::vector<std::int32_t>&, bool)> set;
    std::function<bool(void*, std::int32_t)> isEnabled;
};

template <class Object>
ObjectCalls Calls(const char* kind, std::string guid,
                  Object* (Dataloom::CIMarbDeviceManagerModel::*find)(const std::string&))
{
    return {kind, guid,
            [find, guid](Dataloom::CIMarbDeviceManagerModel& model) -> void* { return (model.*find)(guid); },
            [](void* o, const std::vector<std::int32_t>& types, bool on) {
                return static_cast<Object*>(o)->SetEventTypesEnabled(types, on);
            },
            [](void* o, std::int32_t type) { return static_cast<Object*>(o)->IsEventTypeEnabled(type); }};
}

class EventTypeSwitchesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::DeviceInfo controller;
        controller.guid = kController;
        controller.name = "Gate Controller";
        controller.category = corvane::Device::AccessControlDevice;
        controller.alarmInputs = {SiteElement("ACS-9-IN-1", 1, "Tamper")};
        controller.doors = {SiteElement("ACS-9-DOOR-1", 1, "Gate")};
        controller.cardReaders = {SiteElement("ACS-9-CR-1", 1, "Gate In"), SiteElement("ACS-9-CR-2", 2, "Gate Out")};
        controller.zones = {SiteElement("ACS-9-ZONE-1", 1, "Yard")};
        ASSERT_TRUE(m_site.AddDevice(9, controller));
    }

    std::vector<ObjectCalls> Objects() const
    {
        using M = Dataloom::CIMarbDeviceManagerModel;
        return {Calls<corvane::IAbstractMarbDevice>("device", kController, &M::FindDeviceObjectByDeviceGUID),
                Calls<corvane::IAbstractACSDoor>("door", "ACS-9-DOOR-1", &M::GetDoor),
                Calls<corvane::IAbstractACSCardReader>("card reader", "ACS-9-CR-2", &M::GetCardReader),
                Calls<corvane::IAbstractAlarmInput>("alarm input", "ACS-9-IN-1", &M::GetAlarmInputByGUID),
                Calls<corvane::IAbstractRegion>("zone", "ACS-9-ZONE-1", &M::GetZone)};
    }

    simsite::CSite m_site;
    CMarbDeviceManager m_manager{m_site};
};

TEST_F(EventTypeSwitchesTest, ElementRowsCarryTheirKindAndGUIDRole)
{
    Dataloom::CIMarbDeviceManagerModel model(&m_manager, AllKinds(), nullptr);
    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex device = model.index(0, 0);
    struct Row
    {
        const char* name;
        unsigned int kind;
        int role;
        const char* guid;
    };
    const Row rows[] = {{"Tamper", 33, 728, "ACS-9-IN-1"},
                        {"Gate", 82, 849, "ACS-9-DOOR-1"},
                        {"Gate In", 84, 853, "ACS-9-CR-1"},
                        {"Gate Out", 84, 853, "ACS-9-CR-2"},
                        {"Yard", 71, 818, "ACS-9-ZONE-1"}};
    ASSERT_EQ(model.rowCount(device), 5) << "the kinds in the order asked";
    for (int i = 0; i < 5; ++i) {
        const QModelIndex row = model.index(i, 0, device);
        EXPECT_EQ(row.data().toString().toStdString(), rows[i].name);
        EXPECT_EQ(row.data(CorvaGUIToolkit::NodeKindRole).toUInt(), rows[i].kind) << rows[i].name;
        EXPECT_EQ(row.data(rows[i].role).toString().toStdString(), rows[i].guid) << rows[i].name;
    }

    Dataloom::MarbDeviceNodeParam readersOnly = AllKinds();
    readersOnly.vecElementKinds = {Dataloom::ACSCardReaderNode};
    Dataloom::CIMarbDeviceManagerModel readers(&m_manager, readersOnly, nullptr);
    EXPECT_EQ(readers.rowCount(readers.index(0, 0)), 2) << "only the kind asked for";
    EXPECT_EQ(readers.GetDoor("ACS-9-DOOR-1"), nullptr) << "a kind the model does not list is not found";
    EXPECT_NE(readers.GetCardReader("ACS-9-CR-1"), nullptr);
}

TEST_F(EventTypeSwitchesTest, EachObjectKeepsItsEventTypesForEveryCopy)
{
    Dataloom::CIMarbDeviceManagerModel model(&m_manager, AllKinds(), nullptr);
    Dataloom::CIMarbDeviceManagerModel other(&m_manager, AllKinds(), nullptr);
    for (const ObjectCalls& object : Objects()) {
        void* copy = object.find(model);
        ASSERT_NE(copy, nullptr) << object.kind;
        EXPECT_EQ(object.find(model), copy) << object.kind << ": one object per GUID while the model lives";
        EXPECT_TRUE(object.isEnabled(copy, 1502)) << object.kind << ": nothing switched is enabled";
        EXPECT_TRUE(object.set(copy, {1502, 2611}, false)) << object.kind;
        void* seen = object.find(other);
        EXPECT_FALSE(object.isEnabled(seen, 1502)) << object.kind;
        EXPECT_FALSE(object.isEnabled(seen, 2611)) << object.kind;
        EXPECT_TRUE(object.isEnabled(seen, 1503)) << object.kind << ": only the listed types";

        m_site.ScriptOutcome("MarbDevicePlugin.SetEventTypesEnabled", simsite::Outcome::Failure(17));
        EXPECT_FALSE(object.set(copy, {1502}, true)) << object.kind;
        EXPECT_FALSE(object.isEnabled(seen, 1502)) << object.kind << ": a refused switch stores nothing";
        m_site.ScriptOutcome("MarbDevicePlugin.SetEventTypesEnabled", simsite::Outcome());
    }
    const auto calls = m_site.GetCalls("MarbDevicePlugin.SetEventTypesEnabled");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().arguments, (std::vector<std::string>{kController, "0", "1502,2611"}));
}

TEST_F(EventTypeSwitchesTest, LinkageOfControllersAndCardReadersStaysWithTheObject)
{
    Dataloom::CIMarbDeviceManagerModel model(&m_manager, AllKinds(), nullptr);
    corvane::TriggerActionStruct stored;
    stored.AudioWarning = true;
    stored.AlarmSoundID = 6;
    stored.LinkCameraID = 12;
    stored.EventEnabled = 1;
    ASSERT_TRUE(
        model.FindDeviceObjectByDeviceGUID(kController)->SetEvent(static_cast<corvane::Event::EventType>(500), stored));
    ASSERT_TRUE(model.GetCardReader("ACS-9-CR-1")->SetEvent(static_cast<corvane::Event::EventType>(2500), stored));

    Dataloom::CIMarbDeviceManagerModel other(&m_manager, AllKinds(), nullptr);
    corvane::TriggerActionStruct read;
    ASSERT_TRUE(
        other.FindDeviceObjectByDeviceGUID(kController)->GetEvent(read, static_cast<corvane::Event::EventType>(500)));
    EXPECT_EQ(read.LinkCameraID, 12);
    EXPECT_EQ(read.EventEnabled, 1);
    corvane::TriggerActionStruct none;
    EXPECT_FALSE(other.GetCardReader("ACS-9-CR-2")->GetEvent(none, static_cast<corvane::Event::EventType>(2500)))
        << "the other reader keeps none";
    EXPECT_EQ(other.GetCardReader("ACS-9-CR-1")->ToAbstractStruct().CardReaderName, "Gate In");
}

TEST_F(EventTypeSwitchesTest, ObjectsAnswerFromPoolThreadsWhileTheModelLives)
{
    Dataloom::CIMarbDeviceManagerModel model(&m_manager, AllKinds(), nullptr);
    std::vector<int> types(64);
    for (int i = 0; i < 64; ++i)
        types[i] = 1501 + i;
    // Every worker looks the objects up and switches its own type.
    QtConcurrent::blockingMap(types, [&](int type) {
        for (const ObjectCalls& object : Objects())
            object.set(object.find(model), {type}, type % 2 == 0);
    });
    for (const ObjectCalls& object : Objects()) {
        for (int type : types)
            EXPECT_EQ(object.isEnabled(object.find(model), type), type % 2 == 0) << object.kind << " " << type;
    }
}

TEST_F(EventTypeSwitchesTest, AnObjectGoneFromTheSiteIsNoLongerFound)
{
    Dataloom::CIMarbDeviceManagerModel model(&m_manager, AllKinds(), nullptr);
    EXPECT_EQ(model.GetDoor("ACS-9-CR-1"), nullptr) << "a GUID under another kind";
    EXPECT_EQ(model.GetZone("NO-SUCH"), nullptr);
    ASSERT_TRUE(m_site.RemoveDevice(9));
    model.Refresh();
    EXPECT_EQ(model.rowCount(), 0);
    for (const ObjectCalls& object : Objects())
        EXPECT_EQ(object.find(model), nullptr) << object.kind;
}

}  // namespace event_type_switches_test
