// The record-schedule page's construction, the camera chosen in its tree,
// the load of the camera's sections behind the wait dialog, its changes and
// the camera's remote configuration. The sections on the camera's own device
// are shown in RecordScheduleDeviceSections.cpp, save and copy are in
// RecordScheduleSave.cpp, the storage-server section in RecordScheduleServer.cpp.
#include "ui/RecordSchedule/RecordSchedule.h"

#include <algorithm>
#include <list>

#include <QComboBox>
#include <QLabel>
#include <QMetaObject>
#include <QModelIndex>
#include <QRegExp>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/DeviceLoginWaitManager.h"
#include "Dataloom/DeviceNodeParam.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "NuvexSDK/DeviceParameterRecords.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Entity/SMSManager.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "ui/Public/WaitAnimation.h"
#include "ui/RecordSchedule/DeviceErrorText.h"
#include "ui/RecordSchedule/LocalCaptureCfg.h"
#include "ui/RecordSchedule/LocalRecordCfg.h"
#include "ui/RecordSchedule/RecordScheduleForm.h"
#include "ui/RecordSchedule/RecordScheduleParameter.h"
#include "ui/RecordSchedule/RecordScheduleShared.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui/RecordSchedule/ServerRecordCfg.h"
#include "ui/ResourceManage/GroupMgrInterface.h"

