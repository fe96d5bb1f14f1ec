#include "Dataloom/PublicClientController.h"

#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>

#include "Dataloom/InformationMgr.h"
#include "logical/PublicInterface/IAlarmCenter.h"
#include "support/LogCapture.h"

namespace public_client_controller_test {

using corvane::test::LogCapture;

// Notes the listeners registered with it.
class CRecordingAlarmCenter : public corvane::IAlarmCenter
{
public:
    bool RegisterListener(corvane::IAlarmListener* listener) override
    {
        registered.push_back(listener);
        return listener != nullptr;
    }
    bool UnregisterListener(corvane::IAlarmListener* listener) override
    {
        unregistered.push_back(listener);
        return true;
    }

    std::vector<corvane::IAlarmListener*> registered;
    std::vector<corvane::IAlarmListener*> unregistered;
};

TEST(PublicClientControllerTest, RequestsLeaveAsSignalsWithTheirArguments)
{
    CPublicClientController controller;
    QSignalSpy offline(&controller, &CPublicClientController::SignalSendDevicOfflineAlarm);
    QSignalSpy voiceTalk(&controller, &CPublicClientController::SignalStopVoiceTalk);
    QSignalSpy exitFullScreen(&controller, &CPublicClientController::SignalMWExitFullScreen);

    controller.SendDeviceOfflineAlarm(17, 110000);
    controller.StopVoiceTalkByUserID(18, true);
    controller.MWExitFullScreen();

    ASSERT_EQ(offline.count(), 1);
    EXPECT_EQ(offline.at(0), (QList<QVariant>{17, 110000}));
    ASSERT_EQ(voiceTalk.count(), 1);
    EXPECT_EQ(voiceTalk.at(0), (QList<QVariant>{18, true}));
    EXPECT_EQ(exitFullScreen.count(), 1);
}

TEST(PublicClientControllerTest, WithoutAControllerEveryRightIsRefusedAndNoEntryWritten)
{
    CPublicClientController controller;
    LogCapture log;

    EXPECT_FALSE(controller.IsControllerInitialised());
    EXPECT_FALSE(controller.CheckOtherOperRight(UserPermission::LocalParamConfig));
    EXPECT_FALSE(controller.CheckCameraOperRight(UserPermission::LiveView, 1, "Lobby"));
    EXPECT_FALSE(controller.CheckServerOperRight(UserPermission::DeviceParamConfig, "MarbDevicePlugin", "GUID-1",
                                                 corvane::Device::EncodeDevice, "NVR"));
    EXPECT_FALSE(controller.CheckServerOperRight(UserPermission::DeviceParamConfig, "SkyletPlugin", 7u,
                                                 corvane::Device::CloudDevice, "Cloud NVR"));
    EXPECT_FALSE(controller.CheckAcsOperRight(UserPermission::AccessControllerConfig, 1));
    EXPECT_FALSE(controller.CheckAlarmHostOperRight(UserPermission::AlarmHostControllerConfig, 1));
    EXPECT_FALSE(controller.WriteSystemLog(0));
    EXPECT_FALSE(controller.WriteOtherLog(1800));
    EXPECT_FALSE(controller.WriteUserManageLog(1900, "operator"));

    EXPECT_TRUE(log.Contains("WARN Dataloom No controller to ask for the logged-in user."));
    EXPECT_TRUE(log.Contains("ERROR Dataloom No system-log entry 0 written: no log store."));
    EXPECT_TRUE(log.Contains("ERROR Dataloom No operation-log entry 1800 written: no log store."));
    EXPECT_TRUE(log.Contains("ERROR Dataloom No operation-log entry 1900 written: no log store."));
}

TEST(PublicClientControllerTest, ARefusalWithTheNoticeWayTellsTheOperator)
{
    CPublicClientController controller;
    Dataloom::CInformationMgr notices;
    notices.CloseAllNotices();

    EXPECT_FALSE(
        controller.CheckCameraOperRight(UserPermission::PTZControl, 4, "Gate", nullptr, Dataloom::NoPrivilegeNotice));
    EXPECT_FALSE(controller.CheckOtherOperRight(UserPermission::SendEmail, nullptr, Dataloom::NoPrivilegeSilent));

    const QList<QWidget*> shown = [] {
        QList<QWidget*> widgets;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == "InformationNotice" && widget->isVisible())
                widgets.append(widget);
        }
        return widgets;
    }();
    ASSERT_EQ(shown.size(), 1) << "the silent way shows nothing";
    EXPECT_TRUE(shown[0]->property("warning").toBool());
    EXPECT_EQ(shown[0]->findChild<QLabel*>("m_pLblText")->text(), "You have no permission for this operation on Gate.");
    notices.CloseAllNotices();
}

