#include "ui/MainWindow/ToolDialogs/AlarmIOConfig.h"

#include <algorithm>
#include <cstring>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractAlarmOutput.h"
#include "logical/PublicInterface/IAbstractDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"

namespace Corvane {

namespace {

constexpr char kAlarmIOLogger[] = "Kelm";
constexpr std::uint32_t kDeviceRecordCommand = 1100;
constexpr std::uint32_t kAlarmOutSettingsCommand = 1026;
constexpr std::uint32_t kIPAlarmOutListCommand = 1052;
constexpr int kFirstIPOutput = 32;
constexpr int kStateOn = 1;
constexpr int kStateOff = 0;

// Reads a whole record: a device that answers fewer or more bytes than the
// record has is logged and taken as failed.
template <class Record>
bool ReadRecord(int loginID, std::uint32_t command, int channel, Record& record, const char* failure)
{
    std::memset(&record, 0, sizeof record);
    std::uint32_t returned = 0;
    if (!NVX_GetDVRConfig(loginID, command, channel, &record, sizeof record, &returned)) {
        if (failure)
            FOUNDRY_LOG_ERROR(kAlarmIOLogger, "%s", failure);
        return false;
    }
    if (returned != sizeof record) {
        FOUNDRY_LOG_ERROR(kAlarmIOLogger, "NuvexSDK: command %u answered %u bytes of a %zu-byte record.", command,
                          returned, sizeof record);
        return false;
    }
    return true;
}

bool ReadOutputSettings(int loginID, int output, AlarmOutConfigParam& param)
{
    NVX_ALARMOUTCFG_V30 settings;
    if (!ReadRecord(loginID, kAlarmOutSettingsCommand, output, settings,
                    "NuvexSDK: Get Device Alarmout Configuration Failed."))
        return false;
    std::memcpy(param.settings.data(), &settings, sizeof settings);
    return true;
}

// The plug-in's element of the output records the state the device took.
void RecordElementState(int loginID, int output, bool on)
{
    auto* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    corvane::IAbstractMarbDeviceManager* manager = controller ? controller->GetMarbDeviceManager() : nullptr;
    corvane::AbstractMarbDeviceStruct device;
    if (!manager || !manager->GetAbstractDeviceStruct(device, loginID))
        return;
    std::vector<corvane::IAbstractAlarmOutput*> elements;
    manager->CreateAbstractAlarmOutputCopys(elements, device.DeviceGUID, 0);
    // The plug-in numbers the outputs from 1.
    const auto found = std::find_if(elements.begin(), elements.end(), [output](corvane::IAbstractAlarmOutput* element) {
        return element->GetAlarmOutputNo() == output + 1;
    });
    if (found != elements.end())
        (*found)->SetOpened(on);
    for (corvane::IAbstractAlarmOutput* element : elements)
        manager->DestroyAbstractAlarmOutputCopy(element);
}

}  // namespace

bool CAlarmOutControllor::GetDeviceAlarmOut(corvane::IAbstractDevice* device, std::vector<AlarmOutConfigParam>& outputs)
{
    if (!device)
        return false;
    outputs.clear();
    const int loginID = device->GetLoginUserID();
    m_nLoginUserID = loginID;
    if (loginID < 0)
        return false;
    NVX_DEVICECFG_V40 record;
    if (!ReadRecord(loginID, kDeviceRecordCommand, -1, record, "NuvexSDK: Get Device Configuration Failed."))
        return false;
    int own = record.byAlarmOutPortNum;
    if (own > kMaxOwnOutputs) {
        FOUNDRY_LOG_ERROR(kAlarmIOLogger,
                          "Device %s reports %d own alarm outputs; those from %d on share the IP outputs' numbers, "
                          "only %d are listed.",
                          device->GetDeviceName().c_str(), own, kMaxOwnOutputs, kMaxOwnOutputs);
        own = kMaxOwnOutputs;
    }
    if (!ReadOwnOutputs(loginID, own, outputs))
        return false;
    return record.IPChannelCount() == 0 || ReadIPOutputs(loginID, outputs);
}

bool CAlarmOutControllor::ReadOwnOutputs(int loginID, int count, std::vector<AlarmOutConfigParam>& outputs) const
{
    for (int i = 0; i < count; ++i) {
        AlarmOutConfigParam param{i, 0, i, i, {}};
        if (!ReadOutputSettings(loginID, i, param))
            return false;
        outputs.push_back(param);
    }
    return true;
}

// The IP list's entries count up to the first empty one.
bool CAlarmOutControllor::ReadIPOutputs(int loginID, std::vector<AlarmOutConfigParam>& outputs) const
{
    NVX_IPALARMOUTCFG list;
    if (!ReadRecord(loginID, kIPAlarmOutListCommand, 0, list, nullptr))
        return false;
    for (int k = 0; k < kMaxIPOutputs && list.struIPAlarmOutInfo[k].byIPID != 0; ++k) {
        const NVX_IPALARMOUTINFO& entry = list.struIPAlarmOutInfo[k];
        AlarmOutConfigParam param{kFirstIPOutput + k, 1, entry.byAlarmOut, entry.byIPID - 1, {}};
        if (!ReadOutputSettings(loginID, param.nOutputNo, param))
            return false;
        outputs.push_back(param);
    }
    return true;
}

bool CAlarmOutControlState::ReadStates(int loginID, AlarmOutStates& states)
{
    states.fill(0);
    NVX_ALARMOUTSTATUS_V30 block;
    std::memset(&block, 0, sizeof block);
    if (loginID < 0 || !NVX_GetAlarmOut_V30(loginID, &block))
        return false;
    std::copy(std::begin(block.Output), std::end(block.Output), states.begin());
    return true;
}

bool CAlarmOutControlState::SetDevice(corvane::IAbstractDevice* device)
{
    if (!device)
        return false;
    m_nLoginUserID = device->GetLoginUserID();
    return ReadStates(m_nLoginUserID, m_states);
}

bool CAlarmOutControlState::Init()
{
    return ReadStates(m_nLoginUserID, m_states);
}

std::uint8_t CAlarmOutControlState::GetStateByChannel(int output) const
{
    return output >= 0 && output < static_cast<int>(m_states.size()) ? m_states[output] : 0;
}

bool CAlarmOutControlState::SetAlarmOn(int output)
{
    return Switch(output, kStateOn);
}

bool CAlarmOutControlState::SetAlarmOff(int output)
{
    return Switch(output, kStateOff);
}

bool CAlarmOutControlState::Switch(int output, int state)
{
    m_uLastError = 0;
    if (output < 0 || output >= static_cast<int>(m_states.size()))
        return false;
    if (!NVX_SetAlarmOut(m_nLoginUserID, output, state)) {
        m_uLastError = NVX_GetLastError();
        return false;
    }
    RecordElementState(m_nLoginUserID, output, state == kStateOn);
    return true;
}

}  // namespace Corvane
