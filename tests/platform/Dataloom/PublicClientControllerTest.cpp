#include "Dataloom/PublicClientController.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

TEST(PublicClientControllerTest, RequestsLeaveAsSignalsWithTheirArguments)
{
    CPublicClientController controller;
    QSignalSpy offline(&controller, &CPublicClientController::SignalDeviceOfflineAlarm);
    QSignalSpy voiceTalk(&controller, &CPublicClientController::SignalStopVoiceTalk);

    controller.SendDeviceOfflineAlarm(17, 110000);
    controller.StopVoiceTalkByUserID(18, true);

    ASSERT_EQ(offline.count(), 1);
    EXPECT_EQ(offline.at(0), (QList<QVariant>{17, 110000}));
    ASSERT_EQ(voiceTalk.count(), 1);
    EXPECT_EQ(voiceTalk.at(0), (QList<QVariant>{18, true}));
}

}  // namespace