namespace Corvane {

using namespace record_schedule_page;

namespace {

// The login of a camera whose device the client does not log in to: a cloud
// device is reached through its cloud service. The page stays disabled.
constexpr int kNoDeviceLogin = -999;

int LoginOf(const corvane::ICamera& camera)
{
    return camera.GetDeviceCategoty() == corvane::Device::CloudDevice ? kNoDeviceLogin : camera.GetUserID();
}

// The camera identifier of a tree row; kNoCamera for a group row.
Dataloom::QID CameraOfRow(const QModelIndex& index)
{
    const QVariant id = index.data(CorvaGUIToolkit::CameraIDRole);
    return id.isValid() ? id.toUInt() : kNoCamera;
}

bool IsRowIndex(const QModelIndex& index)
{
    return index.row() >= 0 && index.column() >= 0 && index.model();
}

// A camera reached through a stream-media server carries that server's
// record: the storage server takes the camera's stream from there.
void FillStreamMediaServer(CameraParameterStruct& parameter)
{
    const CameraParameterStruct none;
    parameter.nSMSID = none.nSMSID;
    parameter.strSMSName = none.strSMSName;
    parameter.strSMSAddress = none.strSMSAddress;
    parameter.nSMSPort = none.nSMSPort;
    parameter.nSMSProtocol = none.nSMSProtocol;
    if (parameter.nCameraSMSID == -1)
        return;
    const auto server = Foundry::CSingleton<corvane::CSMSManager>::Instance()->FindStreamMediaServerByID(
        static_cast<std::uint32_t>(parameter.nCameraSMSID));
    if (!server) {
        FOUNDRY_LOG_ERROR(kRecordScheduleLogger, "Stream media server %d of a camera is unknown.",
                          parameter.nCameraSMSID);
        return;
    }
    const corvane::StreamMediaServerStruct record = server->ToStruct();
    parameter.nSMSID = static_cast<int>(record.ID);
    parameter.strSMSName = record.Name;
    parameter.strSMSAddress = record.Address;
    parameter.nSMSPort = record.Port;
    parameter.nSMSProtocol = static_cast<int>(record.Protocol);
}

}  // namespace

namespace record_schedule_page {

CameraParameterStruct ParameterOfCamera(const corvane::ICamera& camera)
{
    CameraParameterStruct parameter;
    parameter.camera = camera.ToStruct();
    parameter.deviceLogin = camera.GetLoginParam();
    parameter.strStorageServerGUID = camera.GetStorageServerGUID();
    parameter.nCameraSMSID = static_cast<int>(camera.GetSMSID());
    FillStreamMediaServer(parameter);
    return parameter;
}

}  // namespace record_schedule_page

CRecordSchedule::CRecordSchedule(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<CRecordScheduleForm>()),
      m_pParameter(std::make_unique<CRecordScheduleParameter>()),
      m_pRecordCfg(std::make_unique<CLocalRecordCfg>(*m_pParameter)),
      m_pCaptureCfg(std::make_unique<CLocalCaptureCfg>(*m_pParameter)),
      m_pServerRecordCfg(std::make_unique<CServerRecordCfg>(parent, *m_pParameter)),
      m_pQuotaCfg(std::make_unique<tagNVX_DISK_QUOTA_CFG>())
{
    m_pUi->setupUi(this);
    m_bHasRight = HasOtherRight(UserPermission::RecordSchedule, this);

    qRegisterMetaType<Dataloom::QID>("Dataloom::QID");
    connect(this, &CRecordSchedule::SignalCurCameraChanged, this, &CRecordSchedule::OnCurCameraChanged,
            Qt::QueuedConnection);
    connect(m_pUi->m_pTreeViewWidget, &CTreeViewWidget::SignalCurrentIndexChanged, this,
            &CRecordSchedule::OnTreeIndexChanged);

    m_pLogicModel = new Dataloom::CEncodeLogicModel(ResourceTreeParam::GroupManager(), this,
                                                    ResourceTreeParam::Listing(Dataloom::LogicNodeParam::CameraSlot));
    auto* filter = new CorvaGUIToolkit::CSecondarySortFilterModel(this);
    filter->setDynamicSortFilter(true);
    filter->setFilterRole(Dataloom::GroupThirdPartyRole);
    filter->setFilterRegExp(QRegExp(QStringLiteral("0")));
    filter->SetSecondaryFilterRole(kCameraKindRole);
    filter->SetSecondaryFilterRegExp(QStringLiteral("0|1|5"));
    filter->setSourceModel(m_pLogicModel);
    m_pSortFilterModel = filter;
    connect(m_pLogicModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CRecordSchedule::OnRowsAboutToBeRemoved);
    m_pGroupMgrInterface = std::make_unique<CGroupMgrInterface>();
    m_pUi->m_pTreeViewWidget->SetTitle(tr("Camera"));

    connect(m_pUi->m_pBtnSave, &QPushButton::clicked, this, &CRecordSchedule::OnBtnSaveClicked);
    connect(m_pUi->m_pBtnCopyto, &QPushButton::clicked, this, &CRecordSchedule::OnCopyto);
    connect(m_pUi->m_pCheckBoxDVR, &QCheckBox::stateChanged, this, &CRecordSchedule::OnEnableUseDVRChecked);
    connect(m_pUi->m_pChkBoxSnapshot, &QCheckBox::stateChanged, this, &CRecordSchedule::OnEnableSnapshotChecked);
    m_pScheduleTemplate = new CScheduleTemplate(this);
    connect(m_pScheduleTemplate, &CScheduleTemplate::SignalUpdateTempName, this, &CRecordSchedule::OnUpdateTempName);
    connect(m_pUi->m_pBtnTemplateDVRRecord, &QPushButton::clicked, this, &CRecordSchedule::OnEditRecordTemplate);
    connect(m_pUi->m_pComboBoxRecordSchedule, QOverload<int>::of(&QComboBox::activated), this,
            &CRecordSchedule::OnDVRRecordScheduleComboBoxIndexChanged);
    connect(m_pUi->m_pBtnDVRRecordAdvance, &QPushButton::clicked, this, &CRecordSchedule::OnDVRRecordAdvance);
    connect(m_pUi->m_pBtnTemplateDVRSnapshot, &QPushButton::clicked, this, &CRecordSchedule::OnEditSnapshotTemplate);
    connect(m_pUi->m_pSnapshotScheCmb, QOverload<int>::of(&QComboBox::activated), this,
            &CRecordSchedule::OnSnapshotScheduleComboBoxIndexChanged);
    connect(m_pUi->m_pBtnSnapshotAdvance, &QPushButton::clicked, this, &CRecordSchedule::OnSnapshotAdvance);
    SetConfigable(false);

    connect(m_pUi->m_pBtnTemplateNVRRecord, &QPushButton::clicked, this, &CRecordSchedule::OnEditNVRRecordTemplate);
    connect(m_pUi->m_pComboBoxNVRSchedule, QOverload<int>::of(&QComboBox::activated), this,
            &CRecordSchedule::OnNVRRecordScheduleComboBoxIndexChanged);
    connect(m_pUi->m_pCheckBoxNVR, &QCheckBox::stateChanged, this, &CRecordSchedule::OnEnableNVRChecked);
    connect(m_pUi->m_pComboBoxRelatedHD, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRecordSchedule::OnRelateHDChanged);
    connect(m_pUi->m_pBtnNVRMgr, &QPushButton::clicked, this, &CRecordSchedule::OnBtnNVRMgrClick);
    connect(m_pUi->m_pBtnServerRecordAdvance, &QPushButton::clicked, this, &CRecordSchedule::OnServerRecordAdvance);
    if (CPublicClientController* controller = ScheduleController()) {
        connect(controller, &CPublicClientController::SignalSupportDeviceTypeUpdated, this,
                &CRecordSchedule::OnSupportDeviceTypeUpdated);
        connect(controller, &CPublicClientController::SignalAlarmCameraTreeSelection, this,
                &CRecordSchedule::OnAlarmCameraTreeSelection);
    }
    connect(m_pUi->m_pBtnQuotaCfg, &QPushButton::clicked, this, &CRecordSchedule::OnQuotaConfig);
    Dataloom::MarbDeviceNodeParam servers;
    servers.bWithOffline = 1;
    servers.vecDeviceCategories = {static_cast<unsigned int>(corvane::Device::StorageServer)};
    m_pServerModel = new Dataloom::CIMarbDeviceManagerModel(
        Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetIAbstractMarbDeviceManager(), servers, this);
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_pServerModel, signal, this, &CRecordSchedule::FillServers);
    connect(m_pServerModel, &QAbstractItemModel::modelReset, this, &CRecordSchedule::FillServers);
    FillServers();
    connect(m_pUi->m_pComboBoxNVR, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRecordSchedule::OnStorageServerChanged);
    m_pUi->m_pComboBoxNVR->setCurrentIndex(-1);
    // Additional information is kept as read but not offered here.
    m_pUi->m_pBtnVcaResCfg->hide();
    m_pUi->m_pCheckBoxAddInfo->hide();
    OnSupportDeviceTypeUpdated();
    m_pUi->m_pTreeViewWidget->SetModel(m_pSortFilterModel);
}

