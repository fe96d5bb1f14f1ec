#include "logical/Alarm/FaceThermometryAlarmFactory.h"

#include <ctime>
#include <functional>

#include "logical/Alarm/FaceIntelAlarms.h"
#include "logical/Alarm/IntelAlarmFactoryFrame.h"

namespace corvane {

namespace {

namespace face_thermometry {

constexpr std::size_t kTriggeringTemperatureSlot = 223;
constexpr std::size_t kCurrentTemperatureSlot = 224;
constexpr std::size_t kDetectionTypeSlot = 230;

constexpr details::DetailsCodeSlot kDetectionSlots[] = {{0, 231}, {1, 232}};

}  // namespace face_thermometry

}  // namespace

std::string FaceThermometryDetails::GetDetectionState(int detectionType)
{
    return details::DetailsCodeText(face_thermometry::kDetectionSlots, detectionType);
}

std::string FaceThermometryDetails::GetTemperatureUnit(int unit)
{
    return details::TemperatureUnitText(unit);
}

std::string FaceThermometryDetails::GetAlarmDetails(const NVX_FACE_THERMOMETRY_ALARM& report,
                                                    float triggeringTemperature, float currentTemperature)
{
    using namespace face_thermometry;
    const std::string unit = GetTemperatureUnit(report.byUnit);
    return details::DetailsSlot(kDetectionTypeSlot) + ":" + GetDetectionState(report.byDetectType) + ", " +
           details::DetailsSlot(kCurrentTemperatureSlot) + ":" + FloatToString(currentTemperature) + unit + ", " +
           details::DetailsSlot(kTriggeringTemperatureSlot) + ":" + FloatToString(triggeringTemperature) + unit;
}

void CFaceThermometryAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    details::PostTwoPictureReport(this, &CFaceThermometryAlarmFactory::ProduceEIT, command, alarmer, report, length,
                                  &NVX_FACE_THERMOMETRY_ALARM::pPicData, &NVX_FACE_THERMOMETRY_ALARM::dwPicLen,
                                  &NVX_FACE_THERMOMETRY_ALARM::pPicData2, &NVX_FACE_THERMOMETRY_ALARM::dwPicLen2);
}

void CFaceThermometryAlarmFactory::ProduceEIT(RawFaceThermometryAlarm& raw)
{
    const NVX_FACE_THERMOMETRY_ALARM& report = raw.report;
    AbstractChannelStruct channel;
    if (!details::FindAlarmChannel(channel, report.dwChannel, details::LoginIDOf(raw.alarmer))) {
        CORVANE_LOG_CHANNEL_NOT_FOUND(details::kPellorLogger, report.dwChannel);
        return;
    }
    const std::time_t now = std::time(nullptr);
    const float triggering = RoundToTenth(report.fAlarmTemperature);
    const float current = RoundToTenth(report.fCurrTemperature);
    details::PushToAlarmCenter(details::NewFixedTypeChannelAlarm<CFaceThermometryIntelAlarm>(
        channel, now, now, FaceThermometryDetails::GetAlarmDetails(report, triggering, current), raw.picID, raw.picID2,
        triggering, current));
    raw.HandOverPictures();
}

}  // namespace corvane
