// A rule report (command 0x1107): the input's first bytes are
// the record, the rest the bytes its pictures lead to (AlarmFuzzSupport.h).

#include <cstddef>

#include "AlarmFuzzSupport.h"
#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/RuleAlarmFactory.h"

namespace {

using Report = NVX_RULE_ALARM;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static corvane::CRuleAlarmFactory factory;
    static const std::vector<corvane_fuzz::PictureField> pictures = std::vector<corvane_fuzz::PictureField>{};
    corvane_fuzz::FeedPictureReport(factory, 0x1107, data, size, sizeof(Report), pictures);
    return 0;
}
