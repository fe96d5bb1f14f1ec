// A ship detection report (command 0x4521): the input's first bytes are
// the record, the rest the bytes its pictures lead to (AlarmFuzzSupport.h).

#include <cstddef>

#include "AlarmFuzzSupport.h"
#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/ShipsDetectionAlarmFactory.h"

namespace {

using Report = NVX_SHIPSDETECTION_ALARM;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CShipsDetectionAlarmFactory factory;
    static const std::vector<corvane_fuzz::PictureField> pictures =
        std::vector<corvane_fuzz::PictureField>{{offsetof(Report, pPicBuffer), offsetof(Report, dwPicLen)},
                                                {offsetof(Report, pPicBuffer2), offsetof(Report, dwPicLen2)}};
    corvane_fuzz::FeedPictureReport(factory, 0x4521, data, size, sizeof(Report), pictures);
    return 0;
}
