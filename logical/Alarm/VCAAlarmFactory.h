#pragma once

#include <cstdint>
#include <string>

#include "NuvexSDK/VcaAlarmRecord.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x1102: one behaviour-analysis rule event of a camera (line
// crossing, region entrance, loitering, lecture start, ...) becomes at most
// one intelligent channel alarm, whose type the event type chooses, with the
// smart flag or the event's start/end state where the event has two codes.
// A report whose picture travels as a URL gives an alarm carrying that URL;
// other pictures are not kept. Reports the factory cannot map are dropped
// without a trace.
class CVCAAlarmFactory final : public CBaseAlarmFactory
{
public:
    // The longest picture URL taken from a report; a longer one is left out.
    static constexpr std::uint32_t kMaxPictureUrlLength = 4096;

    struct RawVCAAlarm : CRawAlarmRecord<NVX_VCA_ALARM>
    {
        // The report's URL text when it sends its picture as a URL, else
        // empty. The report's own picture pointer is cleared in the copy.
        std::string pictureUrl;
    };
    using CVCAAlarmTask = CAlarmFactoryTask<RawVCAAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawVCAAlarm& raw);
};

}  // namespace corvane
