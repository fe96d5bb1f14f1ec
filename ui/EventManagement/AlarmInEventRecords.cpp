// The alarm-input page's records by the input's type: a device input's own
// record (6181) with its holiday day, or one wireless or the call-help record
// of the camera's auxiliary alarms. The cycle of the camera pages runs them;
// this file maps its hooks onto the record of the loaded type.

#include "ui/EventManagement/AlarmInEventConfig.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Featrix/EventCapability.h"
#include "NuvexSDK/AlarmInputRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "ui/EventManagement/AlarmInEventShared.h"
#include "ui/RecordSchedule/DeviceCfgBusiness.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"

namespace alarm_in_page {

constexpr int kFlagOutputs = NVX_MAX_ALARMOUT_V30;    // outputs a camera alarm's flags name
constexpr int kFlagChannels = NVX_MAX_CHANNUM_GROUP;  // channels a camera alarm's flags name

// match replaces an earlier one's; all zero when none has it.
tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG FindWireless(const tagNVX_IPC_AUX_ALARMCFG& block, int id)
{
    tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG found{};
    for (const NVX_IPC_AUX_ALARM& alarm : block.struAlarm) {
        if (alarm.byAlarmType != NVX_AUX_ALARM_WIRELESS)
            continue;
        for (int i = 0; i < NVX_MAX_WIRELESS_ALARMS; ++i) {
            tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG record{};
            std::memcpy(&record, alarm.byAlarm + i * sizeof(record), sizeof(record));
            if (record.byID == id) {
                found = record;
                break;
            }
        }
    }
    return found;
}

// The first call-help record; all zero when the block has none.
tagNVX_IPC_CALLHELP_ALARMCFG FindCallHelp(const tagNVX_IPC_AUX_ALARMCFG& block)
{
    tagNVX_IPC_CALLHELP_ALARMCFG found{};
    for (const NVX_IPC_AUX_ALARM& alarm : block.struAlarm) {
        if (alarm.byAlarmType == NVX_AUX_ALARM_CALLHELP) {
            std::memcpy(&found, alarm.byAlarm, sizeof(found));
            break;
        }
    }
    return found;
}

bool Same(const void* a, const void* b, std::size_t size)
{
    return std::memcmp(a, b, size) == 0;
}

}  // namespace alarm_in_page

// ---------------------------------------------------------------- records (worker)

void CAlarmInEventConfig::ResetEventRecords()
{
    *m_pRecords = Records();
}

bool CAlarmInEventConfig::ReadEventRecords()
{
    ResetEventRecords();
    const int login = m_iCurLoginID;
    if (login == -1)
        return false;
    Records& records = *m_pRecords;
    m_pDeviceCfg->GetAlarmInputHolidayParameters(login, m_iChannel, &records.holiday[aip::kCurrent]);
    records.holiday[aip::kBaseline] = records.holiday[aip::kCurrent];
    const int kind = aip::KindOf(m_iAlarmInType);
    if (kind == DeviceInput) {
        const auto ipList = std::make_unique<tagNVX_IPALARMINCFG_V40>();
        const int read =
            m_pDeviceCfg->GetAlarmInputParameters(login, m_iChannel, &records.input[aip::kCurrent], ipList.get());
        records.input[aip::kBaseline] = records.input[aip::kCurrent];
        m_bHoliday = m_pStreamCfg->ParaseAllHolidayEnable(login);
        // A record the device did not give is no state to write back.
        if (read < 0 || records.input[aip::kCurrent].dwSize == 0) {
            m_iReadError = static_cast<int>(NVX_GetLastError());
            return false;
        }
        return true;
    }
    if (kind != WirelessAlarm && kind != CallHelpAlarm)
        return false;
    const auto block = std::make_unique<tagNVX_IPC_AUX_ALARMCFG>();
    if (m_pStreamCfg->GetAuxAlarmInfo(login, m_iRelatedChannel, block.get()) < 0) {
        m_iReadError = static_cast<int>(NVX_GetLastError());
        return false;
    }
    if (kind == WirelessAlarm)
        records.wireless[aip::kCurrent] = records.wireless[aip::kBaseline] = aip::FindWireless(*block, m_iChannel);
    else
        records.callHelp[aip::kCurrent] = records.callHelp[aip::kBaseline] = aip::FindCallHelp(*block);
    return true;
}

