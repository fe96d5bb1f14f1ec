#include "ui/AlarmEvent/AlarmForHelpDlg.h"

#include <QVector>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/AlarmHostControl.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/HelpCallStation.h"
#include "NuvexSDK/ManualThermometry.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Error.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractChannelStruct.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/Remote/BroadcastCtrl.h"
#include "ui/MainWindow/ToolDialogs/BroadcastMgr.h"

namespace Corvane {

const std::string kHelpCallCID1129 = "1129";
const std::string kHelpCallCID1976 = "1976";
const std::string kHelpCallEndCID3129 = "3129";
const std::string kHelpCallEndCID3976 = "3976";

namespace {

constexpr std::uint32_t kGetVolumeIn = 6355;
constexpr std::uint32_t kSetVolumeIn = 6356;
constexpr std::uint32_t kGetVolumeOut = 6369;
constexpr std::uint32_t kSetVolumeOut = 6370;
constexpr std::uint32_t kGetOutputs = 2228;
constexpr std::uint32_t kGetRingTime = 16004;
constexpr std::uint32_t kStationType = 149;

// A zero-filled station record carrying its own size in its first word.
template <std::size_t Size>
std::array<std::uint8_t, Size> Record()
{
    std::array<std::uint8_t, Size> record{};
    const auto size = static_cast<std::uint32_t>(Size);
    std::memcpy(record.data(), &size, sizeof size);
    return record;
}

// The station refused: its error becomes the current one.
bool Refused()
{
    Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, std::int32_t(NVX_GetLastError())});
    return false;
}

template <std::size_t Size>
bool ReadRecord(int loginID, std::uint32_t command, int channel, std::array<std::uint8_t, Size>& record)
{
    std::uint32_t returned = 0;
    return NVX_GetDVRConfig(loginID, command, channel, record.data(), Size, &returned) || Refused();
}

bool GetVolume(int loginID, std::uint32_t command, unsigned short& volume)
{
    auto record = Record<52>();
    if (!ReadRecord(loginID, command, 1, record))
        return false;
    std::memcpy(&volume, record.data() + 4, sizeof volume);
    return true;
}

bool SetVolume(int loginID, std::uint32_t read, std::uint32_t write, unsigned short volume)
{
    auto record = Record<52>();
    if (!ReadRecord(loginID, read, 1, record))
        return false;
    std::memcpy(record.data() + 4, &volume, sizeof volume);
    return NVX_SetDVRConfig(loginID, write, 1, record.data(), std::uint32_t(record.size())) || Refused();
}

}  // namespace

AlarmForHelpMgr::AlarmForHelpMgr(QObject* parent) : QObject(parent) {}

AlarmForHelpMgr::~AlarmForHelpMgr() = default;

bool AlarmForHelpMgr::GetVolumnIn(int loginID, unsigned short& volume) const
{
    return GetVolume(loginID, kGetVolumeIn, volume);
}

bool AlarmForHelpMgr::GetVolumnOut(int loginID, unsigned short& volume) const
{
    return GetVolume(loginID, kGetVolumeOut, volume);
}

bool AlarmForHelpMgr::SetVolumnIn(int loginID, unsigned short volume)
{
    return SetVolume(loginID, kGetVolumeIn, kSetVolumeIn, volume);
}

bool AlarmForHelpMgr::SetVolumnOut(int loginID, unsigned short volume)
{
    return SetVolume(loginID, kGetVolumeOut, kSetVolumeOut, volume);
}

bool AlarmForHelpMgr::AssistantControl(int loginID, EnumAssistantControl control, bool open)
{
    if (control != AssistantElectricLock && control != AssistantSiren && control != AssistantAlarmLamp)
        return false;
    return NVX_AlarmHostAssistantControl(loginID, control, 1, open ? 1 : 0) || Refused();
}

bool AlarmForHelpMgr::GetOtherStatus(int loginID, EnumOtherStatus status, bool& open) const
{
    auto record = Record<1292>();
    if (!ReadRecord(loginID, kGetOutputs, -1, record))
        return false;
    if (status < StatusAlarmLamp || status > StatusSiren)
        return false;
    const std::uint8_t state = record[4 + std::size_t(status)];
    if (state > 1)
        return false;
    open = state == 1;
    return true;
}

bool AlarmForHelpMgr::GetMaxRingTime(int loginID, unsigned int& ringTime)
{
    auto record = Record<264>();
    if (!ReadRecord(loginID, kGetRingTime, -1, record) || record[4] != 5)
        return false;
    std::memcpy(&ringTime, record.data() + 12, sizeof ringTime);
    return true;
}

bool AlarmForHelpMgr::GetCallWaitTime(int loginID, unsigned short& waitTime)
{
    auto record = Record<520>();
    tagNVX_STD_CONFIG config{};
    config.lpOutBuffer = record.data();
    config.dwOutSize = std::uint32_t(record.size());
    if (!NVX_GetSTDConfig(loginID, NVX_GET_CALL_WAIT_TIME, &config))
        return Refused();
    std::memcpy(&waitTime, record.data() + 6, sizeof waitTime);
    return true;
}

bool AlarmForHelpMgr::AlarmControl(int loginID, EnumAlarmControl control, EnumEmergenceType type)
{
    auto record = Record<516>();
    record[4] = std::uint8_t(control);
    record[5] = std::uint8_t(type);
    tagNVX_STD_CONTROL command{};
    command.lpCondBuffer = record.data();
    command.dwCondSize = std::uint32_t(record.size());
    return NVX_STDControl(loginID, NVX_HELP_CALL_CONTROL, &command) || Refused();
}

bool AlarmForHelpMgr::DeviceIsBroadcast(corvane::IAbstractDevice* device, int channel)
{
    if (!device)
        return false;
    QVector<CBroadcastDevice> queue;
    CorvaGUIToolkit::CUiSingleton<CBroadcastMgr>::Instance()->GetBroadcastedDevices(queue);
    return std::any_of(queue.begin(), queue.end(), [device, channel](const CBroadcastDevice& queued) {
        return queued.iChannel == channel && IsSameBroadcastDevice(queued.pDevice, device);
    });
}

bool AlarmForHelpMgr::StopDeviceBroadcast(corvane::IAbstractDevice* device, int channel)
{
    CorvaGUIToolkit::CUiSingleton<CBroadcastMgr>::Instance()->RemoveFromBroadcastQueue(device, channel);
    Foundry::CSingleton<corvane::CBroadcastCtrl>::Instance()->StopBroadcast();
    return true;
}

bool AlarmForHelpMgr::CompareCameraID(std::string deviceGUID, unsigned int cameraID) const
{
    corvane::IAbstractMarbDeviceManager* marb = corvane::CInterfaceSet::Instance()->GetIAbstractMarbDeviceManager();
    corvane::AbstractMarbDeviceStruct station;
    if (!marb || !marb->GetAbstractDeviceStructByDeviceGUID(station, deviceGUID) ||
        std::uint32_t(station.DeviceType) != kStationType)
        return false;
    const CPublicClientController* client =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    const Dataloom::CEncodeLogicModel* tree = client ? client->GetEncodeGroupMgrModel() : nullptr;
    std::vector<corvane::AbstractChannelStruct> channels;
    if (!tree || !marb->GetAbstractChannelStructs(channels, deviceGUID) || channels.size() != 1)
        return false;
    const corvane::ICamera* camera = tree->FindCameraByDeviceGUIDChannelNo(
        station.DeviceCategory, deviceGUID, int(channels.front().ChannelNo), false);
    return camera && camera->GetCameraID() == cameraID;
}

}  // namespace Corvane
