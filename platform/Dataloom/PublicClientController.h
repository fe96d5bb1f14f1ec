#pragma once

#include <QObject>

// The data controller's public face towards the client. So far it only passes
// on what the device-SDK exception handler asks for, as signals; it is reached
// through CorvaGUIToolkit::CObjectSingleton<CPublicClientController>.
class CPublicClientController : public QObject
{
    Q_OBJECT

public:
    explicit CPublicClientController(QObject* parent = nullptr);

    // Raises the device-offline alarm of the device logged in under the login ID.
    void SendDeviceOfflineAlarm(int loginID, int alarmType);
    // Ends the voice talk with the device logged in under the login ID;
    // abnormal is true when the talk broke rather than the operator ending it.
    void StopVoiceTalkByUserID(int loginID, bool abnormal);

    // Whether the plug-in list names the video-intercom device plug-in.
    void SetHasVideoIntercomPlugin(bool present) { m_bHasVideoIntercomPlugin = present; }
    bool HasVideoIntercomPlugin() const { return m_bHasVideoIntercomPlugin; }

signals:
    void SignalDeviceOfflineAlarm(int loginID, int alarmType);
    void SignalStopVoiceTalk(int loginID, bool abnormal);

private:
    bool m_bHasVideoIntercomPlugin = false;
};
