#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QFrame>
#include <QList>
#include <QStringList>

#include "ui/RecordSchedule/CameraParameterStruct.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

class CGroupMgrInterface;
class QAbstractItemModel;
class QComboBox;
class QModelIndex;
class QSortFilterProxyModel;

namespace corvane {
class ICamera;
}

struct tagNVX_DISK_QUOTA_CFG;

namespace Dataloom {
class CIMarbDeviceManagerModel;
class CDeviceLoginWaitManager;
class CEncodeLogicModel;
using QID = unsigned int;
}  // namespace Dataloom

namespace Corvane {

class CLocalCaptureCfg;
class CLocalRecordCfg;
class CRecordScheduleForm;
class CRecordScheduleParameter;
class CScheduleTemplate;
class CServerRecordCfg;

// The record-schedule page: a camera tree on the left and, for the camera
// chosen there, its recording and snapshot schedules on its own device (and
// its storage-server recording where the client supports it), each a stored
// template or the camera's own custom schedule. Save writes the changed
// sections to the camera and to the cameras chosen with "Copy to...".
// Device reads and writes run on the global thread pool while the GUI thread
// waits in the modal "Processing..." dialog; one task runs at a time, and a
// camera change that arrives during a task is carried out after it. The page
// owns its parameter cache, so two pages never share device blocks.
class CRecordSchedule : public QFrame
{
    Q_OBJECT

public:
    explicit CRecordSchedule(QWidget* parent = nullptr);
    ~CRecordSchedule() override;

    void SetConfigable(bool bEnable);
    void ShowCfg();
    bool IsChanged();
    // Asks about unsaved changes, saves or reloads; always false.
    bool IsWorking() const;
    void ReStore();
    void Clear();
    bool Load();
    void UpdateAfterSwitchUser();

signals:
    void SignalCurCameraChanged(Dataloom::QID idCamera);

private slots:
    void OnTreeIndexChanged(const QModelIndex& miIndex);
    void OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iFirst, int iLast);
    void OnDVRRecordAdvance();
    void OnEditSnapshotTemplate();
    void OnSnapshotScheduleComboBoxIndexChanged(int iIndex);
    void OnSnapshotAdvance();
    void OnEditRecordTemplate();
    void OnDVRRecordScheduleComboBoxIndexChanged(int iIndex);
    void OnUpdateTempName(CScheduleDbMgr::ScheduleType enumScheduleType);
    void OnBtnSaveClicked();
    void OnEnableUseDVRChecked();
    void OnEnableSnapshotChecked();
    void OnCopyto();
    void OnCurCameraChanged(Dataloom::QID idCamera);
    void OnServerRecordAdvance();
    void OnEditNVRRecordTemplate();
    void OnNVRRecordScheduleComboBoxIndexChanged(int iIndex);
    void OnEnableUseNVRChecked();
    void OnEnablePictureChecked();
    void OnEnableAddInfoChecked();
    void OnEnableNVRChecked();
    void OnBtnNVRMgrClick();
    void OnStorageServerChanged(int iIndex);
    void OnRelateHDChanged();
    void OnSupportDeviceTypeUpdated();
    void OnRemoteCfg();
    void OnQuotaConfig();
    void OnAlarmCameraTreeSelection(unsigned int idCamera);

private:
    // One failure of a load or save: the camera it concerns, by ID and by
    // name (none for a text of its own), beside its text, so that each text
    // stays with its camera.
    struct Failure
    {
        Dataloom::QID cameraID = 0xFFFFFFFF;
        QString camera;
        QString text;
    };

