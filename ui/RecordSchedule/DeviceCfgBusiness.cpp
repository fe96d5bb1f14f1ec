#include "ui/RecordSchedule/DeviceCfgBusiness.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QtGlobal>

#include "NuvexSDK/AlarmInputRecords.h"
#include "NuvexSDK/EventRecords.h"
#include "ui/RecordSchedule/ParameterAccess.h"

namespace Corvane {

namespace {

using parameter_access::ReadRecord;

constexpr std::uint32_t kGetIPParaV30 = 1050;
constexpr std::uint32_t kGetAlarmInHoliday = 1248;
constexpr std::uint32_t kSetAlarmInHoliday = 1249;
constexpr std::uint32_t kGetAlarmInV40 = 6181;
constexpr std::uint32_t kSetAlarmInV40 = 6182;
constexpr std::uint32_t kGetIPAlarmInListV40 = 6183;
constexpr std::uint32_t kGetAlarmOut = 1026;
constexpr std::uint32_t kGetVideoOut = 1028;
constexpr std::uint32_t kGetIPAlarmOutList = 1052;
constexpr std::uint32_t kGetIPParaV40 = 1062;
constexpr std::uint32_t kGetDeviceV40 = 1100;
constexpr std::uint32_t kSetDeviceV40 = 1101;
constexpr std::uint32_t kGetAlarmOutHoliday = 1250;
constexpr std::uint32_t kGetIPAlarmOutListV40 = 6185;
constexpr int kWholeDevice = -1;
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

// Sends a record only when it holds what was read (size word not 0).
template <class Record>
int WriteReadRecord(int loginID, std::uint32_t command, int number, Record* record)
{
    if (loginID < 0 || number < 0 || !record)
        return -1;
    if (record->dwSize == 0)
        return 0;
    return parameter_access::WriteRecord(loginID, command, number, record);
}

// A command on the whole device (reboot, factory restore): 0 done, -1 refused.
int RunDeviceCommand(int loginID, bool (*command)(int))
{
    return loginID >= 0 && command(loginID) ? 0 : -1;
}

}  // namespace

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
    ReadRecord(loginID, kGetAlarmInV40, number, input.get());
    *ipList = *list;
    *record = *input;
    return 0;
}

int CDeviceCfgBusiness::SetAlarmInputParameters(int loginID, int number, tagNVX_ALARMINCFG_V40* record)
{
    return WriteReadRecord(loginID, kSetAlarmInV40, number, record);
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

int CDeviceCfgBusiness::SetAlarmInputHolidayParameters(int loginID, int number, tagNVX_HOLIDAY_HANDLE* record)
{
    return WriteReadRecord(loginID, kSetAlarmInHoliday, number, record);
}

int CDeviceCfgBusiness::GetDeviceV40Parameters(int loginID, NVX_DEVICECFG_V40* record)
{
    if (loginID < 0 || !record)
        return -1;
    return ReadRecord(loginID, kGetDeviceV40, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetDeviceV40Parameters(int loginID, NVX_DEVICECFG_V40* record)
{
    if (loginID < 0 || !record)
        return -1;
    return parameter_access::WriteRecord(loginID, kSetDeviceV40, kWholeDevice, record);
}

int CDeviceCfgBusiness::RebootDevice(int loginID)
{
    return RunDeviceCommand(loginID, NVX_RebootDVR);
}

int CDeviceCfgBusiness::ResetDevice(int loginID)
{
    return RunDeviceCommand(loginID, NVX_RestoreConfig);
}

int CDeviceCfgBusiness::GetIPParametersV40(int loginID, tagNVX_IPPARACFG_V40* record)
{
    return GetGroupIPParametersV40(loginID, 0, record);
}

int CDeviceCfgBusiness::GetGroupIPParametersV40(int loginID, int group, tagNVX_IPPARACFG_V40* record)
{
    if (loginID < 0 || group < 0 || !record)
        return -1;
    return ReadRecord(loginID, kGetIPParaV40, group, record);
}

int CDeviceCfgBusiness::GetVideoOutInfo(int loginID, NVX_VIDEOOUT_V30* record)
{
    if (loginID < 0 || !record)
        return -1;
    if (ReadRecord(loginID, kGetVideoOut, kWholeDevice, record) != 0) {
        qDebug("[device config]----error GET_VIDEOOUTCFG failed, error code (%d).",
               static_cast<int>(NVX_GetLastError()));
        return -1;
    }
    return 0;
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
