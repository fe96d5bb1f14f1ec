// A face snapshot report (command 0x1112): the input's first bytes are
// the record, the rest the bytes its pictures lead to (AlarmFuzzSupport.h).

#include <cstddef>

#include "AlarmFuzzSupport.h"
#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/FaceSnapAlarmResultFactory.h"

namespace {

using Report = NVX_FACESNAP_RESULT;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CFaceSnapAlarmResultFactory factory;
    static const std::vector<corvane_fuzz::PictureField> pictures =
        std::vector<corvane_fuzz::PictureField>{{offsetof(Report, pPicData), offsetof(Report, dwPicLen)}};
    corvane_fuzz::FeedPictureReport(factory, 0x1112, data, size, sizeof(Report), pictures);
    return 0;
}
