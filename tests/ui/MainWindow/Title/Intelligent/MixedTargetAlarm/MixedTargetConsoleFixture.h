#pragma once

// What the console's tests share: the resource site with a recorder
// "REC-9" logged in with four cameras (Roof, Attic, Stairs, Lift) in its
// group "Roof Recorder", the client controller over the group tree with the
// camera tree the console's panel and video windows use, and the console
// built over it with every target kind shown. Alarms reach it as the
// controller republishes them, or straight into its slot; cards are built
// once the posted events are handled. Both library clocks are driven. The
// controller is given the process's alarm center, which a test may run
// (CSiteAlarmPump).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "Livecore/RenderClock.h"
#include "Rewindcore/LibraryClock.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/AlarmCenterDelegate.h"
#include "logical/PublicInterface/ICamera.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSavePicMgr.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSetupWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetDetectionAlarmDlg.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetDetectionAlarmInfo.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/ResourceManage/GroupMgr.h"

namespace mixed_target_console_test {

using Corvane::CMixedTargetDetectionAlarmDlg;
using Corvane::CMixTargetSetupWid;
using corvane::IntelAlarmInfoStruct;
using Corvane::MixedTargetDetectionAlarmInfo;
using FaceInfo = IntelAlarmInfoStruct::IntelAlarmFaceInfo;
using HumanInfo = IntelAlarmInfoStruct::IntelAlarmHumanInfo;
using VehicleInfo = IntelAlarmInfoStruct::IntelAlarmVehicleInfo;

constexpr unsigned int kNone = 0xFFFFFFFF;
constexpr int kConnectDelayMs = 300;
constexpr int kRoofLogin = 9;
constexpr corvane::Alarm::AlarmType kMultiTargetAlarm = corvane::Alarm::AlarmType(100509);
// More than the passes that build three full lists of cards.
constexpr int kPostedPasses = 64;

// The card lists by the name of the widget that holds their cards.
constexpr const char* kFaceCards = "scrollContentR";
constexpr const char* kHumanCards = "listHuman";
constexpr const char* kVehicleCards = "listCar";

class CMixedTargetConsoleFixture : public corvane::test::ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        ASSERT_TRUE(AddRoofRecorder(kRoofLogin));

        Site().Media().SetDefault(LiveMedia(kConnectDelayMs));
        Livecore::RenderClock::SetDriven(true);
        Rewindcore::LibraryClock::SetDriven(true);

