// A vehicle detection report (command 0x3050): the input's first bytes are
// the record, the rest the bytes its pictures lead to (AlarmFuzzSupport.h).

#include <cstddef>

#include "AlarmFuzzSupport.h"
#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/VehicleDetectionAlarmFactory.h"

namespace {

using Report = NVX_VEHICLE_DETECT_RESULT;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CVehicleDetectionAlarmResultFactory factory;
    static const std::vector<corvane_fuzz::PictureField> pictures =
        corvane_fuzz::PictureArray(offsetof(Report, struPicInfo), NVX_MAX_VEHICLE_PICTURES, sizeof(NVX_TRAFFIC_PICTURE),
                                   offsetof(NVX_TRAFFIC_PICTURE, pBuffer), offsetof(NVX_TRAFFIC_PICTURE, dwDataLen));
    corvane_fuzz::FeedPictureReport(factory, 0x3050, data, size, sizeof(Report), pictures);
    return 0;
}
