// A camera's recording on a storage server in CServerRecordCfg: the server's
// channel list and the camera's channel record loaded, shown, compared,
// saved and copied, the advanced settings, a CVR's related disk and the
// quota. How the held channel list describes a camera, and how a camera is
// added to it, changed and removed, is in ServerRecordCfgChannels.cpp.
#include "ui/RecordSchedule/ServerRecordCfg.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include <QCoreApplication>

#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "ui/RecordSchedule/AdvancedRecordCfg.h"
#include "ui/RecordSchedule/CameraParameterStruct.h"
#include "ui/RecordSchedule/DeviceErrorText.h"
#include "ui/RecordSchedule/RecordScheduleParameter.h"
#include "ui/RecordSchedule/ScheduleSlots.h"
#include "ui/RecordSchedule/ServerRecordCfgShared.h"

namespace Corvane {

using namespace server_record_cfg;

namespace {

QString LoginFailedText()
{
    return QCoreApplication::translate("CServerRecordCfg", "Login failed!");
}

}  // namespace

CServerRecordCfg::CServerRecordCfg(QWidget* parent, CRecordScheduleParameter& parameter)
    : m_pParent(parent), m_parameter(parameter)
{
}

std::optional<corvane::AbstractMarbDeviceStruct> CServerRecordCfg::Server(const std::string& guid)
{
    corvane::AbstractMarbDeviceStruct server;
    if (guid.empty() || !Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(
                            server, guid)) {
        return std::nullopt;
    }
    return server;
}

bool CServerRecordCfg::ReadServer(const corvane::AbstractMarbDeviceStruct& server)
{
    if (!m_parameter.GetStorageServerParameter(server.UserID, server.DeviceType)) {
        m_strLastError = LastDeviceErrorText();
        return false;
    }
    return true;
}

bool CServerRecordCfg::GetStorageServerParameter(const std::string& serverGUID)
{
    if (serverGUID == m_strServerGUID)
        return true;
    m_strServerGUID.clear();
    m_parameter.GetStorageServerParameter(-1, 0);
    const std::optional<corvane::AbstractMarbDeviceStruct> server = Server(serverGUID);
    if (!server || !ReadServer(*server))
        return false;
    if (server->UserID == -1) {
        m_strLastError = LoginFailedText();
        return false;
    }
    m_strServerGUID = serverGUID;
    return true;
}

bool CServerRecordCfg::GetChannelRecordParameter(const CameraParameterStruct& camera)
{
    m_bAdvanceChanged = false;
    m_advanceParam = RecordAdvanceParam();
    m_nLoadedHDNo = -1;
    m_nServerChannelNo = -1;
    m_parameter.m_struServerRecordV40 = NVX_RECORD_V40{};
    m_parameter.m_struChanGroupRecordStatus = tagNVX_CHAN_GROUP_RECORD_STATUS{};
    m_parameter.m_struStorageServerSwitch = tagNVX_STORAGE_SERVER_SWITCH_CFG{};
    const std::optional<corvane::AbstractMarbDeviceStruct> server = Server(m_strServerGUID);
    if (!server)
        return true;
    int channel = -1;
    if (MatchServerChannelNo(camera, channel)) {
        m_nServerChannelNo = channel;
        if (!m_parameter.GetServerChannelRecordParameter(server->UserID, channel, server->DeviceType == kCVR) ||
            (server->DeviceType == kPCServer && !m_parameter.GetServerChannelSwitchParameter(server->UserID, channel))) {
            m_strLastError = LastDeviceErrorText();
            return false;
        }
    }
    m_advanceParam = RecordAdvanceParam::Of(m_parameter.m_struServerRecordV40);
    if (server->UserID == -1) {
        m_strLastError = LoginFailedText();
        return false;
    }
    return true;
}

bool CServerRecordCfg::IsEnableRecord()
{
    m_bEnableRecord = m_parameter.m_struServerRecordV40.dwRecord != 0;
    return m_bEnableRecord;
}

bool CServerRecordCfg::IsEnablePicture()
{
    m_bEnablePicture = m_parameter.m_struStorageServerSwitch.byPicture[0] != 0;
    return m_bEnablePicture;
}

bool CServerRecordCfg::IsEnableAddInfo()
{
    m_bEnableAddInfo = m_parameter.m_struStorageServerSwitch.byAddInfo[0] != 0;
    return m_bEnableAddInfo;
}

void CServerRecordCfg::SetEnableRecord(bool enable)
{
    // A word that already reads as asked keeps the device's value.
    std::uint32_t& word = m_parameter.m_struServerRecordV40.dwRecord;
    if ((word != 0) != enable)
        word = enable ? 1 : 0;
}

void CServerRecordCfg::SetEnablePicture(bool enable)
{
    std::memset(m_parameter.m_struStorageServerSwitch.byPicture, enable ? 1 : 0, kSlots);
}

void CServerRecordCfg::SetEnableAddInfo(bool enable)
{
    std::memset(m_parameter.m_struStorageServerSwitch.byAddInfo, enable ? 1 : 0, kSlots);
}

void CServerRecordCfg::GetScheduleTemplateData(CorvaGUIToolkit::ScheduleMap& schedule)
{
    m_mapSchedule = schedule_slots::ReadWeek(m_parameter.m_struServerRecordV40);
    schedule = m_mapSchedule;
}

void CServerRecordCfg::SetScheduleTemplateData(const CorvaGUIToolkit::ScheduleMap& schedule)
{
    schedule_slots::WriteWeek(schedule, m_parameter.m_struServerRecordV40);
}

bool CServerRecordCfg::IsChanged(const std::string& serverGUID, const std::string& loadedServerGUID, bool recordOn,
                                 const CorvaGUIToolkit::ScheduleMap& schedule, int relatedHDNo, bool pictureOn,
                                 bool addInfoOn) const
{
    if (serverGUID != loadedServerGUID)
        return true;
    if (m_strServerGUID.empty())
        return false;
    if (recordOn != m_bEnableRecord || pictureOn != m_bEnablePicture || addInfoOn != m_bEnableAddInfo ||
        !schedule_slots::SameSchedule(schedule, m_mapSchedule) || relatedHDNo != m_nLoadedHDNo) {
        return true;
    }
    return m_bAdvanceChanged;
}

bool CServerRecordCfg::WriteGroup(int loginID, int group)
{
    if (m_parameter.SetStorageServerParameter(loginID, group))
        return true;
    m_strLastError = LastDeviceErrorText();
    return false;
}

// Takes the channel off the server whose list the cache holds and writes its
// group back; a failed write puts the group back as the server has it.
bool CServerRecordCfg::TakeOffServer(const std::string& guid, int channel)
{
    const std::optional<corvane::AbstractMarbDeviceStruct> server = Server(guid);
    if (!server)
        return false;
    int group = 0;
    int slot = 0;
    if (!m_parameter.ServerChannelPlace(channel, group, slot) || group >= m_parameter.m_vecIPParaCfgV40.size())
        return true;
    const tagNVX_IPPARACFG_V40 before = m_parameter.m_vecIPParaCfgV40[group];
    if (!RemoveStorageServerChannel(channel))
        return true;
    if (WriteGroup(server->UserID, group))
        return true;
    m_parameter.m_vecIPParaCfgV40[group] = before;
    return false;
}

void CServerRecordCfg::ApplyAdvanceParam()
{
    if (!m_bAdvanceChanged)
        return;
    m_advanceParam.Into(m_parameter.m_struServerRecordV40);
}

void CServerRecordCfg::MarkRecordStatus(int channel)
{
    int group = 0;
    int slot = 0;
    if (!m_parameter.ServerChannelPlace(channel, group, slot))
        return;
    NVX_CHAN_RECORD_STATUS& status = m_parameter.m_struChanGroupRecordStatus.struChanStatus[slot];
    status.byValid = 1;
    status.iRelatedHD = m_nRelatedHDNo;
    if (status.wChannel == 0)
        status.wChannel = static_cast<std::uint16_t>(channel);
}

void CServerRecordCfg::SaveCVRRelatedHDNo(int channel)
{
    MarkRecordStatus(channel);
}

bool CServerRecordCfg::WriteChannelRecord(const corvane::AbstractMarbDeviceStruct& server, int channel)
{
    const bool cvr = server.DeviceType == kCVR;
    if (cvr)
        MarkRecordStatus(channel);
    if (!m_parameter.SetServerChannelRecordParemeter(server.UserID, channel, cvr) ||
        (server.DeviceType == kPCServer && !m_parameter.SetServerChannelSwitchParameter(server.UserID, channel))) {
        m_strLastError = LastDeviceErrorText();
        return false;
    }
    return true;
}

bool CServerRecordCfg::SaveParameter(const std::string& serverGUID, const CameraParameterStruct& camera)
{
    if (!m_strServerGUID.empty() && m_strServerGUID != serverGUID) {
        if (!TakeOffServer(m_strServerGUID, m_nServerChannelNo))
            return false;
    }
    if (serverGUID.empty()) {
        m_strServerGUID.clear();
        return true;
    }
    const std::optional<corvane::AbstractMarbDeviceStruct> server = Server(serverGUID);
    if (!server)
        return false;
    if (serverGUID != m_strServerGUID)
        ReadServer(*server);
    const QVector<tagNVX_IPPARACFG_V40> before = m_parameter.m_vecIPParaCfgV40;
    int channel = -1;
    int group = 0;
    int slot = 0;
    if (MatchServerChannelNo(camera, channel)) {
        m_nServerChannelNo = channel;
        if (IsCameraInfoChanged(camera) && SetChannelToStorageServer(camera, channel) &&
            m_parameter.ServerChannelPlace(channel, group, slot) && !WriteGroup(server->UserID, group)) {
            m_parameter.m_vecIPParaCfgV40 = before;
            return false;
        }
    } else {
        // A full server is refused before anything is written to it.
        if (CheckStorageServerMaxChannels(server->DeviceType)) {
            m_strLastError = DeviceErrorText(kServerFull);
            return false;
        }
        if (!AddChannelToStorageServer(camera, channel))
            return false;
        m_nServerChannelNo = channel;
        m_parameter.ServerChannelPlace(channel, group, slot);
        if (!WriteGroup(server->UserID, group)) {
            m_parameter.m_vecIPParaCfgV40 = before;
            return false;
        }
    }
    const NVX_RECORD_V40 record = m_parameter.m_struServerRecordV40;
    ApplyAdvanceParam();
    if (!WriteChannelRecord(*server, m_nServerChannelNo)) {
        m_parameter.m_struServerRecordV40 = record;
        return false;
    }
    m_strServerGUID = serverGUID;
    UpdateUIData();
    return true;
}

bool CServerRecordCfg::CopyParameter(const QList<CameraParameterStruct>& cameras, const std::string& serverGUID)
{
    if (cameras.isEmpty())
        return true;
    ApplyAdvanceParam();
    const QVector<tagNVX_IPPARACFG_V40> kept = m_parameter.m_vecIPParaCfgV40;
    const bool keptCVR = m_parameter.m_bIsCVR;
    const bool kept256 = m_parameter.m_bIs256NVR;
    const int keptGroups = m_parameter.m_nGroupCount;
    const int keptChannels = m_parameter.m_nChannelCount;
    QList<CameraParameterStruct> sorted = cameras;
    std::stable_sort(sorted.begin(), sorted.end(), [](const CameraParameterStruct& a, const CameraParameterStruct& b) {
        return a.strStorageServerGUID < b.strStorageServerGUID;
    });
    QString result;
    // Off their former servers, each server read once and its changed groups written once.
    std::map<std::string, std::vector<const CameraParameterStruct*>> former;
    for (const CameraParameterStruct& camera : sorted) {
        if (!camera.strStorageServerGUID.empty() && camera.strStorageServerGUID != serverGUID)
            former[camera.strStorageServerGUID].push_back(&camera);
    }
    for (const auto& [guid, leaving] : former) {
        const std::optional<corvane::AbstractMarbDeviceStruct> server = Server(guid);
        if (!server)
            continue;
        if (!m_parameter.GetStorageServerParameter(server->UserID, server->DeviceType))
            result = LastDeviceErrorText();
        std::set<int> changed;
        for (const CameraParameterStruct* camera : leaving) {
            int channel = -1;
            int group = 0;
            int slot = 0;
            if (MatchServerChannelNo(*camera, channel) && RemoveStorageServerChannel(channel) &&
                m_parameter.ServerChannelPlace(channel, group, slot)) {
                changed.insert(group);
            }
        }
        for (const int group : changed) {
            if (!m_parameter.SetStorageServerParameter(leaving.front()->nStorageServerLoginID, group)) {
                m_strLastError = LastDeviceErrorText();
                return false;
            }
        }
    }
    if (serverGUID.empty())
        return true;
    const std::optional<corvane::AbstractMarbDeviceStruct> server = Server(serverGUID);
    if (!server)
        return false;
    m_parameter.m_vecIPParaCfgV40 = kept;
    m_parameter.m_bIsCVR = keptCVR;
    m_parameter.m_bIs256NVR = kept256;
    m_parameter.m_nGroupCount = keptGroups;
    m_parameter.m_nChannelCount = keptChannels;
    std::vector<std::pair<const CameraParameterStruct*, int>> placed;
    // The cameras the server takes no channel for, each with its reason.
    QStringList refused;
    std::set<int> changed;
    for (const CameraParameterStruct& camera : sorted) {
        int channel = -1;
        int group = 0;
        int slot = 0;
        const QString name = CorvaGUIToolkit::ConvertToUnicode(camera.camera.CameraName);
        if (MatchServerChannelNo(camera, channel)) {
            placed.emplace_back(&camera, channel);
        } else if (CheckStorageServerMaxChannels(server->DeviceType)) {
            refused.append(name + QStringLiteral(": ") + DeviceErrorText(kServerFull));
        } else if (AddChannelToStorageServer(camera, channel) && m_parameter.ServerChannelPlace(channel, group, slot)) {
            placed.emplace_back(&camera, channel);
            changed.insert(group);
        } else {
            refused.append(name + QStringLiteral(": ") + m_strLastError);
        }
    }
    for (const int group : changed) {
        if (!WriteGroup(server->UserID, group)) {
            m_parameter.m_vecIPParaCfgV40 = kept;
            return false;
        }
    }
    for (const auto& [camera, channel] : placed) {
        if (!WriteChannelRecord(*server, channel)) {
            result += QStringLiteral("\n") + CorvaGUIToolkit::ConvertToUnicode(camera->camera.CameraName) +
                      QStringLiteral(": ") + m_strLastError;
        }
    }
    for (const QString& refusal : refused)
        result += QStringLiteral("\n") + refusal;
    m_strLastError = result;
    return result.isEmpty();
}

void CServerRecordCfg::AdvanceParamCfg(QWidget* parent)
{
    CAdvancedRecordCfg dialog(parent, true);
    dialog.m_recordParam = m_advanceParam;
    ParamShowOption option;
    option.bIsStornix = false;
    const Featrix::BasicCapability& basic = m_parameter.m_basicCapability;
    option.bSupportRedundancy = basic.bRecordBlock ? basic.bRecordRedundancy : true;
    if (IsCVR(m_strServerGUID)) {
        dialog.SetChannelInputAbilityCVR(m_parameter.m_channelInputAbilityCVR);
        const Featrix::ChannelInputAbility& input = m_parameter.m_channelInputAbilityCVR;
        option.bEnableStreamType = input.bValid && input.bStreamType;
    }
    dialog.ShowAdvancedInfo(option);
    if (dialog.exec() != 1)
        return;
    m_bAdvanceChanged = dialog.m_recordParam != m_advanceParam;
    m_advanceParam = dialog.m_recordParam;
}

QList<int> CServerRecordCfg::GetCVRHDNoList(const std::string& serverGUID) const
{
    const std::optional<corvane::AbstractMarbDeviceStruct> server = Server(serverGUID);
    if (!server || server->DeviceType != kCVR || server->UserID == -1)
        return {};
    if (!m_parameter.GetCVRRelatedHD(server->UserID)) {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowLastErrorInfo(
            LastDeviceErrorText(), QString(), QString(), m_pParent);
        return {};
    }
    // The count is the server's answer: no more than the record holds.
    const NVX_HDCFG& disks = m_parameter.m_struHDCfg;
    const std::uint32_t count = std::min<std::uint32_t>(disks.dwHDCount, NVX_MAX_DISKNUM_V30);
    QList<int> numbers;
    for (std::uint32_t i = 0; i < count; ++i)
        numbers.append(disks.struHDInfo[i].iHDNo);
    return numbers;
}

int CServerRecordCfg::GetCVRRelatedHDNo()
{
    m_nLoadedHDNo = -1;
    int group = 0;
    int slot = 0;
    if (!IsCVR(m_strServerGUID) || !m_parameter.ServerChannelPlace(m_nServerChannelNo, group, slot))
        return -1;
    m_nLoadedHDNo = m_parameter.m_struChanGroupRecordStatus.struChanStatus[slot].iRelatedHD;
    return m_nLoadedHDNo;
}

bool CServerRecordCfg::IsCVR(const std::string& guid) const
{
    const std::optional<corvane::AbstractMarbDeviceStruct> server = Server(guid);
    return server && server->DeviceType == kCVR;
}

bool CServerRecordCfg::Is256NVR(const std::string& guid) const
{
    const std::optional<corvane::AbstractMarbDeviceStruct> server = Server(guid);
    return server && server->DeviceType == k256NVR;
}

bool CServerRecordCfg::GetQuotaCfg(int loginID, tagNVX_DISK_QUOTA_CFG* quota)
{
    return m_parameter.GetServerQuota(loginID, quota);
}

void CServerRecordCfg::UpdateUIData()
{
    m_bAdvanceChanged = false;
    IsEnableRecord();
    IsEnablePicture();
    IsEnableAddInfo();
    m_mapSchedule = schedule_slots::ReadWeek(m_parameter.m_struServerRecordV40);
    GetCVRRelatedHDNo();
}
}  // namespace Corvane
