#include "logical/Alarm/RuleAlarmFactory.h"

#include <algorithm>
#include <ctime>
#include <functional>

#include "logical/Alarm/ChannelIntelAlarm.h"
#include "logical/Alarm/IntelAlarmFactoryFrame.h"

namespace corvane {

namespace {

namespace rule {

// Bit k of an entry's event gives the code 100001 + k; bit 17 is the
// stand-up event a device may report on its own channel.
constexpr std::int32_t kFirstRuleAlarmType = 100001;
constexpr unsigned int kStandUpBit = 17;
// Bits without an event.
constexpr std::uint32_t kUnknownBits = (1u << 18) | (1u << 25) | (1u << 26) | (1u << 27);

bool IsSingleBit(std::uint32_t value)
{
    return value != 0 && (value & (value - 1)) == 0;
}

unsigned int BitIndex(std::uint32_t singleBit)
{
    unsigned int index = 0;
    while ((singleBit >> index) != 1u)
        ++index;
    return index;
}

unsigned int EntryChannelNo(const NVX_RULE_ALARM& report, unsigned int bit)
{
    if (bit == kStandUpBit && report.byChannel == 0)
        return report.byDevChannel;
    return report.byChannel;
}

}  // namespace rule

}  // namespace

void CRuleAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (auto task = details::NewWholeReportTask(this, &CRuleAlarmFactory::ProduceEIT, command, alarmer, report, length))
        details::PostAlarmFactoryTask(std::move(task));
}

void CRuleAlarmFactory::ProduceEIT(RawRuleAlarm& raw)
{
    using namespace rule;
    const NVX_RULE_ALARM& report = raw.report;
    // A count past the record names entries that are not there.
    const std::size_t count = std::min<std::size_t>(report.byRuleCount, NVX_MAX_RULE_ENTRIES);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t event = report.struRules[i].dwEventBit;
        if (!IsSingleBit(event) || (event & kUnknownBits) != 0)
            return;
        const unsigned int bit = BitIndex(event);
        AbstractChannelStruct channel;
        if (!details::FindAlarmChannel(channel, EntryChannelNo(report, bit), details::LoginIDOf(raw.alarmer)))
            return;
        const std::time_t now = std::time(nullptr);
        details::PushToAlarmCenter(details::NewChannelRecordAlarm<CChannelIntelAlarm>(
            Alarm::AlarmType(kFirstRuleAlarmType + static_cast<std::int32_t>(bit)), channel, now, now, IAlarm::kNoneID,
            IAlarm::kNoneID));
    }
}

}  // namespace corvane
