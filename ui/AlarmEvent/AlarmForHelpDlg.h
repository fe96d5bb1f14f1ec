#pragma once

// The help-call parts' one way to a help-call station (device type 149):
// its volumes, outputs, call control and times, each one synchronous device
// command with the station's login ID, and whether it is in the client's
// voice broadcast. No state of its own: any thread.
#include <QObject>
#include <string>

#include "libFoundry/Singleton.h"

namespace corvane {
class IAbstractDevice;
}  // namespace corvane

namespace Corvane {

// The Contact-ID codes by which a station begins and ends a help call.
extern const std::string kHelpCallCID1129;
extern const std::string kHelpCallCID1976;
extern const std::string kHelpCallEndCID3129;
extern const std::string kHelpCallEndCID3976;

class AlarmForHelpMgr : public QObject, public Foundry::CSingleton<AlarmForHelpMgr>
{
    Q_OBJECT

public:
    enum EnumAssistantControl
    {
        AssistantElectricLock = 1,
        AssistantSiren = 4,
        AssistantAlarmLamp = 5,
    };
    enum EnumOtherStatus
    {
        StatusAlarmLamp = 0,
        StatusElectricLock = 1,
        StatusSiren = 2,
    };
    enum EnumAlarmControl
    {
        ControlCallWait = 0,
        ControlRefuse = 1,
    };
    enum EnumEmergenceType
    {
        Emergence1129 = 0,
        Emergence1976 = 1,
    };

    explicit AlarmForHelpMgr(QObject* parent = nullptr);
    ~AlarmForHelpMgr() override;

    bool GetVolumnIn(int loginID, unsigned short& volume) const;
    bool GetVolumnOut(int loginID, unsigned short& volume) const;
    // Every byte of the station's record but the volume goes back as it came.
    bool SetVolumnIn(int loginID, unsigned short volume);
    bool SetVolumnOut(int loginID, unsigned short volume);
    bool AssistantControl(int loginID, EnumAssistantControl control, bool open);
    // False, the answer untouched, for an output byte other than 0 or 1.
    bool GetOtherStatus(int loginID, EnumOtherStatus status, bool& open) const;
    bool GetMaxRingTime(int loginID, unsigned int& ringTime);
    bool GetCallWaitTime(int loginID, unsigned short& waitTime);
    bool AlarmControl(int loginID, EnumAlarmControl control, EnumEmergenceType type);

    bool DeviceIsBroadcast(corvane::IAbstractDevice* device, int channel);
    bool StopDeviceBroadcast(corvane::IAbstractDevice* device, int channel);
    // The camera is the station's own (its one channel).
    bool CompareCameraID(std::string deviceGUID, unsigned int cameraID) const;
};

}  // namespace Corvane
