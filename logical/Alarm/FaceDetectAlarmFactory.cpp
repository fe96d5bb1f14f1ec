#include "logical/Alarm/FaceDetectAlarmFactory.h"

#include "logical/Alarm/IntelAlarmFactoryFrame.h"

namespace corvane {

namespace {

namespace face_detect {

// Picture kinds 0 to 4 give 100301 to 100305.
constexpr std::uint8_t kLastFacePicKind = 4;
constexpr std::int32_t kFirstFaceDetectAlarmType = 100301;

}  // namespace face_detect

}  // namespace

void CFaceDetectAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    details::PostOnePictureReport(this, &CFaceDetectAlarmFactory::ProduceEIT, command, alarmer, report, length,
                                  &NVX_FACEDETECT_ALARM::pPicData, &NVX_FACEDETECT_ALARM::dwPicLen);
}

void CFaceDetectAlarmFactory::ProduceEIT(RawFaceDetectAlarm& raw)
{
    using namespace face_detect;
    const NVX_FACEDETECT_ALARM& report = raw.report;
    if (report.byFacePicKind > kLastFacePicKind)
        return;
    if (details::RaiseChannelPictureAlarm(Alarm::AlarmType(kFirstFaceDetectAlarmType + report.byFacePicKind),
                                          details::ReportChannelNo(report.wChannelEx, report.byChannel),
                                          details::LoginIDOf(raw.alarmer), raw.picID))
        raw.HandOverPictures();
}

}  // namespace corvane
