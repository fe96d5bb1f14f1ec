// A temperature report (command 0x5212): the input's first bytes are
// the record, the rest the bytes its pictures lead to (AlarmFuzzSupport.h).

#include <cstddef>

#include "AlarmFuzzSupport.h"
#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/TemperatureAlarmFactory.h"

namespace {

using Report = NVX_THERMOMETRY_ALARM;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CTemperatureAlarmFactory factory;
    static const std::vector<corvane_fuzz::PictureField> pictures =
        std::vector<corvane_fuzz::PictureField>{{offsetof(Report, pPicBuff), offsetof(Report, dwPicLen)},
                                                {offsetof(Report, pThermalPicBuff), offsetof(Report, dwThermalPicLen)}};
    corvane_fuzz::FeedPictureReport(factory, 0x5212, data, size, sizeof(Report), pictures);
    return 0;
}
