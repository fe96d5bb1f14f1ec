// A traffic incident report (command 0x1115): the input's first bytes are
// the record, the rest the bytes its pictures lead to (AlarmFuzzSupport.h).

#include <cstddef>

#include "AlarmFuzzSupport.h"
#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/AIDAlarmFactory.h"

namespace {

using Report = NVX_AID_ALARM;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CAIDAlarmFactory factory;
    static const std::vector<corvane_fuzz::PictureField> pictures =
        std::vector<corvane_fuzz::PictureField>{{offsetof(Report, pPicData), offsetof(Report, dwPicDataLen)}};
    corvane_fuzz::FeedPictureReport(factory, 0x1115, data, size, sizeof(Report), pictures);
    return 0;
}
