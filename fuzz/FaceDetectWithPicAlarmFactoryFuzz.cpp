// A face detection report with picture (command 0x4010): the input's first bytes are
// the record, the rest the bytes its pictures lead to (AlarmFuzzSupport.h).

#include <cstddef>

#include "AlarmFuzzSupport.h"
#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/FaceDetectWithPicAlarmFactory.h"

namespace {

using Report = NVX_FACEDETECT_WITHPIC_ALARM;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CFaceDetectWithPicAlarmFactory factory;
    static const std::vector<corvane_fuzz::PictureField> pictures =
        std::vector<corvane_fuzz::PictureField>{{offsetof(Report, pPicData), offsetof(Report, dwPicLen)}};
    corvane_fuzz::FeedPictureReport(factory, 0x4010, data, size, sizeof(Report), pictures);
    return 0;
}
