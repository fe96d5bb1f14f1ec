#include "AlarmSiteTest.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/Alarm/AlarmTranslation.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "ui/AlarmEvent/AlarmEventAlarmListener.h"
#include "ui/AlarmEvent/AlarmInfoEvent.h"

namespace corvane::test {

namespace alarm_site_test {

simsite::DeviceInfo HelpCallStation(const std::string& guid, int channels)
{
    simsite::DeviceInfo station;
    station.guid = guid;
    station.name = "Station " + guid;
    station.deviceType = 149;
    for (int channel = 1; channel <= channels; ++channel) {
        simsite::ElementInfo element;
        element.number = channel;
        element.name = "Call " + std::to_string(channel);
        station.channels.push_back(element);
    }
    return station;
}

}  // namespace alarm_site_test

AlarmSiteTest::AlarmSiteTest() = default;

AlarmSiteTest::~AlarmSiteTest() = default;

void AlarmSiteTest::SetUp()
{
    ResourceSiteTest::SetUp();
    ASSERT_TRUE(Site().AddDevice(alarm_site_test::HelpCallStation("HELP-1", 1)));
    ASSERT_TRUE(Site().AddDevice(alarm_site_test::HelpCallStation("HELP-2", 2)));
    ASSERT_TRUE(ImportMarb("HELP-1"));
    ASSERT_TRUE(ImportMarb("HELP-2"));
    simsite::DeviceInfo acs;
    acs.guid = "ACS-9";
    acs.name = "Vault Controller";
    acs.category = Device::AccessControlDevice;
    acs.doors = {{"DOOR-9", 1, "Vault"}};
    ASSERT_TRUE(Site().AddDevice(acs));
    Deliver();

    m_pController = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    m_pController->InitController(nullptr, nullptr, nullptr, Host().GetIGroupManager());
    m_pController->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                     nullptr);
    Dataloom::LogicNodeParam cameras;
    cameras.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
    m_pCameras = std::make_unique<Dataloom::CEncodeLogicModel>(Host().GetIGroupManager(), nullptr, cameras);
    m_pController->SetEncodeGroupMgrModel(m_pCameras.get());
    // The alarm texts in English, as the client fills them at its start.
    corvane::FillAlarmTranslations([](corvane::AlarmTextContext, const char* source) { return std::string(source); });
    // A listener of this test's controller.
    CorvaGUIToolkit::CUiSingleton<Corvane::CAlarmEventAlarmListener>::ReleaseInstance();
}

void AlarmSiteTest::TearDown()
{
    Corvane::CAlarmInfoEvent::SetPoolCapForTest(0);
    CorvaGUIToolkit::CUiSingleton<Corvane::CAlarmEventAlarmListener>::ReleaseInstance();
    if (m_pController) {
        m_pController->SetEncodeGroupMgrModel(nullptr);
        m_pController->UninitController();
    }
    m_pCameras.reset();
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    ResourceSiteTest::TearDown();
}

Dataloom::ClientAlarmEventRecord AlarmSiteTest::CameraAlarm(std::int32_t alarmType, std::uint32_t cameraID,
                                                            std::uint32_t alarmID)
{
    Dataloom::ClientAlarmEventRecord record;
    record.alarmType = corvane::Alarm::AlarmType(alarmType);
    record.alarmID = alarmID;
    record.objectType = cameraID != kNone ? 1 : 0;
    record.cameraID = cameraID;
    record.deviceGUID = "REC-1";
    record.deviceName = "Lobby Recorder";
    record.alarmTime = 1700000000;
    record.pulseTime = 1700000000;
    record.detail = "Detail of alarm " + std::to_string(alarmID);
    return record;
}

void AlarmSiteTest::Raise(const Dataloom::ClientAlarmEventRecord& record)
{
    Dataloom::CClientAlarmEventPool event(record);
    emit m_pController->SignalClientAlarmEvent(&event);
}

void AlarmSiteTest::SetCameraLinkage(std::uint32_t cameraID, std::int32_t eventType,
                                     const corvane::TriggerActionStruct& trigger)
{
    corvane::ICamera* camera = m_pController->GetICameraByID(cameraID);
    ASSERT_NE(camera, nullptr) << "camera " << cameraID;
    ASSERT_TRUE(camera->SetEvent(corvane::Event::EventType(eventType), trigger));
}

}  // namespace corvane::test