    // Runs the member on the global pool behind the wait dialog; a camera
    // change arriving meanwhile is carried out afterwards. The current camera
    // is looked up again by its ID afterwards: null when it has gone.
    void RunTask(void (CRecordSchedule::*task)());
    void GetRemoteParameters();
    void SaveRemoteParameters();
    void SaveLocalRemoteParameters();
    void CopyRemoteParameters();
    void RebootDevices();
    void Update();
    void SetDVRRecordSchedule();
    void SetSnapshotSchedule();
    void UpdateRecordTemplateName();
    void UpdateSnapshotTemplateName();
    void GetConfigParameters();
    bool Save();
    bool IsCameraChanged();
    void ShowSaveResult();
    // The camera's name, "Get parameter failed." and a line per failed read.
    void ShowReadFailures();
    void OfferReboot();
    void ApplyCameraChoice(Dataloom::QID idCamera);
    bool HasRightToEdit();
    CorvaGUIToolkit::ScheduleMap SelectedSchedule(int comboData, CScheduleDbMgr::ScheduleType type) const;
    void ShowSchedule(CScheduleDbMgr::ScheduleType type, const CorvaGUIToolkit::ScheduleMap& schedule, int slotNum,
                      QComboBox* combo);
    void StartDeviceLogin();
    void WriteRecordLogs();
    QString RecordFailureText(const QString& error) const;
    QString SnapshotFailureText(const QString& error) const;
    Dataloom::QID TargetID(int loginID, int channel) const;
    QWidget* DialogParent() const;
    void SetNVRRecordSchedule();
    void UpdateServerTemplateName();
    void GetCVRRelatedHD();
    void GetServerQuotaCfg();
    void ShowQuota(bool read);
    void FillServers();
    void SelectServer(const std::string& guid);
    bool IsServerChanged();
    void UpdateCameraServerNodes();
    bool SetServerOfNode(Dataloom::QID id, const QString& name);
    void EnableServerRows();

    std::unique_ptr<CRecordScheduleForm> m_pUi;
    Dataloom::CEncodeLogicModel* m_pLogicModel = nullptr;
    QSortFilterProxyModel* m_pSortFilterModel = nullptr;
    std::unique_ptr<CGroupMgrInterface> m_pGroupMgrInterface;
    corvane::ICamera* m_pCurCamera = nullptr;
    int m_iLoginID = -1;
    int m_iLoadLoginID = -1;
    Dataloom::QID m_uCurCameraID = 0xFFFFFFFF;
    QString m_strCameraName;
    bool m_bHolidayEnable = false;
    std::string m_strServerGUID;
    std::string m_strOldServerGUID;
    std::vector<unsigned int> m_vecCopyCameraIDs;
    QList<CameraParameterStruct> m_listCopyParams;
    bool m_bCopyRecord = false;
    bool m_bCopySnapshot = false;
    bool m_bCopyServer = false;
    bool m_bHasRight = false;
    bool m_bWaitDeviceLogin = false;
    bool m_bWaitServerLogin = false;
    // A further server login started by a save.
    bool m_bWaitServerLogin2 = false;
    QList<Failure> m_listFailures;
    QStringList m_listFailedReboots;
    bool m_bParamRead = false;
    CameraParameterStruct m_struCameraParam;
    // Created on first need, a child of the page.
    Dataloom::CDeviceLoginWaitManager* m_pDeviceLoginWait = nullptr;
    Dataloom::CDeviceLoginWaitManager* m_pServerLoginWait = nullptr;
    Dataloom::CDeviceLoginWaitManager* m_pServerLoginWait2 = nullptr;
    bool m_bSupportServer = false;
    std::unique_ptr<CRecordScheduleParameter> m_pParameter;
    std::unique_ptr<CLocalRecordCfg> m_pRecordCfg;
    std::unique_ptr<CLocalCaptureCfg> m_pCaptureCfg;
    std::unique_ptr<CServerRecordCfg> m_pServerRecordCfg;
    Dataloom::CIMarbDeviceManagerModel* m_pServerModel = nullptr;
    int m_iServerLoginID = -1;
    bool m_bCVR = false;
    bool m_b256NVR = false;
    bool m_bQuotaRead = false;
    bool m_bSaveServer = false;
    bool m_bServerSaved = false;
    bool m_bServerCopied = false;
    std::unique_ptr<tagNVX_DISK_QUOTA_CFG> m_pQuotaCfg;
    CScheduleTemplate* m_pScheduleTemplate = nullptr;
    bool m_bTaskRunning = false;
    // The storage servers changed while a task ran: the list is refilled after it.
    bool m_bServersChanged = false;
    bool m_bCameraChangePending = false;
    Dataloom::QID m_uPendingCameraID = 0xFFFFFFFF;
};

}  // namespace Corvane
