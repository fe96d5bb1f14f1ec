#include "logical/Alarm/VehicleDetectionAlarmFactory.h"

#include <cstring>
#include <ctime>

#include "logical/Alarm/IntelAlarmFactoryFrame.h"
#include "logical/Alarm/TPSAlarmFactory.h"
#include "logical/Alarm/TrafficIntelAlarms.h"
#include "logical/Alarm/VehicleBrandTable.h"

namespace corvane {

namespace {

namespace vehicle_detection {

using Report = NVX_VEHICLE_DETECT_RESULT;

constexpr std::uint8_t kVehiclePictureTypes[] = {1, 8, 9};
constexpr int kLastVehicleKind = 4;
constexpr int kMixedTrafficKind = 5;
constexpr unsigned int kFirstBrandCode = 256;

constexpr std::size_t kPlateNoSlot = 83;
constexpr std::size_t kVehicleColorSlot = 84;
constexpr std::size_t kVehicleTypeSlot = 85;
constexpr std::size_t kSceneIDSlot = 86;
constexpr std::size_t kTypeSlot = 87;
constexpr std::size_t kValiditySlot = 88;
constexpr std::size_t kDarkSlot = 103;
constexpr std::size_t kLightSlot = 104;
constexpr std::size_t kBrandSlot = 119;
constexpr std::size_t kDirectionSlot = 120;

constexpr details::DetailsCodeSlot kColourSlots[] = {{0, 89},  {1, 90},   {2, 91},   {3, 92},  {4, 93},
                                                     {5, 94},  {6, 96},   {7, 96},   {8, 97},  {9, 98},
                                                     {10, 99}, {11, 100}, {12, 101}, {13, 102}};
constexpr details::DetailsCodeSlot kVehicleTypeSlots[] = {{0, 105}, {1, 108}, {2, 109}, {3, 110}, {4, 111},  {5, 112},
                                                          {6, 113}, {7, 114}, {8, 115}, {9, 118}, {11, 116}, {12, 117}};
constexpr details::DetailsCodeSlot kDirectionSlots[] = {{1, 121}, {2, 122}, {8, 123}};
// Targets of a mixed-traffic report that have no plate.
constexpr int kPlatelessTypes[] = {6, 7, 8, 12};

std::string ColourText(int depth, int colour)
{
    const std::string word = details::DetailsCodeText(kColourSlots, colour);
    return word.empty() ? word : details::DetailsSlot(depth == 0 ? kDarkSlot : kLightSlot) + word;
}

bool IsPlateless(int vehicleType)
{
    for (const int type : kPlatelessTypes)
        if (type == vehicleType)
            return true;
    return false;
}

// The plate and the looks shown for both kinds, the type under the label the
// kind uses; the brand after a plain ", ".
std::string LooksItems(const std::string& plate, int depth, int colour, int vehicleType, std::size_t typeLabel,
                       const std::string& brand)
{
    const std::string& separator = details::DetailsSlot(details::kDetailsSeparatorSlot);
    std::string text = details::LabelledDetails(kPlateNoSlot, plate);
    if (colour != 0)
        text += separator + details::LabelledDetails(kVehicleColorSlot, ColourText(depth, colour));
    if (vehicleType != 0)
        text +=
            separator + details::LabelledDetails(typeLabel, details::DetailsCodeText(kVehicleTypeSlots, vehicleType));
    return text + ", " + details::DetailsSlot(kBrandSlot) + ":" + brand;
}

unsigned int ChannelNo(const Report& report)
{
    if (report.byChannelLow == 0 && report.byChannelHigh == 0)
        return 1;
    return report.byChannelHigh * 256u + report.byChannelLow;
}

// Empty below the first brand code and for a code the table lacks.
std::string BrandName(const Report& report)
{
    if (report.wBrand < kFirstBrandCode)
        return {};
    char name[sizeof(VBR_STRING_MAPPING::szName)] = {};
    TST_GetVBRString(static_cast<int>((std::uint32_t(report.wBrand) << 16) | (std::uint32_t(report.bySubBrand) << 8) |
                                      report.byModel),
                     name);
    return name;
}

}  // namespace vehicle_detection

}  // namespace

std::string vehicle::GetAlarmDetails(int detectionKind, const std::string& plate, int colourDepth, int colour,
                                     int vehicleType, int sceneID, int direction, const std::string& confidence,
                                     const std::string& brand)
{
    using namespace vehicle_detection;
    const std::string& separator = details::DetailsSlot(details::kDetailsSeparatorSlot);
    std::string text;
    if (detectionKind == 0) {
        text = LooksItems(plate, colourDepth, colour, vehicleType, kVehicleTypeSlot, brand) + separator +
               details::LabelledDetails(kDirectionSlot, details::DetailsCodeText(kDirectionSlots, direction)) +
               separator + details::LabelledDetails(kValiditySlot, confidence);
    } else if (detectionKind == kMixedTrafficKind) {
        text = IsPlateless(vehicleType)
                   ? details::LabelledDetails(kTypeSlot, details::DetailsCodeText(kVehicleTypeSlots, vehicleType))
                   : LooksItems(plate, colourDepth, colour, vehicleType, kTypeSlot, brand);
    }
    if (sceneID != 0)
        text += separator + details::LabelledDetails(kSceneIDSlot, std::to_string(sceneID));
    return text;
}

void CVehicleDetectionAlarmResultFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report,
                                                         unsigned int length)
{
    using namespace vehicle_detection;
    auto task = details::NewWholeReportTask(this, &CVehicleDetectionAlarmResultFactory::ProduceEIT, command, alarmer,
                                            report, length);
    if (!task)
        return;
    RawVehicleDetectionAlarm& raw = task->Record();
    const NVX_TRAFFIC_PICTURE* picture =
        details::FirstTrafficPicture(raw.report.struPicInfo, raw.report.dwPicNum, kVehiclePictureTypes);
    if (picture != nullptr)
        raw.picID = details::StoreReportPicture(picture->pBuffer, picture->dwDataLen);
    details::ClearTrafficPictures(raw.report.struPicInfo);
    details::PostAlarmFactoryTask(std::move(task));
}

void CVehicleDetectionAlarmResultFactory::ProduceEIT(RawVehicleDetectionAlarm& raw)
{
    using namespace vehicle_detection;
    const Report& report = raw.report;
    AbstractChannelStruct channel;
    if (!details::FindAlarmChannel(channel, ChannelNo(report), details::LoginIDOf(raw.alarmer))) {
        // Devices log the low byte alone; so does the client.
        CORVANE_LOG_CHANNEL_NOT_FOUND(details::kWundLogger, report.byChannelLow);
        return;
    }
    if (report.byDetectKind > kMixedTrafficKind)
        return;
    const std::time_t now = std::time(nullptr);
    const std::string text =
        vehicle::GetAlarmDetails(report.byDetectKind, details::DeviceText(details::ReportFieldText(report.sPlate)),
                                 report.byColorDepth, report.byColor, report.byVehicleType, report.bySceneID,
                                 report.byDirection, std::to_string(report.byConfidence) + "%", BrandName(report));
    if (report.byDetectKind <= kLastVehicleKind)
        details::PushToAlarmCenter(
            details::NewFixedTypeChannelAlarm<CVehicleDetectionIntelAlarm>(channel, now, now, text, raw.picID));
    else
        details::PushToAlarmCenter(
            details::NewFixedTypeChannelAlarm<CMixedTrafficDetectionIntelAlarm>(channel, now, now, text, raw.picID));
    raw.HandOverPictures();
}

}  // namespace corvane