TEST(PublicClientControllerTest, AnUnknownRightNumberIsRefusedAndLogged)
{
    CPublicClientController controller;
    LogCapture log;

    EXPECT_FALSE(controller.CheckOtherOperRight(UserPermission::Type(100)));
    EXPECT_FALSE(controller.WriteSystemLog(4));
    EXPECT_FALSE(controller.WriteSystemLog(-1));

    EXPECT_TRUE(log.Contains("ERROR Dataloom Right 100 is no right; refused."));
    EXPECT_TRUE(log.Contains("ERROR Dataloom No system-log entry of unknown kind 4 written."));
}

TEST(PublicClientControllerTest, TheAlarmListenerIsRegisteredFromStartToStopOnce)
{
    CRecordingAlarmCenter center;
    CPublicClientController controller;
    LogCapture log;

    EXPECT_FALSE(controller.StartListenAlarm()) << "no listener set up yet";
    controller.InitController(nullptr, nullptr, &center, nullptr);
    EXPECT_FALSE(controller.StartListenAlarm());
    EXPECT_TRUE(log.Contains("ERROR Dataloom Alarms not listened to: the alarm listener was not set up."));

    controller.InitAlarmListener(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(controller.StartListenAlarm());
    EXPECT_TRUE(controller.StartListenAlarm());
    ASSERT_EQ(center.registered.size(), 1u) << "a second start registers nothing more";
    EXPECT_TRUE(controller.IsListeningAlarm());

    controller.UninitAlarmListener();
    EXPECT_EQ(center.unregistered, center.registered);
    EXPECT_FALSE(controller.IsListeningAlarm());
    controller.UninitAlarmListener();
    EXPECT_EQ(center.unregistered.size(), 1u) << "stopping twice is harmless";

    controller.InitAlarmListener(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(controller.StartListenAlarm());
    controller.UninitController();
    EXPECT_EQ(center.unregistered.size(), 2u) << "the controller's stop ends the listening first";
    EXPECT_FALSE(controller.IsControllerInitialised());
}

TEST(PublicClientControllerTest, ADestroyedControllerLeavesNoListenerBehind)
{
    CRecordingAlarmCenter center;
    {
        CPublicClientController controller;
        controller.InitController(nullptr, nullptr, &center, nullptr);
        controller.InitAlarmListener(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(controller.StartListenAlarm());
    }
    EXPECT_EQ(center.unregistered, center.registered);
}

TEST(PublicClientControllerTest, RemoteConfigurationAndTheAccessControlWindowFollowTheirCalls)
{
    CPublicClientController controller;
    EXPECT_FALSE(controller.IsRemoteConfigInitialised());

    controller.InitRemoteConfig(1);
    EXPECT_TRUE(controller.IsRemoteConfigInitialised());
    EXPECT_EQ(controller.GetRemoteConfigLanguage(), 1);
    controller.UninitRemoteConfig();
    EXPECT_FALSE(controller.IsRemoteConfigInitialised());

    controller.MovePortalisSystemWindow(QRect(1, 30, 1278, 726));
    EXPECT_EQ(controller.GetPortalisSystemWindowRect(), QRect(1, 30, 1278, 726));
}

}  // namespace public_client_controller_test