CRecordSchedule::~CRecordSchedule() = default;

void CRecordSchedule::SetConfigable(bool bEnable)
{
    m_pUi->m_pBtnSave->setEnabled(bEnable);
    m_pUi->m_pBtnCopyto->setEnabled(bEnable);
    for (QWidget* child : m_pUi->m_pFrameConfig->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setEnabled(bEnable);
}

void CRecordSchedule::OnTreeIndexChanged(const QModelIndex& miIndex)
{
    if (!IsRowIndex(miIndex))
        return;
    m_bParamRead = true;
    emit SignalCurCameraChanged(CameraOfRow(miIndex));
}

void CRecordSchedule::OnCurCameraChanged(Dataloom::QID idCamera)
{
    if (m_bTaskRunning) {
        m_bCameraChangePending = true;
        m_uPendingCameraID = idCamera;
        return;
    }
    if (m_uCurCameraID != kNoCamera && IsChanged() && m_pLogicModel->FindCameraByCameraID(m_uCurCameraID) &&
        CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("Record schedule config parameters have been modified, do you want to save?"),
            this) == 1) {
        OnBtnSaveClicked();
    }
    Clear();
    m_uCurCameraID = kNoCamera;
    ApplyCameraChoice(idCamera);
}

void CRecordSchedule::ApplyCameraChoice(Dataloom::QID idCamera)
{
    if (idCamera == kNoCamera) {
        m_pCurCamera = nullptr;
        SetConfigable(false);
        return;
    }
    // The right as it is now governs the whole page, also after the load re-enables it.
    const bool right =
        HasOtherRight(UserPermission::RecordSchedule, this, Dataloom::NoPrivilegeNotice);
    m_bHasRight = right;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_pUi->m_pBtnSave), static_cast<QWidget*>(m_pUi->m_pBtnCopyto),
          static_cast<QWidget*>(m_pUi->m_pCheckBoxDVR), static_cast<QWidget*>(m_pUi->m_pChkBoxSnapshot),
          static_cast<QWidget*>(m_pUi->m_pCheckBoxNVR), static_cast<QWidget*>(m_pUi->m_pCheckBoxPicture),
          static_cast<QWidget*>(m_pUi->m_pLabelPictureTip), static_cast<QWidget*>(m_pUi->m_pCheckBoxAddInfo)})
        widget->setEnabled(right);
    m_pCurCamera = m_pLogicModel->FindCameraByCameraID(idCamera);
    if (!m_pCurCamera)
        return;
    m_uCurCameraID = idCamera;
    m_strServerGUID = m_pCurCamera->GetStorageServerGUID();
    m_strOldServerGUID = m_strServerGUID;
    m_strCameraName = CorvaGUIToolkit::ConvertToUnicode(m_pCurCamera->GetCameraName());
    if (!Load()) {
        m_uCurCameraID = kNoCamera;
        SetConfigable(false);
        return;
    }
    ShowCfg();
    if (m_iLoginID == kNoDeviceLogin) {
        SetConfigable(false);
        return;
    }
    if (m_iLoginID == -1) {
        SetConfigable(false);
        ScheduleNotices()->ShowInfoAtRightBottomANDAddEvent(
            m_strCameraName + QStringLiteral(": ") + tr("Failed to connect to the device."), this);
        return;
    }
    OnEnableUseDVRChecked();
    OnEnableSnapshotChecked();
    EnableServerRows();
    ShowReadFailures();
}

