#pragma once

#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x1107: the rules of a channel that fired, each entry one
// behaviour-analysis event by a single bit and one intelligent channel alarm
// of its own. The entries are walked in order, at most the eight the record
// holds; an unknown event or channel ends the walk. No pictures, no log.
class CRuleAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawRuleAlarm = CRawAlarmRecord<NVX_RULE_ALARM>;
    using CRuleAlarmTask = CAlarmFactoryTask<RawRuleAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(RawRuleAlarm& raw);
};

}  // namespace corvane
