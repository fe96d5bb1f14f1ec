// The alarms of CDeviceCfgBusiness: the alarm inputs and outputs with their
// holiday schedules, the auxiliary alarms, a video platform's exception
// alarms and an alarm host's zones.
#include "ui/RecordSchedule/DeviceCfgBusiness.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QTime>
#include <QtGlobal>

#include "NuvexSDK/AlarmInputRecords.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Error.h"
#include "ui/RecordSchedule/DeviceCfgBusinessShared.h"
#include "ui/RecordSchedule/ParameterAccess.h"

namespace Corvane {

using namespace device_cfg_business;

namespace {

using parameter_access::kGetAuxAlarm;
using parameter_access::kSetAuxAlarm;
using parameter_access::ReadRecord;

constexpr std::uint32_t kGetIPParaV30 = 1050;
constexpr std::uint32_t kGetAlarmInHoliday = 1248;
constexpr std::uint32_t kSetAlarmInHoliday = 1249;
constexpr std::uint32_t kGetAlarmInV40 = 6181;
constexpr std::uint32_t kSetAlarmInV40 = 6182;
constexpr std::uint32_t kGetIPAlarmInListV40 = 6183;
constexpr std::uint32_t kGetAlarmOut = 1026;
constexpr std::uint32_t kGetIPAlarmOutList = 1052;
constexpr std::uint32_t kGetAlarmOutHoliday = 1250;
constexpr std::uint32_t kGetIPAlarmOutListV40 = 6185;
constexpr std::uint32_t kGetAlarmInV30 = 1024;
constexpr int kMatrixChannel = 65535;
constexpr int kAlarmInputSlots = 160;
constexpr int kIPAlarmInEntries = 128;
constexpr std::size_t kIPAlarmInEntrySize = 20;
constexpr int kFirstIPAlarmOut = 32;
constexpr int kFirstIPAlarmIn = 32;

bool InUse(const NVX_IPALARMOUTCFG& list, int entry)
{
    return list.struIPAlarmOutInfo[entry].byIPID != 0;
}

bool InUse(const tagNVX_IPALARMOUTCFG_V40& list, int entry)
{
    return list.struIPAlarmOutInfo[entry].dwIPID != 0;
}

// The alarm outputs the device has among the first 96 (its local outputs and
// the IP outputs the list names), with their holiday schedules when asked
// for. Only the device record decides failure; an output that cannot be
// read stays zero.
template <class IPList>
int ReadAlarmOutputs(int loginID, std::uint32_t listCommand, NVX_ALARMOUTCFG_V30* outputs, IPList* ipList,
                     tagNVX_HOLIDAY_HANDLE* holidays)
{
    if (loginID < 0 || !outputs || !ipList)
        return -1;
    NVX_DEVICECFG_V40 device{};
    if (ReadRecord(loginID, kGetDeviceV40, kWholeDevice, &device) != 0)
        return -1;
    const auto list = std::make_unique<IPList>();
    if (device.IPChannelCount() != 0)
        ReadRecord(loginID, listCommand, 0, list.get());
    std::vector<NVX_ALARMOUTCFG_V30> settings(NVX_MAX_ALARMOUT_V30);
    std::vector<tagNVX_HOLIDAY_HANDLE> schedules(holidays ? NVX_MAX_ALARMOUT_V30 : 0);
    for (int output = 0; output < NVX_MAX_ALARMOUT_V30; ++output) {
        const bool local = output < device.byAlarmOutPortNum;
        if (!local && (output < kFirstIPAlarmOut || !InUse(*list, output - kFirstIPAlarmOut)))
            continue;
        ReadRecord(loginID, kGetAlarmOut, output, &settings[output]);
        // Nobody asked for the schedules: spare the device 96 reads.
        if (holidays)
            ReadRecord(loginID, kGetAlarmOutHoliday, output, &schedules[output]);
    }
    std::copy(settings.begin(), settings.end(), outputs);
    if (holidays)
        std::copy(schedules.begin(), schedules.end(), holidays);
    *ipList = *list;
    return 0;
}

// Whether the device has the alarm input: a local one, or an IP one its IP
// parameters name. Plug-ins number local inputs from 0 or from 1, so the
// count itself still names a local input.
bool HasAlarmInput(int loginID, const NVX_DEVICECFG_V40& device, int number)
{
    if (number < kFirstIPAlarmIn && number <= device.byAlarmInPortNum)
        return true;
    const int entry = number - kFirstIPAlarmIn;
    if (entry < 0 || entry >= NVX_MAX_IP_ALARMIN_V30 || device.IPChannelCount() == 0)
        return false;
    const auto list = std::make_unique<tagNVX_IPALARMINCFG_V30>();
    return ReadRecord(loginID, kGetIPParaV30, 0, list.get()) == 0 && list->struIPAlarmInInfo[entry].byIPID != 0;
}

// Sends a copy of a record that holds what was read; one of size word 0
// was never read, and sending it would wipe the device's settings.
template <class Record>
int WriteReadRecord(int loginID, std::uint32_t command, int number, const Record* record, bool refuseNegative)
{
    if (loginID < 0 || (refuseNegative && number < 0) || !record)
        return -1;
    if (record->dwSize == 0) {
        Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, static_cast<std::int32_t>(NVX_ERR_PARAMETER)});
        return -1;
    }
    Record copy = *record;
    return parameter_access::WriteRecord(loginID, command, number, &copy);
}

}  // namespace