void CRecordSchedule::ShowReadFailures()
{
    if (m_listFailures.isEmpty())
        return;
    QString text = m_strCameraName + QStringLiteral(": ") + tr("Get parameter failed.");
    for (const Failure& failure : m_listFailures)
        text += QStringLiteral("\n") + failure.text;
    ScheduleNotices()->ShowInfoAtRightBottomANDAddEvent(text, this);
}

void CRecordSchedule::ReStore()
{
    const QModelIndex index = m_pUi->m_pTreeViewWidget->CurrentGroupViewIndex();
    if (!IsRowIndex(index))
        return;
    m_uCurCameraID = kNoCamera;
    ApplyCameraChoice(CameraOfRow(index));
}

bool CRecordSchedule::Load()
{
    if (!m_pCurCamera)
        return false;
    m_struCameraParam = ParameterOfCamera(*m_pCurCamera);
    m_iLoadLoginID = LoginOf(*m_pCurCamera);
    if (m_iLoadLoginID == -1)
        StartDeviceLogin();
    if (!m_strServerGUID.empty()) {
        m_struCameraParam.strStorageServerGUID = m_strServerGUID;
        m_bCVR = m_pServerRecordCfg->IsCVR(m_strServerGUID);
        m_b256NVR = m_pServerRecordCfg->Is256NVR(m_strServerGUID);
        m_bWaitServerLogin = StartServerLogin(m_pServerLoginWait, this, m_strServerGUID);
    }
    m_listFailures.clear();
    RunTask(&CRecordSchedule::GetRemoteParameters);
    return m_pCurCamera != nullptr;
}