        m_users.everyRight = true;
        m_client = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        m_client->InitController(&m_system, &m_localData, &m_alarmCenter, Host().GetIGroupManager());
        m_cameraTree = CameraTreeModel();
        m_client->SetEncodeGroupMgrModel(m_cameraTree.get());
        // The group-model singleton takes the tree the controller has when it is made.
        CGroupMgr::ReleaseInstance();
        CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::ReleaseInstance();
    }

    void TearDown() override
    {
        m_console.reset();
        Settle(0);
        CorvaGUIToolkit::CObjectSingleton<Corvane::MixTargetSavePicMgr>::ReleaseInstance();
        CGroupMgr::ReleaseInstance();
        Livecore::RenderClock::SetDriven(false);
        Rewindcore::LibraryClock::SetDriven(false);
        m_client->SetEncodeGroupMgrModel(nullptr);
        m_client->UninitController();
        m_cameraTree.reset();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    static unsigned int Cam(const std::string& channel) { return CameraID(channel + "_Roof Recorder"); }

    // The console on a 1920 x 1080 screen, started unless said otherwise,
    // showing every kind with plain cards and one preview.
    CMixedTargetDetectionAlarmDlg& Console(bool start = true)
    {
        if (!m_console) {
            m_console = std::make_unique<CMixedTargetDetectionAlarmDlg>();
            Corvane::MixTargetBasicSetup basic;
            basic.bShowFace = basic.bShowHuman = basic.bShowCar = true;
            SaveBasic(basic);
            m_console->SetGeometry(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
            m_console->show();
            if (start)
                m_console->Start();
            Settle(0);
        }
        return *m_console;
    }

    CMixTargetSetupWid& SettingsDialog() { return *Console().findChild<CMixTargetSetupWid*>(); }

    // As the settings dialog saves its basic settings.
    void SaveBasic(const Corvane::MixTargetBasicSetup& basic)
    {
        CMixTargetSetupWid* setup = m_console->findChild<CMixTargetSetupWid*>();
        setup->SetBasicSetup(basic);
        emit setup->SignalSaved(true);
    }

    // As the settings dialog saves the display features of the four kinds.
    void SaveDisplayFeatures(bool face, bool human, bool car, bool nonMotor)
    {
        CMixTargetSetupWid& setup = SettingsDialog();
        setup.SetShowObjProp(corvane::INTEL_OBJECT_FACE, face);
        setup.SetShowObjProp(corvane::INTEL_OBJECT_HUMAN, human);
        setup.SetShowObjProp(corvane::INTEL_OBJECT_VEHICLE, car);
        setup.SetShowObjProp(corvane::INTEL_OBJECT_BICYCLE, nonMotor);
        emit setup.SignalSaved(false);
    }

    // The operator double-clicks the camera in the panel.
    void DoubleClick(const std::string& channel)
    {
        corvane::ICamera* camera = m_cameraTree->FindCameraByCameraID(Cam(channel));
        ASSERT_NE(camera, nullptr) << channel;
        Console().OnCameraDClicked(camera);
        Settle(kConnectDelayMs);
    }

    // The video windows, left first.
    std::vector<CStreamPlayWindow*> Windows()
    {
        std::vector<CStreamPlayWindow*> windows(2, nullptr);
        for (CStreamPlayWindow* window : Console().findChildren<CStreamPlayWindow*>())
            windows.at(std::size_t(window->GetWindowIndex())) = window;
        return windows;
    }

    // The camera the window's live view shows; kNone without one.
    static unsigned int LiveCamera(const CStreamPlayWindow* window)
    {
        const Livecore::CPreviewICamera* preview = window->GetLiveViewController()->GetPreview();
        const corvane::ICamera* camera = preview && preview->IsPreview() ? preview->GetPreviewCamera() : nullptr;
        return camera ? camera->GetCameraID() : kNone;
    }

    // The alarm as the controller republishes it; the alarm layer's
    // picture bytes are gone as soon as the event has been handled.
    void Publish(unsigned int cameraID, const IntelAlarmInfoStruct& info,
                 Dataloom::ClientAlarmEventRecord::Action action = Dataloom::ClientAlarmEventRecord::AlarmPulse)
    {
        Dataloom::ClientAlarmEventRecord record;
        record.action = action;
        record.alarmType = kMultiTargetAlarm;
        record.cameraID = cameraID;
        record.linkCameraName = "Camera " + std::to_string(cameraID);
        record.intelInfo = info;
        Dataloom::CClientAlarmEventPool pool(record);
        emit m_client->SignalClientAlarmEvent(&pool);
    }

    // Straight into the console, as the listener hands it on.
    void HandOn(unsigned int cameraID, const IntelAlarmInfoStruct& info)
    {
        MixedTargetDetectionAlarmInfo alarm(cameraID, QStringLiteral("Camera"), info);
        Console().OnNewAlarmComing(alarm);
    }

    // Both libraries' work up to the time, then what was posted to the GUI
    // thread, the console's card passes included (each posts the next).
    static void Settle(int milliseconds)
    {
        ASSERT_TRUE(Livecore::RenderClock::Advance(milliseconds));
        ASSERT_TRUE(Rewindcore::LibraryClock::Advance(milliseconds));
        for (int pass = 0; pass < kPostedPasses; ++pass)
            QApplication::sendPostedEvents();
    }

    // The cards of a list, oldest first.
    QList<QWidget*> Cards(const char* list)
    {
        QList<QWidget*> cards;
        const QLayout* layout = Console().findChild<QWidget*>(QLatin1String(list))->layout();
        for (int i = 1; i < layout->count(); ++i)
            cards.append(layout->itemAt(i)->widget());
        return cards;
    }
    int CardCount(const char* list) { return Cards(list).size(); }

    QString Counter(const char* label) { return Console().findChild<QLabel*>(QLatin1String(label))->text(); }
    bool Shown(const char* name) { return !Console().findChild<QWidget*>(QLatin1String(name))->isHidden(); }

    client_controller_site::COperationLog m_log;
    client_controller_site::COperator m_users{m_log.operations};
    client_controller_site::CConfiguredSystem m_system{m_users};
    client_controller_site::CLocalRecords m_localData{&m_log};
    corvane::CAlarmCenterDelegate m_alarmCenter;
    CPublicClientController* m_client = nullptr;
    std::unique_ptr<Dataloom::CEncodeLogicModel> m_cameraTree;
    std::unique_ptr<CMixedTargetDetectionAlarmDlg> m_console;
};

// Alarm records by their targets.
inline IntelAlarmInfoStruct Alarm()
{
    IntelAlarmInfoStruct info;
    info.bValid = true;
    return info;
}

inline FaceInfo Face(bool linked = false)
{
    FaceInfo face;
    face.bLinked = linked;
    return face;
}

inline HumanInfo Person(bool hasFace, bool threeWheel = false)
{
    HumanInfo person;
    person.bHasFace = hasFace;
    person.bThreeWheel = threeWheel;
    return person;
}

}  // namespace mixed_target_console_test
