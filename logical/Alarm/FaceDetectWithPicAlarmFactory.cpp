#include "logical/Alarm/FaceDetectWithPicAlarmFactory.h"

#include "logical/Alarm/IntelAlarmFactoryFrame.h"

namespace corvane {

namespace {

constexpr Alarm::AlarmType kFaceDetectWithPicAlarmType = Alarm::AlarmType(100102);

}  // namespace

void CFaceDetectWithPicAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report,
                                                    unsigned int length)
{
    details::PostOnePictureReport(this, &CFaceDetectWithPicAlarmFactory::ProduceEIT, command, alarmer, report, length,
                                  &NVX_FACEDETECT_WITHPIC_ALARM::pPicData, &NVX_FACEDETECT_WITHPIC_ALARM::dwPicLen);
}

void CFaceDetectWithPicAlarmFactory::ProduceEIT(RawFaceDetectWithPicAlarm& raw)
{
    const NVX_FACEDETECT_WITHPIC_ALARM& report = raw.report;
    if (details::RaiseChannelPictureAlarm(kFaceDetectWithPicAlarmType,
                                          details::ReportChannelNo(report.wChannelEx, report.byChannel),
                                          details::LoginIDOf(raw.alarmer), raw.picID))
        raw.HandOverPictures();
}

}  // namespace corvane
