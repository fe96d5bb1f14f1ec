// A face thermometry report (command 0x4994): the input's first bytes are
// the record, the rest the bytes its pictures lead to (AlarmFuzzSupport.h).

#include <cstddef>

#include "AlarmFuzzSupport.h"
#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/FaceThermometryAlarmFactory.h"

namespace {

using Report = NVX_FACE_THERMOMETRY_ALARM;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CFaceThermometryAlarmFactory factory;
    static const std::vector<corvane_fuzz::PictureField> pictures =
        std::vector<corvane_fuzz::PictureField>{{offsetof(Report, pPicData), offsetof(Report, dwPicLen)},
                                                {offsetof(Report, pPicData2), offsetof(Report, dwPicLen2)}};
    corvane_fuzz::FeedPictureReport(factory, 0x4994, data, size, sizeof(Report), pictures);
    return 0;
}
