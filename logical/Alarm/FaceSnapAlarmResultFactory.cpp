#include "logical/Alarm/FaceSnapAlarmResultFactory.h"

#include <ctime>

#include "logical/Alarm/FaceIntelAlarms.h"
#include "logical/Alarm/IntelAlarm.h"
#include "logical/Alarm/IntelAlarmFactoryFrame.h"

namespace corvane {

namespace {

namespace face_snap {

constexpr std::uint8_t kFaceCapture = 0;
constexpr std::uint8_t kFaceDetection = 1;
constexpr Alarm::AlarmType kFaceDetectionAlarmType = Alarm::AlarmType(1001);

constexpr std::size_t kGenderSlot = 11;
constexpr std::size_t kAgeGroupLabelSlot = 72;
constexpr std::size_t kWearGlassesSlot = 75;
constexpr std::size_t kDwellTimeSlot = 78;
constexpr std::size_t kSecondsSlot = 79;
constexpr std::size_t kCaptureTimeSlot = 80;
constexpr std::size_t kFaceIDSlot = 81;
constexpr std::size_t kFaceScoreSlot = 82;
constexpr std::size_t kUnknownSlot = 123;

constexpr details::DetailsCodeSlot kGenderSlots[] = {{1, 73}, {2, 74}};
constexpr details::DetailsCodeSlot kGlassesSlots[] = {{1, 76}, {2, kWearGlassesSlot}};

// A value inside its table shows its text alone; one outside, the label and
// "Unknown".
template <std::size_t N>
std::string AttributeText(const details::DetailsCodeSlot (&table)[N], int code, const std::string& unknown)
{
    const std::string text = details::DetailsCodeText(table, code);
    return text.empty() ? unknown : text;
}

}  // namespace face_snap

}  // namespace

std::string details::GetTimeFromSDK(unsigned int packedTime)
{
    return corvane::GetTimeFromSDK(packedTime);
}

std::string details::GetAlarmDetails(unsigned int captureTime, int faceID, int faceScore, int ageGroup, int gender,
                                     int glasses, float dwellTime)
{
    using namespace face_snap;
    const std::string& separator = DetailsSlot(kDetailsSeparatorSlot);
    const std::string& unknown = DetailsSlot(kUnknownSlot);
    return LabelledDetails(kCaptureTimeSlot, GetTimeFromSDK(captureTime)) + separator +
           LabelledDetails(kFaceIDSlot, std::to_string(faceID)) + separator +
           LabelledDetails(kFaceScoreSlot, std::to_string(faceScore)) + separator +
           AttributeText(details::kAgeGroupDetailsSlots, ageGroup, DetailsSlot(kAgeGroupLabelSlot) + unknown) +
           separator + AttributeText(kGenderSlots, gender, LabelledDetails(kGenderSlot, unknown)) + separator +
           AttributeText(kGlassesSlots, glasses, LabelledDetails(kWearGlassesSlot, unknown)) + separator +
           LabelledDetails(kDwellTimeSlot, FloatToString(dwellTime)) + DetailsSlot(kSecondsSlot) + " ";
}

void CFaceSnapAlarmResultFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    details::PostOnePictureReport(this, &CFaceSnapAlarmResultFactory::ProduceEIT, command, alarmer, report, length,
                                  &NVX_FACESNAP_RESULT::pPicData, &NVX_FACESNAP_RESULT::dwPicLen);
}

void CFaceSnapAlarmResultFactory::ProduceEIT(RawFaceSnapAlarm& raw)
{
    using namespace face_snap;
    const NVX_FACESNAP_RESULT& report = raw.report;
    if (report.bySmart != kFaceCapture && report.bySmart != kFaceDetection)
        return;
    AbstractChannelStruct channel;
    if (!details::FindAlarmChannel(channel, details::ReportChannelNo(report.wChannelEx, report.byChannel),
                                   details::LoginIDOf(raw.alarmer)))
        return;
    const std::time_t now = std::time(nullptr);
    if (report.bySmart == kFaceDetection) {
        details::PushToAlarmCenter(
            details::NewChannelRecordAlarm<CIntelAlarm>(kFaceDetectionAlarmType, channel, now, raw.picID));
    } else {
        const std::string text =
            details::GetAlarmDetails(report.dwAbsTime, report.nFaceID, report.nFaceScore, report.byAgeGroup,
                                     report.bySex, report.byGlasses, report.fStayDuration);
        details::PushToAlarmCenter(
            details::NewFixedTypeChannelAlarm<CFaceSnapIntelAlarm>(channel, now, now, text, raw.picID));
    }
    raw.HandOverPictures();
}

}  // namespace corvane
