#include "logical/Alarm/AUXAlarmResultFactory.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmInputAlarm.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/IntelAlarmFactoryFrame.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractAlarmInputStruct.h"

namespace corvane {

namespace {

namespace aux_factory {

void RaiseAlarmInputAlarm(Alarm::AlarmType type, const AbstractAlarmInputStruct& input)
{
    details::PushToAlarmCenter(std::make_unique<CAlarmInputAlarm>(type, input.DeviceGUID, input.DeviceName,
                                                                  input.DeviceCategory, input.PluginID,
                                                                  std::time(nullptr), input.AlarmInputGUID,
                                                                  input.AlarmInputName));
}

void RaisePirAlarm(const tagNVX_AUX_ALARM_RESULT& report, int loginID)
{
    AbstractChannelStruct channel;
    if (!details::FindAlarmChannel(channel, report.dwChannel, loginID))
        return;
    details::PushToAlarmCenter(details::NewChannelRecordAlarm<CChannelAlarm>(
        Alarm::AlarmType(801), channel, std::time(nullptr), IAlarm::kNoneID, IAlarm::kNoneID));
}

// The first of the device's wireless inputs with the report's number.
void RaiseWirelessAlarm(const tagNVX_AUX_ALARM_RESULT& report, int loginID)
{
    std::vector<AbstractAlarmInputStruct> inputs;
    if (!Foundry::CSingleton<CInterfaceSet>::Instance()->GetAbstractWirelessAlarmInputStructs(inputs, loginID))
        return;
    const auto found = std::find_if(inputs.begin(), inputs.end(), [&report](const AbstractAlarmInputStruct& input) {
        return input.AlarmInputNo == report.byWirelessNo;
    });
    if (found != inputs.end())
        RaiseAlarmInputAlarm(Alarm::AlarmType(802), *found);
}

void RaiseHelpAlarm(int loginID)
{
    AbstractAlarmInputStruct input;
    if (Foundry::CSingleton<CInterfaceSet>::Instance()->GetAbstractHelpAlarmInputStruct(input, loginID))
        RaiseAlarmInputAlarm(Alarm::AlarmType(803), input);
}

}  // namespace aux_factory

}  // namespace

void CAUXAlarmResultFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::IsExactReport(command, alarmer, report, length, sizeof(tagNVX_AUX_ALARM_RESULT)))
        return;
    details::PostFixedReport<RawAUXAlarm>([this](auto& raw) { ProduceEIT(raw); },
                                          command, *alarmer, report);
}

void CAUXAlarmResultFactory::ProduceEIT(const RawAUXAlarm& raw)
{
    const int loginID = details::LoginIDOf(raw.alarmer);
    switch (raw.report.byAlarmType) {
        case 1:
            aux_factory::RaisePirAlarm(raw.report, loginID);
            break;
        case 2:
            aux_factory::RaiseWirelessAlarm(raw.report, loginID);
            break;
        case 3:
            aux_factory::RaiseHelpAlarm(loginID);
            break;
        default:
            break;
    }
}

}  // namespace corvane
