#pragma once

#include <optional>
#include <string>

#include <QList>
#include <QString>

#include "CorvaGUIToolkit/ScheduleData.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "ui/RecordSchedule/RecordAdvanceParam.h"

class QWidget;
struct tagNVX_DISK_QUOTA_CFG;

namespace Corvane {

struct CameraParameterStruct;
class CRecordScheduleParameter;

// A camera's recording on a storage server (a PC storage server 202, a CVR
// 203, a 256-channel NVR 2213): loads the server's IP-channel configuration
// and the camera's channel record into the page's parameter cache, shows the
// channel's schedule as a schedule map, saves the camera to the server (off
// the server it used before) and copies the setting to other cameras. A
// failed write leaves the cached channel list as it was before the save.
// Server channels are numbered as the server numbers them: its first IP
// channel is slot 0 of group 0 (CRecordScheduleParameter::ServerChannelPlace).
class CServerRecordCfg
{
public:
    CServerRecordCfg(QWidget* parent, CRecordScheduleParameter& parameter);

    bool GetStorageServerParameter(const std::string& serverGUID);
    bool GetChannelRecordParameter(const CameraParameterStruct& camera);
    bool IsEnableRecord();
    bool IsEnablePicture();
    bool IsEnableAddInfo();
    void SetEnableRecord(bool enable);
    void SetEnablePicture(bool enable);
    void SetEnableAddInfo(bool enable);
    void GetScheduleTemplateData(CorvaGUIToolkit::ScheduleMap& schedule);
    void SetScheduleTemplateData(const CorvaGUIToolkit::ScheduleMap& schedule);
    bool IsChanged(const std::string& serverGUID, const std::string& loadedServerGUID, bool recordOn,
                   const CorvaGUIToolkit::ScheduleMap& schedule, int relatedHDNo, bool pictureOn,
                   bool addInfoOn) const;
    bool SaveParameter(const std::string& serverGUID, const CameraParameterStruct& camera);
    bool CopyParameter(const QList<CameraParameterStruct>& cameras, const std::string& serverGUID);
    void AdvanceParamCfg(QWidget* parent);
    // The disk numbers of a logged-in CVR; a failed read is shown, and gives none.
    QList<int> GetCVRHDNoList(const std::string& serverGUID) const;
    int GetCVRRelatedHDNo();
    void SaveCVRRelatedHDNo(int channel);
    bool IsCVR(const std::string& guid) const;
    bool Is256NVR(const std::string& guid) const;
    bool GetQuotaCfg(int loginID, tagNVX_DISK_QUOTA_CFG* quota);
    void UpdateUIData();

    // The channel list held in the cache, edited in place (nothing is sent).
    bool MatchServerChannelNo(const CameraParameterStruct& camera, int& channelNo) const;
    // Whether the held list has no room for one more channel on a server of
    // that type (202: 64, 203 and 2213: 1,024).
    bool CheckStorageServerMaxChannels(int deviceType) const;
    // False, with nothing taken and the reason in m_strLastError, when no
    // slot is free or the camera's route cannot be written (no free device
    // entry, an address mode no slot describes).
    bool AddChannelToStorageServer(const CameraParameterStruct& camera, int& channelNo);
    bool SetChannelToStorageServer(const CameraParameterStruct& camera, const int& channelNo);
    // Frees the channel's slot, and the device entry it names when no other
    // slot names that entry.
    bool RemoveStorageServerChannel(int channelNo);
    bool IsCameraInfoChanged(const CameraParameterStruct& camera) const;

    int ServerChannelNo() const { return m_nServerChannelNo; }
    const std::string& ServerGUID() const { return m_strServerGUID; }

    int m_nRelatedHDNo = -1;
    QString m_strLastError;

private:
    // The server's record in the client's device manager; none for an
    // unknown GUID. Safe on the page's worker: the registry takes its lock.
    static std::optional<corvane::AbstractMarbDeviceStruct> Server(const std::string& guid);
    bool ReadServer(const corvane::AbstractMarbDeviceStruct& server);
    bool WriteGroup(int loginID, int group);
    bool WriteChannelRecord(const corvane::AbstractMarbDeviceStruct& server, int channel);
    bool TakeOffServer(const std::string& guid, int channel);
    void ApplyAdvanceParam();
    void MarkRecordStatus(int channel);

    QWidget* m_pParent = nullptr;
    CRecordScheduleParameter& m_parameter;
    int m_nServerChannelNo = -1;
    std::string m_strServerGUID;
    bool m_bEnableRecord = false;
    int m_nLoadedHDNo = -1;
    CorvaGUIToolkit::ScheduleMap m_mapSchedule;
    bool m_bAdvanceChanged = false;
    RecordAdvanceParam m_advanceParam;
    bool m_bEnablePicture = false;
    bool m_bEnableAddInfo = false;
};

}  // namespace Corvane