int CDeviceCfgBusiness::GetAuxAlarmInfo(int loginID, tagNVX_IPC_AUX_ALARMCFG* record)
{
    const int result = GetBlock(loginID, kGetAuxAlarm, 1, record);
    if (result != 0)
        qDebug("[device config]----error GET_IPC_AUX_ALARMCFG failed, error code (%d).", SdkError());
    return result;
}

int CDeviceCfgBusiness::SetAuxAlarmInfo(int loginID, tagNVX_IPC_AUX_ALARMCFG* record)
{
    const int result = SetBlock(loginID, kSetAuxAlarm, 1, record);
    if (result != 0)
        qDebug("[device config]----error SET_IPC_AUX_ALARMCFG failed, error code (%d).", SdkError());
    return result;
}

int CDeviceCfgBusiness::GetMatrixAlarm(int loginID, tagNVX_VIDEOPLATFORMALARMCFG* record)
{
    return GetBlock(loginID, 1130, kMatrixChannel, record);
}

int CDeviceCfgBusiness::SetMatrixAlarm(int loginID, tagNVX_VIDEOPLATFORMALARMCFG* record)
{
    return SetBlock(loginID, 1131, kMatrixChannel, record);
}

int CDeviceCfgBusiness::GetRegionParameters(int loginID, int zone, tagNVX_ALARMIN_PARAM* record)
{
    return GetByCall<true>(
        loginID, record,
        [loginID, zone](tagNVX_ALARMIN_PARAM* buffer) {
            std::uint32_t returned = 0;
            return NVX_GetDVRConfig(loginID, 1183, zone, buffer, sizeof(*buffer), &returned);
        });
}

int CDeviceCfgBusiness::SetRegionParameters(int loginID, int zone, tagNVX_ALARMIN_PARAM* record)
{
    return SetBlock(loginID, 1182, zone, record);
}

int CDeviceCfgBusiness::GetAlarmInputSettings(int loginID, NVX_ALARMINCFG_V30* inputs, NVX_IPALARMINCFG* ipList,
                                              tagNVX_HOLIDAY_HANDLE* holidays)
{
    if (loginID < 0 || !inputs || !ipList)
        return -1;
    NVX_DEVICECFG_V40 device{};
    if (ReadRecord(loginID, kGetDeviceV40, kWholeDevice, &device) != 0)
        return -1;
    const auto list = std::make_unique<NVX_IPALARMINCFG>();
    if (device.IPChannelCount() != 0)
        ReadRecord(loginID, kGetIPParaV30, 0, list.get());
    std::vector<NVX_ALARMINCFG_V30> settings(kAlarmInputSlots);
    std::vector<tagNVX_HOLIDAY_HANDLE> schedules(kAlarmInputSlots);
    int result = 0;
    for (int input = 0; input < kAlarmInputSlots; ++input) {
        const int entry = input - kFirstIPAlarmIn;
        const bool ip = entry >= 0 && entry < kIPAlarmInEntries && list->byRes[kIPAlarmInEntrySize * entry] != 0;
        if (input >= device.byAlarmInPortNum && !ip)
            continue;
        if (ReadRecord(loginID, kGetAlarmInV30, input, &settings[input]) != 0 ||
            ReadRecord(loginID, kGetAlarmInHoliday, input, &schedules[input]) != 0) {
            result = -1;
        }
    }
    std::copy(settings.begin(), settings.end(), inputs);
    if (holidays)
        std::copy(schedules.begin(), schedules.end(), holidays);
    *ipList = *list;
    return result;
}