// Worker: the device's login, its device values when the login is new, and
// the camera's sections.
void CRecordSchedule::GetRemoteParameters()
{
    bool readDevice = false;
    if (m_bWaitDeviceLogin) {
        m_bWaitDeviceLogin = false;
        const int login = m_pDeviceLoginWait->EmptyWaiteFunction();
        readDevice = login != -1 && login != m_iLoginID;
        m_iLoginID = login;
    } else if (m_iLoadLoginID != m_iLoginID) {
        m_iLoginID = m_iLoadLoginID;
        readDevice = true;
    }
    if (readDevice) {
        if (!m_pParameter->GetDeviceParameter(m_iLoginID)) {
            m_listFailures.append({kNoCamera, QString(), LastDeviceErrorText()});
        }
        m_bHolidayEnable = m_pParameter->IsHolidayEnable();
    }
    m_struCameraParam.camera.UserID = m_iLoginID;
    if (!m_pRecordCfg->GetChannelRecordParameter(m_struCameraParam.camera)) {
        m_listFailures.append(
            {kNoCamera, QString(), tr("Record Schedule") + QStringLiteral(": ") + m_pRecordCfg->m_strLastError});
        m_bParamRead = false;
    }
    if (!m_pCaptureCfg->GetChannelCaptureParameter(m_struCameraParam.camera)) {
        m_listFailures.append(
            {kNoCamera, QString(), tr("Snapshot Schedule") + QStringLiteral(": ") + m_pCaptureCfg->m_strLastError});
    }
    if (m_bWaitServerLogin) {
        m_bWaitServerLogin = false;
        m_iServerLoginID = m_pServerLoginWait->EmptyWaiteFunction();
    }
    m_pServerRecordCfg->GetStorageServerParameter(m_strServerGUID);
}

// The next task waits for the login, at most the waiter's bound: a device
// that never answers counts as not logged in.
void CRecordSchedule::StartDeviceLogin()
{
    m_bWaitDeviceLogin = true;
    if (!m_pDeviceLoginWait)
        m_pDeviceLoginWait = new Dataloom::CDeviceLoginWaitManager(this);
    m_pDeviceLoginWait->NoWaitLogin(m_pCurCamera->GetDeviceGUID());
}

void CRecordSchedule::RunTask(void (CRecordSchedule::*task)())
{
    const Dataloom::QID camera = m_uCurCameraID;
    m_bTaskRunning = true;
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        DialogParent(), QString::fromLatin1(kWaitAnimationPath), tr("Processing..."), this, task);
    m_bTaskRunning = false;
    // The camera may have been removed during the wait, and its copy with it.
    m_pCurCamera = m_pLogicModel->FindCameraByCameraID(camera);
    if (!m_pCurCamera && camera != kNoCamera)
        FOUNDRY_LOG_ERROR(kRecordScheduleLogger, "Camera %u was removed while the page waited; it is left.", camera);
    if (m_bServersChanged) {
        m_bServersChanged = false;
        QMetaObject::invokeMethod(this, &CRecordSchedule::FillServers, Qt::QueuedConnection);
    }
    if (!m_bCameraChangePending)
        return;
    // The change is carried out once the operation that ran the task is over.
    m_bCameraChangePending = false;
    const Dataloom::QID pending = m_uPendingCameraID;
    QMetaObject::invokeMethod(
        this, [this, pending] { OnCurCameraChanged(pending); }, Qt::QueuedConnection);
}

QWidget* CRecordSchedule::DialogParent() const
{
    return parentWidget();
}

bool CRecordSchedule::IsChanged()
{
    if (!m_pCurCamera)
        return false;
    if (!m_vecCopyCameraIDs.empty())
        return true;
    const int record = m_pUi->m_pComboBoxRecordSchedule->currentData().toInt();
    if (m_pRecordCfg->IsChanged(m_pUi->m_pCheckBoxDVR->isChecked(),
                                SelectedSchedule(record, CScheduleDbMgr::RecordSchedule))) {
        return true;
    }
    const int snapshot = m_pUi->m_pSnapshotScheCmb->currentData().toInt();
    if (m_pCaptureCfg->IsChanged(m_pUi->m_pChkBoxSnapshot->isChecked(),
                                 SelectedSchedule(snapshot, CScheduleDbMgr::CaptureSchedule))) {
        return true;
    }
    return m_bSupportServer && IsServerChanged();
}

