#include "logical/ACCEventManage/CrossDeviceAlarmListener.h"

#include <memory>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QSignalSpy>

#include "Dataloom/PublicClientController.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace cross_device_alarm_listener_test {

using CORVANE::CCrossDeviceAlarmListener;
using ControllerSingleton = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>;
using ListenerSingleton = CorvaGUIToolkit::CObjectSingleton<CCrossDeviceAlarmListener>;

const char kClientAlarmSignal[] = "SignalClientAlarmEvent(QObject*)";

bool ControllerPublishesClientAlarms()
{
    return CPublicClientController::staticMetaObject.indexOfSignal(kClientAlarmSignal) >= 0;
}

class CrossDeviceAlarmListenerTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ListenerSingleton::ReleaseInstance();
        ControllerSingleton::ReleaseInstance();
    }
};

TEST_F(CrossDeviceAlarmListenerTest, AlarmRecordsTravelQueuedWithTheirDefaults)
{
    CCrossDeviceAlarmListener* listener = ListenerSingleton::Instance();
    EXPECT_NE(int(QMetaType::UnknownType), QMetaType::type("ACC::ACCAlarmInfoStruct"));

    ACC::ACCAlarmInfoStruct received;
    received.iMainType = 99;
    QObject receiver;
    QObject::connect(
        listener, &CCrossDeviceAlarmListener::SignalAlarmTrigger, &receiver,
        [&received](const ACC::ACCAlarmInfoStruct& alarm) { received = alarm; }, Qt::QueuedConnection);
    ACC::ACCAlarmInfoStruct sent;
    sent.strCardNo = "1234";
    emit listener->SignalAlarmTrigger(sent);
    QCoreApplication::processEvents();

    EXPECT_EQ("1234", received.strCardNo);
    EXPECT_EQ(-1, received.iMainType);
    EXPECT_EQ(-1, received.iSubType);
    EXPECT_EQ(-1, received.iEventCode);
    EXPECT_EQ(-1, received.iSubDevNo);
    EXPECT_EQ(1, received.iIdCardNation);
    EXPECT_EQ(0, received.iDoorNo);
}

TEST_F(CrossDeviceAlarmListenerTest, WithoutAControllerNothingIsHeardAndThatIsLogged)
{
    LogCapture log;
    ListenerSingleton::Instance();
    EXPECT_TRUE(log.Contains("WARN ACC No public client controller: client alarm events are not heard.")) << log.Text();
}

TEST_F(CrossDeviceAlarmListenerTest, TheControllersClientAlarmsReachTheListenerUntilItIsDeleted)
{
    CPublicClientController* controller = ControllerSingleton::Instance();
    QObject event;
    LogCapture log;
    auto listener = std::make_unique<CCrossDeviceAlarmListener>();

    if (!ControllerPublishesClientAlarms()) {
        EXPECT_TRUE(log.Contains("ERROR ACC The public client controller has no SignalClientAlarmEvent(QObject*)"))
            << log.Text();
        return;
    }
    EXPECT_FALSE(log.Contains("ERROR ACC")) << log.Text();
    ASSERT_TRUE(QMetaObject::invokeMethod(controller, "SignalClientAlarmEvent", Q_ARG(QObject*, &event)));
    EXPECT_TRUE(log.Contains("Client alarm event not linked")) << "heard on the listener's thread at once";

    listener.reset();
    LogCapture afterwards;
    ASSERT_TRUE(QMetaObject::invokeMethod(controller, "SignalClientAlarmEvent", Q_ARG(QObject*, &event)));
    EXPECT_FALSE(afterwards.Contains("Client alarm event")) << "deleting the listener ends the listening";
}

TEST_F(CrossDeviceAlarmListenerTest, EventsThatStartNoLinkageAreDroppedSilently)
{
    CCrossDeviceAlarmListener* listener = ListenerSingleton::Instance();
    LogCapture log;
    ACC::ACCAlarmInfoStruct alarm;
    alarm.strAlarmId = "17";
    alarm.iEventType = 2;
    emit listener->SignalAlarmTrigger(alarm);
    EXPECT_FALSE(log.Contains("Access-control alarm 17"));

    alarm.iEventType = 0;
    emit listener->SignalAlarmTrigger(alarm);
    EXPECT_TRUE(log.Contains("DEBUG ACC Access-control alarm 17 of device  not linked: no cross-device rules yet."))
        << log.Text();
}

}  // namespace cross_device_alarm_listener_test
}  // namespace corvane::test
