#include "logical/Alarm/AIDAlarmFactory.h"
#include "logical/Alarm/AUXAlarmResultFactory.h"
#include "logical/Alarm/AlarmCVRDeviceV40Factory.h"
#include "logical/Alarm/AlarmCVRFactory.h"
#include "logical/Alarm/AlarmCenterDetails.h"
#include "logical/Alarm/AlarmFactory.h"
#include "logical/Alarm/AlarmStorageDetectionFactory.h"
#include "logical/Alarm/AudioExceptionAlarmFactory.h"
#include "logical/Alarm/BlackWhiteListWithPicAlarmFactory.h"
#include "logical/Alarm/CIDAlarmFactory.h"
#include "logical/Alarm/ClusterDeviceAlarmFactory.h"
#include "logical/Alarm/DataUploadAlarmFactory.h"
#include "logical/Alarm/DefocusAlarmFactory.h"
#include "logical/Alarm/ExternalDeviceAlarmFactory.h"
#include "logical/Alarm/FaceContrastAlarmFactory.h"
#include "logical/Alarm/FaceDetectAlarmFactory.h"
#include "logical/Alarm/FaceDetectWithPicAlarmFactory.h"
#include "logical/Alarm/FaceSnapAlarmResultFactory.h"
#include "logical/Alarm/FaceSnapMatchAlarmFactory.h"
#include "logical/Alarm/FaceThermometryAlarmFactory.h"
#include "logical/Alarm/FerrantAlarmFactory.h"
#include "logical/Alarm/FireDetectWithPicAlarmFactory.h"
#include "logical/Alarm/GPSAlarmFactory.h"
#include "logical/Alarm/HostExceptionAlarmFactory.h"
#include "logical/Alarm/HotSpareExceptedAlarmFactory.h"
#include "logical/Alarm/LampAlarmFactory.h"
#include "logical/Alarm/MatrixAlarmResultFactory.h"
#include "logical/Alarm/MimeJsonAlarmFactory.h"
#include "logical/Alarm/RuleAlarmFactory.h"
#include "logical/Alarm/SceneChangeAlarmFactory.h"
#include "logical/Alarm/SensorAlarmFactory.h"
#include "logical/Alarm/SensorValueUploadAlarmFactory.h"
#include "logical/Alarm/ShipsDetectionAlarmFactory.h"
#include "logical/Alarm/SwitchAlarmFactory.h"
#include "logical/Alarm/TPSAlarmFactory.h"
#include "logical/Alarm/TemperatureAlarmFactory.h"
#include "logical/Alarm/TemperatureDiffAlarmFactory.h"
#include "logical/Alarm/VCAAlarmFactory.h"
#include "logical/Alarm/VQDAlarmFactory.h"
#include "logical/Alarm/VQDExAlarmFactory.h"
#include "logical/Alarm/VanDalproofAlarmFactory.h"
#include "logical/Alarm/VehicleDetectionAlarmFactory.h"
#include "logical/Alarm/VideoIntercomAlarmFactory.h"
#include "logical/Alarm/VideoIntercomUploadAlarmFactory.h"

namespace corvane {

namespace {

template <class Factory>
details::FactoryMaker Make(std::vector<int> commands)
{
    return {std::move(commands), [] { return std::unique_ptr<CBaseAlarmFactory>(new Factory()); }};
}

}  // namespace

const std::vector<details::FactoryMaker>& details::AlarmFactoryMakers()
{
    static const std::vector<FactoryMaker> makers = {
        Make<CAlarmFactory>({0x1100}),
        Make<CAlarmV30Factory>({0x4000}),
        Make<CAlarmV40Factory>({0x4007}),
        Make<CVCAAlarmFactory>({0x1102}),
        Make<CSceneChangeAlarmFactory>({0x1130}),
        Make<CAudioExceptionAlarmFactory>({0x1150}),
        Make<CDefocusAlarmFactory>({0x1151}),
        Make<CFaceContrastAlarmFactory>({0x2902}),
        Make<CVanDalproofAlarmFactory>({0x4013}),
        Make<CMimeJsonAlarmFactory>({0x4993}),
        Make<CFaceDetectAlarmFactory>({0x1106}),
        Make<CRuleAlarmFactory>({0x1107}),
        Make<CFaceSnapAlarmResultFactory>({0x1112}),
        Make<CTPSAlarmFactory>({0x1113}),
        Make<CAIDAlarmFactory>({0x1115}),
        Make<CVQDExAlarmFactory>({0x1116}),
        Make<CVehicleDetectionAlarmResultFactory>({0x3050}),
        Make<CBlackWhiteListWithPicAlarmFactory>({0x3059}),
        Make<CFaceDetectWithPicAlarmFactory>({0x4010}),
        Make<CShipsDetectionAlarmFactory>({0x4521}),
        Make<CFireDetectWithPicAlarmFactory>({0x4991}),
        Make<CFaceThermometryAlarmFactory>({0x4994}),
        Make<CTemperatureDiffAlarmFactory>({0x5211}),
        Make<CTemperatureAlarmFactory>({0x5212}),
        Make<CVQDAlarmFactory>({0x6000}),
        Make<CLampAlarmFactory>({0x6002}),
        // Made with the others; no command code leads to it.
        Make<CFaceSnapMatchAlarmFactory>({}),
        Make<CAlarmCVRFactory>({0x4005}),
        Make<CAlarmCVRDeviceV40Factory>({0x4009}),
        Make<CHotSpareExceptedAlarmFactory>({0x4006}),
        Make<CAlarmStorageDetectionFactory>({0x4015}),
        Make<CHostExceptionAlarmFactory>({0x1123}),
        Make<CCIDAlarmFactory>({0x1127}),
        Make<CSensorValueUploadAlarmFactory>({0x1120}),
        Make<CSensorAlarmFactory>({0x1121}),
        Make<CSwitchAlarmFactory>({0x1122}),
        Make<CExternalDeviceAlarmFactory>({0x1128}),
        Make<CDataUploadAlarmFactory>({0x1129}),
        Make<CMatrixAlarmResultFactory>({0x1104}),
        Make<CVideoIntercomUploadAlarmFactory>({0x1132}),
        Make<CVideoIntercomAlarmFactory>({0x1133}),
        Make<CGPSAlarmFactory>({0x1202}),
        Make<CAUXAlarmResultFactory>({0x2820}),
        Make<CClusterDevAlarmFactory>({0x6020}),
        Make<CFerrantAlarmFactory>({100}),
    };
    return makers;
}

}  // namespace corvane
