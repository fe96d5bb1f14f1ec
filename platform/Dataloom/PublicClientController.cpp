#include "Dataloom/PublicClientController.h"

CPublicClientController::CPublicClientController(QObject* parent) : QObject(parent) {}

void CPublicClientController::SendDeviceOfflineAlarm(int loginID, int alarmType)
{
    emit SignalDeviceOfflineAlarm(loginID, alarmType);
}

void CPublicClientController::StopVoiceTalkByUserID(int loginID, bool abnormal)
{
    emit SignalStopVoiceTalk(loginID, abnormal);
}