bool CAlarmInEventConfig::WriteEventRecords(const ParameterStruct& target)
{
    Records& records = *m_pRecords;
    int result = -1;
    switch (aip::KindOf(m_iAlarmInType)) {
        case DeviceInput:
            result =
                m_pDeviceCfg->SetAlarmInputParameters(target.iLoginID, target.iChannel, &records.input[aip::kCurrent]);
            break;
        case WirelessAlarm:
            result = m_pStreamCfg->SetSingleWirelessAlarm(target.iLoginID, target.iSubID, target.iChannel,
                                                          &records.wireless[aip::kCurrent]);
            break;
        case CallHelpAlarm:
            result = m_pStreamCfg->SetCallHelpAlarm(target.iLoginID, target.iSubID, &records.callHelp[aip::kCurrent]);
            break;
        default:
            return false;
    }
    if (result < 0)
        return false;
    return m_pDeviceCfg->SetAlarmInputHolidayParameters(target.iLoginID, target.iChannel,
                                                        &records.holiday[aip::kCurrent]) >= 0;
}

bool CAlarmInEventConfig::CopyEventRecords(const ParameterStruct& target)
{
    const int login = target.iLoginID;
    const Records& source = *m_pRecords;
    const int kind = aip::KindOf(m_iAlarmInType);
    if (kind == DeviceInput) {
        const auto record = std::make_unique<tagNVX_ALARMINCFG_V40>();
        const auto ipList = std::make_unique<tagNVX_IPALARMINCFG_V40>();
        // A target record the device did not give is not written over.
        if (m_pDeviceCfg->GetAlarmInputParameters(login, target.iChannel, record.get(), ipList.get()) < 0 ||
            record->dwSize == 0)
            return false;
        const tagNVX_ALARMINCFG_V40& mine = source.input[aip::kCurrent];
        if (m_struCopyItems.bEnable) {
            record->byAlarmInHandle = mine.byAlarmInHandle;
            if (record->byAlarmInHandle != 0)
                record->dwHandleType |= kHandleEnable;
        }
        if (m_struCopyItems.bSchedule) {
            std::memcpy(record->struAlarmTime, mine.struAlarmTime, sizeof(mine.struAlarmTime));
            NVX_DEVICECFG_V40 device{};
            tagNVX_HOLIDAY_HANDLE holiday = source.holiday[aip::kCurrent];
            if (m_pDeviceCfg->GetDeviceV40Parameters(login, &device) != -1)
                m_pDeviceCfg->SetAlarmInputHolidayParameters(login, target.iChannel, &holiday);
        }
        bool reboot = false;
        if (m_struCopyItems.bRegions && record->byAlarmType != mine.byAlarmType) {
            record->byAlarmType = mine.byAlarmType;
            Featrix::BasicCapability capability{std::string()};
            Featrix::CapabilityError error;
            error.iCode = -1;
            Featrix::BasicCapability::GetBasicCapability(capability, error, login);
            reboot = capability.AlarmStatusNeedsReboot();
        }
        if (m_pDeviceCfg->SetAlarmInputParameters(login, target.iChannel, record.get()) < 0)
            return false;
        // Only a status the device took waits for its reboot.
        if (reboot)
            m_listReboot.append(target);
        return true;
    }
    const auto block = std::make_unique<tagNVX_IPC_AUX_ALARMCFG>();
    if (m_pStreamCfg->GetAuxAlarmInfo(login, target.iSubID, block.get()) < 0)
        return false;
    if (kind == WirelessAlarm) {
        tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG record = aip::FindWireless(*block, target.iChannel);
        if (m_struCopyItems.bEnable) {
            record.byAlarmHandle = source.wireless[aip::kCurrent].byAlarmHandle;
            if (record.byAlarmHandle != 0)
                record.dwHandleType |= kHandleEnable;
        }
        return m_pStreamCfg->SetSingleWirelessAlarm(login, target.iSubID, target.iChannel, &record) >= 0;
    }
    if (kind == CallHelpAlarm) {
        tagNVX_IPC_CALLHELP_ALARMCFG record = aip::FindCallHelp(*block);
        if (m_struCopyItems.bEnable) {
            const tagNVX_IPC_CALLHELP_ALARMCFG& mine = source.callHelp[aip::kCurrent];
            record.byAlarmHandle = mine.byAlarmHandle;
            if (mine.byAlarmHandle != 0 && (mine.dwHandleType & kHandleEnable) != 0)
                record.dwHandleType |= kHandleEnable;
            else
                record.dwHandleType &= ~kHandleEnable;
        }
        return m_pStreamCfg->SetCallHelpAlarm(login, target.iSubID, &record) >= 0;
    }
    return false;
}