bool CRecordSchedule::IsWorking() const
{
    auto* page = const_cast<CRecordSchedule*>(this);
    if (!page->IsChanged())
        return false;
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("Record schedule config parameters have been modified, do you want to save?"),
            parentWidget()) == 1) {
        page->OnBtnSaveClicked();
    } else {
        page->ReStore();
    }
    return false;
}

void CRecordSchedule::Clear()
{
    for (QCheckBox* box :
         {static_cast<QCheckBox*>(m_pUi->m_pCheckBoxDVR), static_cast<QCheckBox*>(m_pUi->m_pChkBoxSnapshot)})
        box->setChecked(false);
    m_pUi->m_pComboBoxRecordSchedule->clear();
    m_pUi->m_pSnapshotScheCmb->clear();
    m_vecCopyCameraIDs.clear();
    m_struCameraParam = CameraParameterStruct();
    m_strServerGUID.clear();
    m_strOldServerGUID.clear();
}

void CRecordSchedule::OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iFirst, int)
{
    const Dataloom::QID removed = CameraOfRow(m_pLogicModel->index(iFirst, 0, miParent));
    if (removed != kNoCamera && removed == m_uCurCameraID)
        m_uCurCameraID = kNoCamera;
    m_pUi->m_pTreeViewWidget->SetCurrentIndex(m_pSortFilterModel->index(0, 0));
}

void CRecordSchedule::UpdateAfterSwitchUser()
{
    m_bHasRight = HasOtherRight(UserPermission::RecordSchedule, this);
    if (!m_pCurCamera || m_iLoginID < 0 || !m_pCurCamera->IsOnline() || m_pCurCamera->GetChannelType() == 2)
        return;
    m_listFailures.clear();
    ShowCfg();
    OnEnableUseDVRChecked();
    OnEnableSnapshotChecked();
    EnableServerRows();
    ShowReadFailures();
}

void CRecordSchedule::OnSupportDeviceTypeUpdated()
{
    std::list<corvane::Device::DeviceCategory> categories;
    if (const CPublicClientController* controller = ScheduleController())
        controller->GetSupportDeviceTypeList(categories);
    m_bSupportServer =
        std::find(categories.begin(), categories.end(), corvane::Device::StorageServer) != categories.end();
    m_pUi->m_pWidgetServerRecord->setVisible(m_bSupportServer);
    UpdateAfterSwitchUser();
}

// The device's remote configuration at the camera's channel; the camera is
// looked up again, and the operator needs the configuration right on its device.
void CRecordSchedule::OnRemoteCfg()
{
    m_pCurCamera = m_pLogicModel->FindCameraByCameraID(m_uCurCameraID);
    if (!m_pCurCamera)
        return;
    const std::string device = m_pCurCamera->GetDeviceGUID();
    corvane::AbstractMarbDeviceStruct record;
    Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(record, device);
    CPublicClientController* controller = ScheduleController();
    if (!controller || !controller->CheckServerOperRight(UserPermission::DeviceParamConfig, record.PluginID, device,
                                                         record.DeviceCategory, record.DeviceName, this,
                                                         Dataloom::NoPrivilegeNotice)) {
        return;
    }
    controller->SetRemoteLocateToNode(1, 2);
    controller->ShowRemoteConfig(device, this, static_cast<unsigned int>(m_pCurCamera->GetChannelNo()),
                                           false, false);
}

void CRecordSchedule::OnAlarmCameraTreeSelection(unsigned int idCamera)
{
    const QModelIndex source = m_pLogicModel->GetCameraIndexByCameraID(idCamera);
    if (!source.isValid() || !m_pSortFilterModel)
        return;
    disconnect(this, &CRecordSchedule::SignalCurCameraChanged, this, &CRecordSchedule::OnCurCameraChanged);
    m_pUi->m_pTreeViewWidget->SetCurrentIndex(m_pSortFilterModel->mapFromSource(source));
    connect(this, &CRecordSchedule::SignalCurCameraChanged, this, &CRecordSchedule::OnCurCameraChanged,
            Qt::QueuedConnection);
    emit SignalCurCameraChanged(idCamera);
}

}  // namespace Corvane
