#pragma once

// One sample of every channel, intelligent and device-level alarm class, built
// the way a factory builds it, for the tests that must cover every class.

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "logical/Alarm/AlarmInputAlarm.h"
#include "logical/Alarm/BehaviourIntelAlarms.h"
#include "logical/Alarm/ChannelIntelUrlAlarm.h"
#include "logical/Alarm/DeviceInfoAlarm.h"
#include "logical/Alarm/EquipmentIntelAlarms.h"
#include "logical/Alarm/ExtraInfoAlarm.h"
#include "logical/Alarm/FaceIntelAlarms.h"
#include "logical/Alarm/IntelAlarm.h"
#include "logical/Alarm/NumberedObjectAlarms.h"
#include "logical/Alarm/ScreenControllerAlarm.h"
#include "logical/Alarm/SubSystemAlarm.h"
#include "logical/Alarm/ThermalIntelAlarms.h"
#include "logical/Alarm/TrafficIntelAlarms.h"

namespace corvane::test::alarm_samples {

inline const std::string kDeviceGUID = "dev-guid-1";
inline const std::string kDeviceName = "Gate Recorder";
constexpr Device::DeviceCategory kCategory = Device::EncodeDevice;
inline const std::string kPluginID = "plugin.marb";
constexpr std::time_t kOccurred = 1700000000;
// Differs from the occurred time, so that a mix-up shows.
constexpr std::time_t kPulseTime = 1700000042;
inline const std::string kChannelGUID = "chan-guid-3";
inline const std::string kChannelName = "Gate Cam";
constexpr std::uint32_t kPicID = 21;
constexpr std::uint32_t kPicID2 = 22;
constexpr std::uint32_t kNone = IAlarm::kNoneID;
const auto kType = static_cast<Alarm::AlarmType>(3);

// The alarms as the center holds them: through the CBaseAlarm part, which
// is the first IAlarm part also of the classes with an extension.
using AlarmPtr = std::unique_ptr<CBaseAlarm>;

struct Sample
{
    const char* name;
    AlarmPtr (*make)();
    // The class's own pool, to tell the pools apart.
    const void* pool;
};

template <class AlarmClass>
Sample SampleOf(const char* name, AlarmPtr (*make)())
{
    return {name, make, &AlarmClass::memory_pool_};
}

// A fixed-type intelligent alarm with the sample head, pulse time and details
// text, and the arguments that follow them.
template <class AlarmClass, class... Rest>
AlarmPtr NewFixedType(const Rest&... rest)
{
    return AlarmPtr(new AlarmClass(kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, kChannelGUID,
                                   kChannelName, kPulseTime, "details text", rest...));
}

// A device-level alarm with the sample head and the arguments that follow it.
template <class AlarmClass, class... Rest>
AlarmPtr NewDeviceLevel(const Rest&... rest)
{
    return AlarmPtr(new AlarmClass(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, rest...));
}

using IDs = std::vector<std::uint32_t>;
using Buffers = std::vector<AlarmPictureBufferInfo>;

inline IntelAlarmInfoStruct SampleInfo()
{
    IntelAlarmInfoStruct info;
    info.strScenePicUrl = "http://10.0.0.9/scene.jpg";
    info.strLibraryPicUrl = "http://10.0.0.9/library.jpg";
    info.strName = "Visitor";
    return info;
}

// The classes whose object is a video channel.
inline std::vector<Sample> ChannelSamples()
{
    return {
        SampleOf<CChannelAlarm>("CChannelAlarm",
                                [] {
                                    return AlarmPtr(new CChannelAlarm(kType, kDeviceGUID, kDeviceName, kCategory,
                                                                      kPluginID, kOccurred, kChannelGUID, kChannelName,
                                                                      kPicID, kPicID2));
                                }),
        SampleOf<CIntelAlarm>("CIntelAlarm",
                              [] {
                                  return AlarmPtr(new CIntelAlarm(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID,
                                                                  kOccurred, kChannelGUID, kChannelName, kPicID));
                              }),
        SampleOf<CFaceSnapSmartAlarm>("CFaceSnapSmartAlarm",
                                      [] {
                                          return AlarmPtr(new CFaceSnapSmartAlarm(kDeviceGUID, kDeviceName, kCategory,
                                                                                  kPluginID, kOccurred, kChannelGUID,
                                                                                  kChannelName, "face", kPicID));
                                      }),
        SampleOf<CChannelIntelAlarm>("CChannelIntelAlarm",
                                     [] {
                                         return AlarmPtr(new CChannelIntelAlarm(
                                             kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred,
                                             kChannelGUID, kChannelName, kPulseTime, kPicID, kPicID2));
                                     }),
        SampleOf<CChannelIntelUrlAlarm>("CChannelIntelUrlAlarm",
                                        [] {
                                            return AlarmPtr(new CChannelIntelUrlAlarm(
                                                kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred,
                                                kChannelGUID, kChannelName, kPulseTime, "http://10.0.0.9/1.jpg",
                                                SampleInfo()));
                                        }),
        SampleOf<CFaceContrastAlarm>("CFaceContrastAlarm",
                                     [] {
                                         return AlarmPtr(new CFaceContrastAlarm(
                                             kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred,
                                             kChannelGUID, kChannelName, kPulseTime, "contrast", kPicID, IDs{31, 32},
                                             Buffers(), SampleInfo()));
                                     }),
        SampleOf<CStandUpAlarm>("CStandUpAlarm", [] { return NewFixedType<CStandUpAlarm>(kPicID); }),
        SampleOf<CPeopleCountAlarm>("CPeopleCountAlarm", [] { return NewFixedType<CPeopleCountAlarm>(kPicID); }),
        SampleOf<CFaceSnapIntelAlarm>("CFaceSnapIntelAlarm", [] { return NewFixedType<CFaceSnapIntelAlarm>(kPicID); }),
        SampleOf<CFaceThermometryIntelAlarm>(
            "CFaceThermometryIntelAlarm",
            [] { return NewFixedType<CFaceThermometryIntelAlarm>(kPicID, kPicID2, 36.5f, 37.3f); }),
        SampleOf<CTemperatureAlarm>(
            "CTemperatureAlarm",
            [] { return NewFixedType<CTemperatureAlarm>(kPicID, kPicID2, 4u, 9u, std::string("81.5")); }),
        SampleOf<CTemperatureDiffAlarm>("CTemperatureDiffAlarm",
                                        [] { return NewFixedType<CTemperatureDiffAlarm>(kPicID, kPicID2); }),
        SampleOf<CShipsDetectionAlarm>("CShipsDetectionAlarm",
                                       [] { return NewFixedType<CShipsDetectionAlarm>(kPicID, kPicID2); }),
        SampleOf<CPersonDensityAlarm>("CPersonDensityAlarm", [] { return NewFixedType<CPersonDensityAlarm>(kPicID); }),
        SampleOf<CHumanSnapAlarm>("CHumanSnapAlarm",
                                  [] { return NewFixedType<CHumanSnapAlarm>(kPicID, IDs{31}, Buffers()); }),
        SampleOf<CPanoramicLinkageIntelAlarm>(
            "CPanoramicLinkageIntelAlarm", [] { return NewFixedType<CPanoramicLinkageIntelAlarm>(kPicID, IDs{31}); }),
        SampleOf<CVideoIntercomUploadAlarm>("CVideoIntercomUploadAlarm",
                                            [] { return NewFixedType<CVideoIntercomUploadAlarm>(kPicID); }),
        SampleOf<CVQDExIntelAlarm>("CVQDExIntelAlarm", [] { return NewFixedType<CVQDExIntelAlarm>(kPicID); }),
        SampleOf<CHighFrequencyAlarm>(
            "CHighFrequencyAlarm", [] { return NewFixedType<CHighFrequencyAlarm>(kPicID, Buffers(), SampleInfo()); }),
        SampleOf<CLampIntelAlarm>("CLampIntelAlarm", [] { return NewFixedType<CLampIntelAlarm>(kPicID); }),
        SampleOf<CStorageAlarm>("CStorageAlarm", [] { return NewFixedType<CStorageAlarm>(kPicID); }),
        SampleOf<CVehicleDetectionIntelAlarm>("CVehicleDetectionIntelAlarm",
                                              [] { return NewFixedType<CVehicleDetectionIntelAlarm>(kPicID); }),
        SampleOf<CBlackListIntelAlarm>("CBlackListIntelAlarm",
                                       [] { return NewFixedType<CBlackListIntelAlarm>(kPicID); }),
        SampleOf<CWhiteListIntelAlarm>("CWhiteListIntelAlarm",
                                       [] { return NewFixedType<CWhiteListIntelAlarm>(kPicID); }),
        SampleOf<CFireDetectionIntelAlarm>("CFireDetectionIntelAlarm",
                                           [] {
                                               return NewFixedType<CFireDetectionIntelAlarm>(
                                                   kPicID, std::vector<std::string>{"sub-1", "sub-2"}, kPicID2, 2u);
                                           }),
        SampleOf<CSmokeDetectionIntelAlarm>("CSmokeDetectionIntelAlarm",
                                            [] { return NewFixedType<CSmokeDetectionIntelAlarm>(kPicID, kPicID2); }),
        SampleOf<CSmokeFireDetectionIntelAlarm>(
            "CSmokeFireDetectionIntelAlarm",
            [] { return NewFixedType<CSmokeFireDetectionIntelAlarm>(kPicID, kPicID2); }),
        SampleOf<CMixedTrafficDetectionIntelAlarm>(
            "CMixedTrafficDetectionIntelAlarm", [] { return NewFixedType<CMixedTrafficDetectionIntelAlarm>(kPicID); }),
        SampleOf<CFaceSnapBlackListIntelAlarm>(
            "CFaceSnapBlackListIntelAlarm", [] { return NewFixedType<CFaceSnapBlackListIntelAlarm>(kPicID, kPicID2); }),
        SampleOf<CFaceSnapWhiteListIntelAlarm>(
            "CFaceSnapWhiteListIntelAlarm", [] { return NewFixedType<CFaceSnapWhiteListIntelAlarm>(kPicID, kPicID2); }),
    };
}

// The classes whose object is the device or a part of it other than a channel.
inline std::vector<Sample> DeviceLevelSamples()
{
    return {
        SampleOf<CNoneObjectAlarm>("CNoneObjectAlarm", [] { return NewDeviceLevel<CNoneObjectAlarm>(); }),
        SampleOf<CAlarmInputAlarm>(
            "CAlarmInputAlarm",
            [] { return NewDeviceLevel<CAlarmInputAlarm>(std::string("input-guid-2"), std::string("Back door")); }),
        SampleOf<CSubBoardAlarm>("CSubBoardAlarm",
                                 [] { return NewDeviceLevel<CSubBoardAlarm>(2u, std::string("Board 2")); }),
        SampleOf<CFanAlarm>("CFanAlarm", [] { return NewDeviceLevel<CFanAlarm>(3u, std::string("Fan 3")); }),
        SampleOf<CSubSystemAlarm>(
            "CSubSystemAlarm",
            [] { return NewDeviceLevel<CSubSystemAlarm>(4u, std::string("Sub-system 4"), std::string("10.0.0.4")); }),
        SampleOf<CSwitchAlarm>("CSwitchAlarm",
                               [] { return NewDeviceLevel<CSwitchAlarm>(5u, std::string("Switch 5")); }),
        SampleOf<CSensorAlarm>("CSensorAlarm",
                               [] { return NewDeviceLevel<CSensorAlarm>(6u, std::string("Sensor 6")); }),
        SampleOf<CDeviceInfoAlarm>("CDeviceInfoAlarm",
                                   [] {
                                       return AlarmPtr(new CDeviceInfoAlarm(
                                           kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred,
                                           "Zone 7 burglary", 7, "zone-guid-7", kChannelGUID, "1130", 1, 2, "Ann", 9));
                                   }),
        SampleOf<CExtraInfoAlarm>("CExtraInfoAlarm",
                                  [] { return NewDeviceLevel<CExtraInfoAlarm>(std::string("fan 1 stopped")); }),
        SampleOf<CScreenControllerAlarm>("CScreenControllerAlarm",
                                         [] {
                                             return NewDeviceLevel<CScreenControllerAlarm>(
                                                 kPulseTime, std::string("board fault"),
                                                 static_cast<IScreenControllerAlarmDetails::BoardType>(3), 5);
                                         }),
        SampleOf<CSignalInputAlarm>("CSignalInputAlarm",
                                    [] {
                                        return NewDeviceLevel<CSignalInputAlarm>(8u, std::string("Input 8"), kPulseTime,
                                                                                 std::string("signal lost"));
                                    }),
    };
}

}  // namespace corvane::test::alarm_samples