bool CAlarmInEventConfig::EventRecordsChanged() const
{
    const Records& r = *m_pRecords;
    bool changed = !aip::Same(&r.holiday[aip::kCurrent], &r.holiday[aip::kBaseline], sizeof(r.holiday[aip::kCurrent]));
    switch (aip::KindOf(m_iAlarmInType)) {
        case DeviceInput:
            return changed ||
                   !aip::Same(&r.input[aip::kCurrent], &r.input[aip::kBaseline], sizeof(r.input[aip::kCurrent]));
        case WirelessAlarm:
            return changed || !aip::Same(&r.wireless[aip::kCurrent], &r.wireless[aip::kBaseline],
                                         sizeof(r.wireless[aip::kCurrent]));
        case CallHelpAlarm:
            return changed || !aip::Same(&r.callHelp[aip::kCurrent], &r.callHelp[aip::kBaseline],
                                         sizeof(r.callHelp[aip::kCurrent]));
        default:
            return changed;
    }
}

void CAlarmInEventConfig::CommitEventRecords()
{
    Records& r = *m_pRecords;
    r.input[aip::kBaseline] = r.input[aip::kCurrent];
    r.holiday[aip::kBaseline] = r.holiday[aip::kCurrent];
    r.wireless[aip::kBaseline] = r.wireless[aip::kCurrent];
    r.callHelp[aip::kBaseline] = r.callHelp[aip::kCurrent];
}

void CAlarmInEventConfig::RevertEventRecords()
{
    Records& r = *m_pRecords;
    r.input[aip::kCurrent] = r.input[aip::kBaseline];
    r.holiday[aip::kCurrent] = r.holiday[aip::kBaseline];
    r.wireless[aip::kCurrent] = r.wireless[aip::kBaseline];
    r.callHelp[aip::kCurrent] = r.callHelp[aip::kBaseline];
}

CCameraEventConfigBase::RecordFields CAlarmInEventConfig::Fields(bool baseline)
{
    Records& r = *m_pRecords;
    const int which = baseline ? aip::kBaseline : aip::kCurrent;
    RecordFields fields;
    // Camera alarms keep no schedule here: the input record's stays unused.
    fields.pSchedule = &r.input[which].struAlarmTime[0][0];
    switch (aip::KindOf(m_iAlarmInType)) {
        case WirelessAlarm:
            fields.pEnable = &r.wireless[which].byAlarmHandle;
            fields.pHandleType = reinterpret_cast<std::uint8_t*>(&r.wireless[which].dwHandleType);
            break;
        case CallHelpAlarm:
            fields.pEnable = &r.callHelp[which].byAlarmHandle;
            fields.pHandleType = reinterpret_cast<std::uint8_t*>(&r.callHelp[which].dwHandleType);
            break;
        default:
            fields.pEnable = &r.input[which].byAlarmInHandle;
            fields.pHandleType = reinterpret_cast<std::uint8_t*>(&r.input[which].dwHandleType);
            fields.pHoliday = r.holiday[which].struAlarmTime;
            break;
    }
    return fields;
}

// ---------------------------------------------------------------- linkage lists

std::vector<bool> CAlarmInEventConfig::AlarmOutMarks() const
{
    std::vector<bool> marks(kAlarmOutMarks, false);
    const int kind = aip::KindOf(m_iAlarmInType);
    if (const std::uint8_t* flags = m_pRecords->OutputFlags(kind, aip::kCurrent)) {
        for (int i = 0; i < aip::kFlagOutputs; ++i)
            marks[i] = flags[i] != 0;
        return marks;
    }
    const tagNVX_ALARMINCFG_V40& record = m_pRecords->input[aip::kCurrent];
    for (std::uint32_t entry : record.dwRelAlarmOut) {
        if (entry == kEmptyEntry)
            break;
        if (entry < static_cast<std::uint32_t>(kAlarmOutMarks))
            marks[entry] = true;
    }
    return marks;
}