int CDeviceCfgBusiness::GetAlarmInputParameters(int loginID, int number, tagNVX_ALARMINCFG_V40* record,
                                                tagNVX_IPALARMINCFG_V40* ipList)
{
    if (loginID < 0 || number < 0 || !record || !ipList)
        return -1;
    NVX_DEVICECFG_V40 device{};
    if (ReadRecord(loginID, kGetDeviceV40, kWholeDevice, &device) != 0)
        return -1;
    const auto list = std::make_unique<tagNVX_IPALARMINCFG_V40>();
    if (device.IPChannelCount() != 0)
        ReadRecord(loginID, kGetIPAlarmInListV40, 0, list.get());
    const auto input = std::make_unique<tagNVX_ALARMINCFG_V40>();
    const int result = ReadRecord(loginID, kGetAlarmInV40, number, input.get());
    *ipList = *list;
    *record = *input;
    return result;
}

int CDeviceCfgBusiness::GetAlarmInputHolidayParameters(int loginID, int number, tagNVX_HOLIDAY_HANDLE* record)
{
    if (loginID < 0 || number < 0 || !record)
        return -1;
    NVX_DEVICECFG_V40 device{};
    if (ReadRecord(loginID, kGetDeviceV40, kWholeDevice, &device) != 0)
        return -1;
    if (!HasAlarmInput(loginID, device, number)) {
        *record = tagNVX_HOLIDAY_HANDLE{};
        return 0;
    }
    return ReadRecord(loginID, kGetAlarmInHoliday, number, record);
}

int CDeviceCfgBusiness::SetAlarmInputSettings(int loginID, NVX_ALARMINCFG_V30* record, int number)
{
    qDebug("[device config]----set alarm input %d, %s.", number,
           QTime::currentTime().toString(QStringLiteral("mm:ss.zzz")).toLatin1().constData());
    const int result = WriteReadRecord(loginID, 1025, number, record, false);
    qDebug("[device config]----alarm input %d set %s, %s.", number, result == 0 ? "done" : "failed",
           QTime::currentTime().toString(QStringLiteral("mm:ss.zzz")).toLatin1().constData());
    return result;
}

int CDeviceCfgBusiness::SetAlarmInputParameters(int loginID, int number, tagNVX_ALARMINCFG_V40* record)
{
    return WriteReadRecord(loginID, kSetAlarmInV40, number, record, true);
}

int CDeviceCfgBusiness::SetAlarmInputHolidayParameters(int loginID, int number, tagNVX_HOLIDAY_HANDLE* record)
{
    return WriteReadRecord(loginID, kSetAlarmInHoliday, number, record, true);
}

int CDeviceCfgBusiness::SetAlarmOutputSettings(int loginID, NVX_ALARMOUTCFG_V30* record, int number)
{
    return WriteReadRecord(loginID, 1027, number, record, false);
}

int CDeviceCfgBusiness::SetAlarmOutHolidaySettings(int loginID, tagNVX_HOLIDAY_HANDLE* record, int number)
{
    return WriteReadRecord(loginID, 1251, number, record, false);
}

int CDeviceCfgBusiness::GetAlarmOutputV40Settings(int loginID, NVX_ALARMOUTCFG_V30* outputs,
                                                  tagNVX_IPALARMOUTCFG_V40* ipList, tagNVX_HOLIDAY_HANDLE* holidays)
{
    return ReadAlarmOutputs(loginID, kGetIPAlarmOutListV40, outputs, ipList, holidays);
}

int CDeviceCfgBusiness::GetAlarmOutputSettings(int loginID, NVX_ALARMOUTCFG_V30* outputs, NVX_IPALARMOUTCFG* ipList,
                                               tagNVX_HOLIDAY_HANDLE* holidays)
{
    return ReadAlarmOutputs(loginID, kGetIPAlarmOutList, outputs, ipList, holidays);
}

}  // namespace Corvane
