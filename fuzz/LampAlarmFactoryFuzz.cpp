// A lamp report (command 0x6002): the input's first bytes are
// the record, the rest the bytes its pictures lead to (AlarmFuzzSupport.h).

#include <cstddef>

#include "AlarmFuzzSupport.h"
#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/LampAlarmFactory.h"

namespace {

using Report = NVX_LAMP_ALARM;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CLampAlarmFactory factory;
    static const std::vector<corvane_fuzz::PictureField> pictures =
        std::vector<corvane_fuzz::PictureField>{{offsetof(Report, pPicData), offsetof(Report, dwPicDataLen)}};
    corvane_fuzz::FeedPictureReport(factory, 0x6002, data, size, sizeof(Report), pictures);
    return 0;
}
