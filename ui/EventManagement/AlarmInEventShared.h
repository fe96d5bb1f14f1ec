#pragma once

// What the source files of the alarm-input page share; not for other classes.

#include <cstdint>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/LogicModel.h"
#include "NuvexSDK/AlarmInputRecords.h"
#include "ui/EventManagement/AlarmInEventConfig.h"

namespace alarm_in_page {

constexpr int kCurrent = 0;
constexpr int kBaseline = 1;

using Copy = Dataloom::CLogicModel::AlarmInputCopy;

inline Dataloom::CInformationMgr* Information()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
}

// Inputs of types 0 and 1 are alike to the page.
inline int KindOf(int type)
{
    return type == CAlarmInEventConfig::DeviceInputEx ? CAlarmInEventConfig::DeviceInput : type;
}

}  // namespace alarm_in_page

namespace aip = alarm_in_page;

struct CAlarmInEventConfig::Records
{
    tagNVX_ALARMINCFG_V40 input[2]{};
    tagNVX_HOLIDAY_HANDLE holiday[2]{};
    tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG wireless[2]{};
    tagNVX_IPC_CALLHELP_ALARMCFG callHelp[2]{};

    // The linkage flags of a camera alarm (types 2 and 3); null otherwise.
    std::uint8_t* OutputFlags(int kind, int which)
    {
        return kind == WirelessAlarm   ? wireless[which].byRelAlarmOut
               : kind == CallHelpAlarm ? callHelp[which].byRelAlarmOut
                                       : nullptr;
    }
    std::uint8_t* ChannelFlags(int kind, int which)
    {
        return kind == WirelessAlarm   ? wireless[which].byRelRecordChan
               : kind == CallHelpAlarm ? callHelp[which].byRelRecordChan
                                       : nullptr;
    }
};
