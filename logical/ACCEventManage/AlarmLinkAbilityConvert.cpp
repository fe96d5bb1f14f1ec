#include "logical/ACCEventManage/AlarmLinkAbilityConvert.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/ACSAlarmDataConvert.h"

namespace ACC {

namespace {

struct AbilityKeyword
{
    std::string_view keyword;
    int iMainType;
    int iSubType;
};

// By main type and sub-type code. "CallCenter" and
// "FirstCardOpenWithoutAuthorize" both name door sub-type 51.
constexpr AbilityKeyword kAbilityKeywords[] = {
    {"hostAntiDismantle", 0, 0},
    {"OfflineEcentNearlyFull", 0, 1},
    {"NetBroken", 0, 2},
    {"NetRume", 0, 3},
    {"LowBattery", 0, 4},
    {"BatteryReume", 0, 5},
    {"ACOff", 0, 6},
    {"ACResume", 0, 7},
    {"SDCardFull", 0, 8},
    {"LinkageCapturePic", 0, 9},
    {"ImageQualityLow", 0, 52},
    {"FingerPrintQualityLow", 0, 53},
    {"BatteryElectricLow", 0, 58},
    {"BatteryElectricResume", 0, 59},
    {"FireButtonTrigger", 0, 62},
    {"FireButtonResume", 0, 63},
    {"MaintenanceButtonTrigger", 0, 64},
    {"MaintenanceButtonResume", 0, 65},
    {"EmergencyButtonTrigger", 0, 66},
    {"EmergencyButtonResume", 0, 67},
    {"DistractControllerOnLine", 0, 70},
    {"DistractControllerOffLine", 0, 71},
    {"SubmarinebackCommBreak", 0, 72},
    {"SubmarinebackCommResume", 0, 73},
    {"RemoteActualGuard", 0, 74},
    {"RemoteActualUnguard", 0, 75},
    {"MacDetect", 0, 79},
    {"ChannelControllerDesmantleAlarm", 0, 91},
    {"ChannelControllerDesmantleResume", 0, 92},
    {"ChannelControllerFireImportAlarm", 0, 93},
    {"ChannelControllerFireImportResume", 0, 94},
    {"MotorSensorException", 0, 95},
    {"CanBusException", 0, 96},
    {"CanBusResume", 0, 97},
    {"GateTemperatureOverrun", 0, 98},
    {"IREmitterException", 0, 99},
    {"IREmitterResume", 0, 100},
    {"LampBoardCommException", 0, 101},
    {"LampBoardCommResume", 0, 102},
    {"IRAdaptorBoardCommException", 0, 103},
    {"IRAdaptorBoardCommResume", 0, 104},
    {"AlarminShortCircuit", 1, 0},
    {"AlarminBrokenCircuit", 1, 1},
    {"AlarminException", 1, 2},
    {"AlarmResume", 1, 3},
    {"CaseSensorAlarm", 1, 4},
    {"CaseSensorResume", 1, 5},
    {"LeaderCardOpenBegin", 2, 0},
    {"LeaderCardOpenStop", 2, 1},
    {"AlwaysOpenBegin", 2, 2},
    {"AlwaysOpenStop", 2, 3},
    {"AlwaysCloseBegin", 2, 4},
    {"AlwaysCloseStop", 2, 5},
    {"LockOpen", 2, 6},
    {"LockClose", 2, 7},
    {"DoorButtonPress", 2, 8},
    {"DoorButtonRelease", 2, 9},
    {"DoorOpenNormal", 2, 10},
    {"DoorCloseNormal", 2, 11},
    {"DoorOpenAbnormal", 2, 12},
    {"DoorOpenTimeout", 2, 13},
    {"RemoteOpenDoor", 2, 14},
    {"RemoteCloseDoor", 2, 15},
    {"RemoteAlwaysOpen", 2, 16},
    {"RemoteAlwaysClose", 2, 17},
    {"NotBelongMultiCard", 2, 18},
    {"InvalidMultiVerifyPeriod", 2, 19},
    {"MultiVerifySuperRightFail", 2, 20},
    {"MultiVerifyRemoteRightFail", 2, 21},
    {"MultiVerifySuccess", 2, 22},
    {"MultiVerifyNeedRemoteOpen", 2, 23},
    {"MultiVerifySuperRightSuccess", 2, 24},
    {"MultiVerifyRepeatFail", 2, 25},
    {"MultiVerifyTimeout", 2, 26},
    {"RemoteCapturePic", 2, 27},
    {"DoorBellRing", 2, 28},
    {"RemoteVisitorCallLadder", 2, 41},
    {"RemoteHouseholdCallLadder", 2, 42},
    {"CallLadderRelayBreak", 2, 43},
    {"CallLadderRelayClose", 2, 44},
    {"AutoKeyRelayBreak", 2, 45},
    {"AutoKeyRelayClose", 2, 46},
    {"KeyControlRelayBreak", 2, 47},
    {"KeyControlRelayClose", 2, 48},
    {"FirstCardAuthorizeBegin", 2, 49},
    {"FirstCardAuthorizeEnd", 2, 50},
    {"CallCenter", 2, 51},
    {"FirstCardOpenWithoutAuthorize", 2, 51},
    {"LegalMessage", 2, 52},
    {"IllegalMessage", 2, 53},
    {"SecurityMoudleDesmantleAlarm", 2, 54},
    {"DoorLockInputShortCircuit", 2, 58},
    {"DoorLockInputBrokenCircuit", 2, 59},
    {"DoorLockInputException", 2, 60},
    {"DoorContactInputShortCircuit", 2, 61},
    {"DoorContactInputBrokenCircuit", 2, 62},
    {"DoorContactInputException", 2, 63},
    {"OpenButtonInputShortCircuit", 2, 64},
    {"OpenButtonInputBrokenCircuit", 2, 65},
    {"OpenButtonInputException", 2, 66},
    {"DoorLockOpenException", 2, 67},
    {"DoorLockOpenTimeout", 2, 68},
    {"RemoteControlCloseDoor", 2, 72},
    {"RemoteControlOpenDoor", 2, 73},
    {"RemoteControlAlwaysOpenDoor", 2, 74},
    {"Trailing", 2, 75},
    {"ReverseAccess", 2, 76},
    {"ForceAccess", 2, 77},
    {"ClimbingOverGate", 2, 78},
    {"PassingTimeout", 2, 79},
    {"IntrusionAlarm", 2, 80},
    {"FreeGatePassNotAuth", 2, 81},
    {"DropArmBlock", 2, 82},
    {"DropArmBlockResume", 2, 83},
    {"StressAlarm", 3, 0},
    {"ReaderDesmantleAlarm", 3, 1},
    {"LegalCardPass", 3, 2},
    {"CardAndPasswdPass", 3, 3},
    {"CardAndPasswdFail", 3, 4},
    {"CardAndPasswdTimeout", 3, 5},
    {"CardNoRight", 3, 7},
    {"CardInvalidPeriod", 3, 8},
    {"CardOutofDate", 3, 9},
    {"InvalidCard", 3, 10},
    {"AntiSneakFail", 3, 11},
    {"InterlockDoorNotClose", 3, 12},
    {"FingerprintComparePass", 3, 13},
    {"FingerprintCompareFail", 3, 14},
    {"CardFingerprintVerifyPass", 3, 15},
    {"CardFingerprintVerifyFail", 3, 16},
    {"CardFingerprintVerifyTimeout", 3, 17},
    {"CardFingerprintPasswdVerifyPass", 3, 18},
    {"CardFingerprintPasswdVerifyFail", 3, 19},
    {"CardFingerprintPasswdVerifyTimeout", 3, 20},
    {"FingerprintPasswdVerifyPass", 3, 21},
    {"FingerprintPasswdVerifyFail", 3, 22},
    {"FingerprintPasswdVerifyTimeout", 3, 23},
    {"FingerprintInexistence", 3, 24},
    {"CardMaxAuthenticateFail", 3, 74},
    {"FaceAndFpVerifyPass", 3, 78},
    {"FaceAndFpVerifyFail", 3, 79},
    {"FaceAndFpVerifyTimeout", 3, 80},
    {"FaceAndPwVerifyPass", 3, 81},
    {"FaceAndPwVerifyFail", 3, 82},
    {"FaceAndPwVerifyTimeout", 3, 83},
    {"FaceAndCardVerifyPass", 3, 84},
    {"FaceAndCardVerifyFail", 3, 85},
    {"FaceAndCardVerifyTimeout", 3, 86},
    {"FaceAndPwAndFpVerifyPass", 3, 87},
    {"FaceAndPwAndFpVerifyFail", 3, 88},
    {"FaceAndPwAndFpVerifyTimeout", 3, 89},
    {"FaceAndCardAndFpVerifyPass", 3, 90},
    {"FaceAndCardAndFpVerifyFail", 3, 91},
    {"FaceAndCardAndFpVerifyTimeout", 3, 92},
    {"EmployeeAndFpVerifyPass", 3, 93},
    {"EmployeeAndFpVerifyFail", 3, 94},
    {"EmployeeAndFpVerifyTimeout", 3, 95},
    {"EmployeeAndFpAndPwVerifyPass", 3, 96},
    {"EmployeeAndFpAndPwVerifyFail", 3, 97},
    {"EmployeeAndFpAndPwVerifyTimeout", 3, 98},
    {"FaceVerifyPass", 3, 99},
    {"FaceVerifyFail", 3, 100},
    {"EmployeeAndFaceVerifyPass", 3, 101},
    {"EmployeeAndFaceVerifyFail", 3, 102},
    {"EmployeeAndFaceVerifyTimeout", 3, 103},
    {"FaceRecognizeFail", 3, 104},
    {"EmployeeAndPwVerifyPass", 3, 105},
    {"EmployeeAndPwVerifyFail", 3, 106},
    {"EmployeeAndPwVerifyTimeout", 3, 107},
    {"DoorOpenOrDormantFail", 3, 108},
    {"AuthPlanDormantFail", 3, 109},
    {"CardEncryptVerifyFail", 3, 110},
    {"SubmarinebackReplyFail", 3, 111},
    {"HumanDetectFail", 3, 113},
    {"PeopleAndIdCardComparePass", 3, 117},
    {"PeopleAndIdCardCompareFail", 3, 118},

};

const AbilityKeyword* FindKeyword(const std::string& keyword)
{
    const auto found = std::find_if(std::begin(kAbilityKeywords), std::end(kAbilityKeywords),
                                    [&keyword](const AbilityKeyword& entry) { return entry.keyword == keyword; });
    return found != std::end(kAbilityKeywords) ? found : nullptr;
}

}  // namespace

void CAlarmLinkAbilityConvert::GetAbilityMaps(std::map<int, QString>& deviceEvents,
                                              std::map<int, QString>& alarmInEvents, std::map<int, QString>& doorEvents,
                                              std::map<int, QString>& cardReaderEvents,
                                              const std::vector<std::string>& keywords)
{
    std::map<int, QString>* const maps[] = {&deviceEvents, &alarmInEvents, &doorEvents, &cardReaderEvents};
    for (std::map<int, QString>* map : maps)
        map->clear();
    const CACSAlarmDataConvert* dictionary = Foundry::CSingleton<CACSAlarmDataConvert>::Instance();
    for (const std::string& keyword : keywords) {
        if (const AbilityKeyword* entry = FindKeyword(keyword))
            (*maps[entry->iMainType])[entry->iSubType] = dictionary->GetAlarmName(entry->iMainType, entry->iSubType);
    }
}

}  // namespace ACC