void CAlarmInEventConfig::StoreAlarmOuts(const std::vector<int>& outputs)
{
    const int kind = aip::KindOf(m_iAlarmInType);
    if (std::uint8_t* flags = m_pRecords->OutputFlags(kind, aip::kCurrent)) {
        std::memset(flags, 0, aip::kFlagOutputs);
        for (int output : outputs) {
            if (output >= 0 && output < aip::kFlagOutputs)
                flags[output] = 1;
        }
        return;
    }
    tagNVX_ALARMINCFG_V40& record = m_pRecords->input[aip::kCurrent];
    std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), kEmptyEntry);
    std::uint32_t count = 0;
    for (int output : outputs) {
        if (output >= 0 && output < kAlarmOutMarks)
            record.dwRelAlarmOut[count++] = static_cast<std::uint32_t>(output);
    }
    record.dwRelAlarmOutNum = count;
}

bool CAlarmInEventConfig::AlarmOutsAsBaseline() const
{
    Records& r = *m_pRecords;
    const int kind = aip::KindOf(m_iAlarmInType);
    if (const std::uint8_t* flags = r.OutputFlags(kind, aip::kCurrent))
        return aip::Same(flags, r.OutputFlags(kind, aip::kBaseline), aip::kFlagOutputs);
    return aip::Same(r.input[aip::kCurrent].dwRelAlarmOut, r.input[aip::kBaseline].dwRelAlarmOut,
                     sizeof(r.input[0].dwRelAlarmOut));
}

void CAlarmInEventConfig::RestoreAlarmOuts()
{
    Records& r = *m_pRecords;
    const int kind = aip::KindOf(m_iAlarmInType);
    if (std::uint8_t* flags = r.OutputFlags(kind, aip::kCurrent)) {
        std::memcpy(flags, r.OutputFlags(kind, aip::kBaseline), aip::kFlagOutputs);
        return;
    }
    std::memcpy(r.input[aip::kCurrent].dwRelAlarmOut, r.input[aip::kBaseline].dwRelAlarmOut,
                sizeof(r.input[0].dwRelAlarmOut));
    r.input[aip::kCurrent].dwRelAlarmOutNum = r.input[aip::kBaseline].dwRelAlarmOutNum;
}

std::vector<bool> CAlarmInEventConfig::RecordChanMarks() const
{
    std::vector<bool> marks(kRecordChanMarks, false);
    const int kind = aip::KindOf(m_iAlarmInType);
    if (const std::uint8_t* flags = m_pRecords->ChannelFlags(kind, aip::kCurrent)) {
        for (int c = 0; c < aip::kFlagChannels; ++c)
            marks[c] = flags[c] != 0;
        return marks;
    }
    for (std::uint32_t entry : m_pRecords->input[aip::kCurrent].dwRelRecordChan) {
        if (entry == 0 || entry == kEmptyEntry)
            break;
        if (entry <= static_cast<std::uint32_t>(kRecordChanMarks))
            marks[entry - 1] = true;
    }
    return marks;
}

void CAlarmInEventConfig::StoreRecordChans(const std::vector<int>& channels)
{
    // Decoding devices show no record table: their lists stay as read.
    if (!HasRecordLinkage())
        return;
    const int kind = aip::KindOf(m_iAlarmInType);
    if (std::uint8_t* flags = m_pRecords->ChannelFlags(kind, aip::kCurrent)) {
        std::memset(flags, 0, aip::kFlagChannels);
        for (int channel : channels) {
            if (channel >= 0 && channel < aip::kFlagChannels)
                flags[channel] = 1;
        }
        return;
    }
    tagNVX_ALARMINCFG_V40& record = m_pRecords->input[aip::kCurrent];
    std::fill(std::begin(record.dwRelRecordChan), std::end(record.dwRelRecordChan), kEmptyEntry);
    std::uint32_t count = 0;
    for (int channel : channels) {
        if (channel >= 0 && channel < kRecordChanMarks)
            record.dwRelRecordChan[count++] = static_cast<std::uint32_t>(channel + 1);
    }
    record.dwRelRecordChanNum = count;
}
