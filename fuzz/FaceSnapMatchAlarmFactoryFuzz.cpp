// A face comparison report read by the face-list factory: the input's first bytes are
// the record, the rest the bytes its pictures lead to (AlarmFuzzSupport.h).

#include <cstddef>

#include "AlarmFuzzSupport.h"
#include "NuvexSDK/FaceMatchAlarmRecords.h"
#include "logical/Alarm/FaceSnapMatchAlarmFactory.h"

namespace {

using Report = NVX_VCA_FACESNAP_MATCH_ALARM;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CFaceSnapMatchAlarmFactory factory;
    static const std::vector<corvane_fuzz::PictureField> pictures =
        std::vector<corvane_fuzz::PictureField>{{offsetof(Report, pScenePic), offsetof(Report, dwScenePicLen)},
                                                {offsetof(Report, pLibraryPic), offsetof(Report, dwLibraryPicLen)}};
    corvane_fuzz::FeedPictureReport(factory, 0x2902, data, size, sizeof(Report), pictures);
    return 0;
}
