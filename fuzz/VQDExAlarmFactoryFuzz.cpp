// An extended video-quality report (command 0x1116): the input's first bytes are
// the record, the rest the bytes its pictures lead to (AlarmFuzzSupport.h).

#include <cstddef>

#include "AlarmFuzzSupport.h"
#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/VQDExAlarmFactory.h"

namespace {

using Report = NVX_VQD_DIAGNOSE_INFO;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CVQDExAlarmFactory factory;
    static const std::vector<corvane_fuzz::PictureField> pictures =
        std::vector<corvane_fuzz::PictureField>{{offsetof(Report, pPicData), offsetof(Report, dwPicDataLen)}};
    corvane_fuzz::FeedPictureReport(factory, 0x1116, data, size, sizeof(Report), pictures);
    return 0;
}
