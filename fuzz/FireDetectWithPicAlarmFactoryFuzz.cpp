// A fire detection report (command 0x4991): the input's first bytes are
// the record, the rest the bytes its pictures lead to (AlarmFuzzSupport.h).

#include <cstddef>

#include "AlarmFuzzSupport.h"
#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/FireDetectWithPicAlarmFactory.h"

namespace {

using Report = NVX_FIREDETECTION_ALARM;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CFireDetectWithPicAlarmFactory factory;
    static const std::vector<corvane_fuzz::PictureField> pictures =
        std::vector<corvane_fuzz::PictureField>{{offsetof(Report, pBuffer), offsetof(Report, dwPicDataLen)},
                                                {offsetof(Report, pVisiblePicBuf), offsetof(Report, dwVisiblePicLen)}};
    corvane_fuzz::FeedPictureReport(factory, 0x4991, data, size, sizeof(Report), pictures);
    return 0;
}
