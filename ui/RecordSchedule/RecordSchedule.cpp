#include "ui/RecordSchedule/RecordSchedule.h"

#include <algorithm>
#include <list>

#include <QComboBox>
#include <QLabel>
#include <QMetaObject>
#include <QModelIndex>
#include <QRegExp>
#include <QSignalBlocker>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/DeviceLoginWaitManager.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/Public/PublicWidget/CheckedEncodeGroupModel.h"
#include "ui/Public/PublicWidget/CopytoDlg.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "ui/RecordSchedule/DeviceErrorText.h"
#include "ui/RecordSchedule/LocalCaptureCfg.h"
#include "ui/RecordSchedule/LocalRecordCfg.h"
#include "ui/RecordSchedule/RecordScheduleForm.h"
#include "ui/RecordSchedule/RecordScheduleParameter.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui/RecordSchedule/ServerRecordCfg.h"
#include "Dataloom/DeviceNodeParam.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "NuvexSDK/DeviceParameterRecords.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/SMSManager.h"
#include "ui/RecordSchedule/DeviceManagementDialog.h"
#include "ui/ResourceManage/GroupMgrInterface.h"

namespace Corvane {

namespace {

constexpr Dataloom::QID kNoCamera = 0xFFFFFFFF;
constexpr int kLoginSilentlyRefused = -999;
// The camera-kind role of the camera trees the page and its copy tree filter on.
constexpr int kCameraKindRole = Dataloom::CameraKindRole;
constexpr char kRecordScheduleLogger[] = "RecordSchedule";
const char kLoadingAnimation[] = ":/Corvane/Dialog/Images/Public/Control/Dialog/Loading.gif";

// Null before the client's start has made it and after its end.
CPublicClientController* ScheduleController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

// The operator's right; none without the client controller.
bool HasOtherRight(UserPermission::Type right, QWidget* parent,
                   Dataloom::ShowNoPrivilegeWay way = Dataloom::NoPrivilegeSilent)
{
    const CPublicClientController* controller = ScheduleController();
    return controller && controller->CheckOtherOperRight(right, parent, way);
}

Dataloom::CInformationMgr* ScheduleNotices()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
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

// The login of the storage server with that GUID; -1 for none or not logged in.
int ServerLoginID(const std::string& guid)
{
    corvane::AbstractMarbDeviceStruct server;
    if (guid.empty() ||
        !Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(server, guid))
        return -1;
    return server.UserID;
}

// Starts the login of the storage server with that GUID when it is not
// logged in: true when the caller is to wait for it.
bool StartServerLogin(Dataloom::CDeviceLoginWaitManager*& waiter, QObject* parent, const std::string& guid)
{
    corvane::AbstractMarbDeviceStruct server;
    if (guid.empty() ||
        !Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(server, guid) ||
        server.UserID != -1) {
        return false;
    }
    if (!waiter)
        waiter = new Dataloom::CDeviceLoginWaitManager(parent);
    waiter->NoWaitLogin(server.DeviceGUID);
    return true;
}

}  // namespace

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
    if (m_iLoginID == kLoginSilentlyRefused) {
        // The operator is told why the page stays disabled.
        SetConfigable(false);
        ScheduleNotices()->ShowInfoAtRightBottomANDAddEvent(
            m_strCameraName + QStringLiteral(": ") + tr("The device refused the login."), this);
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
    m_iLoadLoginID = m_pCurCamera->GetUserID();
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
        DialogParent(), QString::fromLatin1(kLoadingAnimation), tr("Processing..."), this, task);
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

void CRecordSchedule::ShowCfg()
{
    Update();
    SetDVRRecordSchedule();
    SetSnapshotSchedule();
    if (m_bSupportServer)
        SetNVRRecordSchedule();
}

void CRecordSchedule::Update()
{
    if (!m_pCurCamera || m_iLoginID == -1 || !m_pCurCamera->IsOnline())
        return;
    SetConfigable(m_bHasRight);
    if (!m_bHasRight)
        return;
    m_pUi->m_pChkBoxSnapshot->setEnabled(m_pCaptureCfg->IsSupportScheduleCfg());
    m_pUi->m_pBtnSnapshotAdvance->setEnabled(m_pCaptureCfg->IsSupportParameterCfg());
    EnableServerRows();
}

void CRecordSchedule::ShowSchedule(CScheduleDbMgr::ScheduleType type, const CorvaGUIToolkit::ScheduleMap& schedule,
                                   int slotNum, QComboBox* combo)
{
    CScheduleDbMgr* store = CScheduleDbMgr::Instance();
    const int index = store->GetTemplateType(schedule, slotNum);
    if (index != CorvaGUIToolkit::kCustomTemplate) {
        combo->setCurrentIndex(index);
        return;
    }
    {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(combo->findData(CorvaGUIToolkit::kCustomTemplate));
    }
    store->SetCustomTemplateData(type, schedule);
}

void CRecordSchedule::SetDVRRecordSchedule()
{
    m_pUi->m_pCheckBoxDVR->setChecked(m_pRecordCfg->IsEnableRecord());
    UpdateRecordTemplateName();
    CScheduleDbMgr::Instance()->SetCustomTemplateData(CScheduleDbMgr::RecordSchedule, {});
    CorvaGUIToolkit::ScheduleMap schedule;
    m_pRecordCfg->GetScheduleTemplateData(schedule);
    ShowSchedule(CScheduleDbMgr::RecordSchedule, schedule, m_pRecordCfg->GetTimeSlotNum(),
                 m_pUi->m_pComboBoxRecordSchedule);
}

void CRecordSchedule::SetSnapshotSchedule()
{
    if (!m_pCaptureCfg->IsSupportScheduleCfg())
        return;
    m_pUi->m_pChkBoxSnapshot->setChecked(m_pCaptureCfg->IsEnableCapture());
    UpdateSnapshotTemplateName();
    CScheduleDbMgr::Instance()->SetCustomTemplateData(CScheduleDbMgr::CaptureSchedule, {});
    CorvaGUIToolkit::ScheduleMap schedule;
    m_pCaptureCfg->GetScheduleTemplateData(schedule);
    ShowSchedule(CScheduleDbMgr::CaptureSchedule, schedule, m_pCaptureCfg->GetTimeSlotNum(), m_pUi->m_pSnapshotScheCmb);
}

namespace {

// Items named after the templates with their positions as data, then "Custom";
// a combo that has its items only takes the new names.
void FillTemplateNames(QComboBox* combo, const QList<QString>& names, const QString& custom)
{
    if (combo->count() == 0) {
        for (int i = 0; i < names.size(); ++i)
            combo->addItem(names[i], i);
        combo->addItem(custom, CorvaGUIToolkit::kCustomTemplate);
        return;
    }
    for (int i = 0; i < names.size() && i < combo->count(); ++i)
        combo->setItemText(i, names[i]);
    if (names.size() < combo->count())
        combo->setItemText(names.size(), custom);
}

}  // namespace

void CRecordSchedule::UpdateRecordTemplateName()
{
    FillTemplateNames(m_pUi->m_pComboBoxRecordSchedule,
                      CScheduleDbMgr::Instance()->GetAllTemplateNames(CScheduleDbMgr::RecordSchedule), tr("Custom"));
}

void CRecordSchedule::UpdateSnapshotTemplateName()
{
    FillTemplateNames(m_pUi->m_pSnapshotScheCmb,
                      CScheduleDbMgr::Instance()->GetAllTemplateNames(CScheduleDbMgr::CaptureSchedule), tr("Custom"));
}

void CRecordSchedule::OnEnableUseDVRChecked()
{
    const bool enable = m_pUi->m_pCheckBoxDVR->isChecked() && m_bHasRight;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_pUi->m_pLabelDVRRecord), static_cast<QWidget*>(m_pUi->m_pComboBoxRecordSchedule),
          static_cast<QWidget*>(m_pUi->m_pBtnTemplateDVRRecord), static_cast<QWidget*>(m_pUi->m_pBtnDVRRecordAdvance)})
        widget->setEnabled(enable);
}

void CRecordSchedule::OnEnableSnapshotChecked()
{
    const bool enable = m_pUi->m_pChkBoxSnapshot->isChecked() && m_bHasRight;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_pUi->m_pLabelSnapshot), static_cast<QWidget*>(m_pUi->m_pSnapshotScheCmb),
          static_cast<QWidget*>(m_pUi->m_pBtnTemplateDVRSnapshot)})
        widget->setEnabled(enable);
    m_pUi->m_pBtnSnapshotAdvance->setEnabled(enable && m_pCaptureCfg->IsSupportParameterCfg());
}

// "Templates Edit" opens the stored templates, from the first when the
// custom schedule is chosen; only the combo's "Custom" opens the custom one.
void CRecordSchedule::OnEditRecordTemplate()
{
    int index = m_pUi->m_pComboBoxRecordSchedule->currentData().toInt();
    if (index == CorvaGUIToolkit::kCustomTemplate && sender() == m_pUi->m_pBtnTemplateDVRRecord)
        index = 0;
    m_pScheduleTemplate->ShowScheduleTemplateDlg(CScheduleDbMgr::RecordSchedule, index, m_bHolidayEnable,
                                                 m_pRecordCfg->GetTimeSlotNum());
}

void CRecordSchedule::OnDVRRecordScheduleComboBoxIndexChanged(int iIndex)
{
    if (m_pUi->m_pComboBoxRecordSchedule->itemData(iIndex).toInt() == CorvaGUIToolkit::kCustomTemplate)
        OnEditRecordTemplate();
}

void CRecordSchedule::OnUpdateTempName(CScheduleDbMgr::ScheduleType enumScheduleType)
{
    if (enumScheduleType == CScheduleDbMgr::RecordSchedule)
        UpdateRecordTemplateName();
    else if (enumScheduleType == CScheduleDbMgr::CaptureSchedule)
        UpdateSnapshotTemplateName();
}

void CRecordSchedule::OnDVRRecordAdvance()
{
    m_pRecordCfg->AdvanceParamCfg(this);
}

void CRecordSchedule::OnEditSnapshotTemplate()
{
    int index = m_pUi->m_pSnapshotScheCmb->currentData().toInt();
    if (index == CorvaGUIToolkit::kCustomTemplate && sender() == m_pUi->m_pBtnTemplateDVRSnapshot)
        index = 0;
    m_pScheduleTemplate->ShowScheduleTemplateDlg(CScheduleDbMgr::CaptureSchedule, index, m_bHolidayEnable,
                                                 m_pCaptureCfg->GetTimeSlotNum());
}

void CRecordSchedule::OnSnapshotScheduleComboBoxIndexChanged(int iIndex)
{
    if (m_pUi->m_pSnapshotScheCmb->itemData(iIndex).toInt() == CorvaGUIToolkit::kCustomTemplate)
        OnEditSnapshotTemplate();
}

void CRecordSchedule::OnSnapshotAdvance()
{
    m_pCaptureCfg->AdvanceParamCfg(m_struCameraParam.camera, this);
}

CorvaGUIToolkit::ScheduleMap CRecordSchedule::SelectedSchedule(int comboData, CScheduleDbMgr::ScheduleType type) const
{
    if (comboData == CorvaGUIToolkit::kCustomTemplate)
        return CScheduleDbMgr::Instance()->CustomTemplateData(type);
    // The storage server records by the record-schedule templates, without a holiday.
    if (type == CScheduleDbMgr::StorageServerRecord)
        return CScheduleDbMgr::Instance()->GetTemplateDataByType(CScheduleDbMgr::RecordSchedule, comboData, false);
    return CScheduleDbMgr::Instance()->GetTemplateDataByType(type, comboData, m_bHolidayEnable);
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
    if (!m_pCurCamera || m_iLoginID == -1 || !m_pCurCamera->IsOnline() || m_pCurCamera->GetChannelType() == 2)
        return;
    ShowCfg();
    OnEnableUseDVRChecked();
    OnEnableSnapshotChecked();
    EnableServerRows();
}

// The operator's right is asked when saving or copying, whatever the buttons show.
bool CRecordSchedule::HasRightToEdit()
{
    return HasOtherRight(UserPermission::RecordSchedule, this, Dataloom::NoPrivilegeNotice);
}

void CRecordSchedule::OnBtnSaveClicked()
{
    m_pCurCamera = m_pLogicModel->FindCameraByCameraID(m_uCurCameraID);
    if (!m_pCurCamera || !HasRightToEdit())
        return;
    if (!IsChanged() && !IsCameraChanged() && m_bParamRead) {
        FOUNDRY_LOG_INFO(kRecordScheduleLogger, "No Change, Save successful.");
        ScheduleNotices()->ShowInformationAtScreenRightBottom(tr("Save successful."), this, false, false, false);
        return;
    }
    m_listFailures.clear();
    const bool serverChosen = m_bSupportServer && m_strOldServerGUID != m_strServerGUID;
    Save();
    ShowSaveResult();
    WriteRecordLogs();
    // The section shows what the server the camera moved to holds, with its
    // rows as its login now allows; after a failed write the operator's values stay.
    if (serverChosen && m_bServerSaved)
        SetNVRRecordSchedule();
    OfferReboot();
}

bool CRecordSchedule::IsCameraChanged()
{
    if (m_pCurCamera) {
        const CameraParameterStruct current = ParameterOfCamera(*m_pCurCamera);
        m_struCameraParam.camera = current.camera;
        m_struCameraParam.deviceLogin = current.deviceLogin;
        m_struCameraParam.nCameraSMSID = current.nCameraSMSID;
        m_struCameraParam.nSMSID = current.nSMSID;
        m_struCameraParam.strSMSName = current.strSMSName;
        m_struCameraParam.strSMSAddress = current.strSMSAddress;
        m_struCameraParam.nSMSPort = current.nSMSPort;
        m_struCameraParam.nSMSProtocol = current.nSMSProtocol;
        m_struCameraParam.camera.UserID = m_iLoginID;
    }
    // Only a camera recorded on a storage server has a channel there to bring up to date.
    return m_bSupportServer && !m_strServerGUID.empty() && m_pServerRecordCfg->IsCameraInfoChanged(m_struCameraParam);
}

bool CRecordSchedule::Save()
{
    if (!m_pCurCamera)
        return false;
    m_iLoginID = m_pCurCamera->GetUserID();
    if (m_iLoginID == -1)
        StartDeviceLogin();
    // A newly chosen server, and the camera's server in any case, is logged
    // in when it is not, so that the write below reaches it.
    if (m_strOldServerGUID != m_strServerGUID) {
        m_iServerLoginID = ServerLoginID(m_strServerGUID);
        m_bWaitServerLogin = StartServerLogin(m_pServerLoginWait, this, m_strServerGUID);
    }
    m_bWaitServerLogin2 = StartServerLogin(m_pServerLoginWait2, this, m_strServerGUID);
    m_listCopyParams.clear();
    for (unsigned int id : m_vecCopyCameraIDs) {
        if (const corvane::ICamera* target = m_pLogicModel->FindCameraByCameraID(id)) {
            CameraParameterStruct parameter = ParameterOfCamera(*target);
            parameter.nStorageServerLoginID = ServerLoginID(parameter.strStorageServerGUID);
            m_listCopyParams.append(parameter);
        }
    }
    GetConfigParameters();
    m_bSaveServer = m_bSupportServer && (IsServerChanged() || IsCameraChanged());
    RunTask(&CRecordSchedule::SaveRemoteParameters);
    UpdateCameraServerNodes();
    m_vecCopyCameraIDs.clear();
    return true;
}

void CRecordSchedule::GetConfigParameters()
{
    m_pRecordCfg->SetEnableRecord(m_pUi->m_pCheckBoxDVR->isChecked());
    m_pRecordCfg->SetScheduleTemplateData(
        SelectedSchedule(m_pUi->m_pComboBoxRecordSchedule->currentData().toInt(), CScheduleDbMgr::RecordSchedule));
    m_pCaptureCfg->SetEnableCapture(m_pUi->m_pChkBoxSnapshot->isChecked());
    m_pCaptureCfg->SetScheduleTemplateData(
        SelectedSchedule(m_pUi->m_pSnapshotScheCmb->currentData().toInt(), CScheduleDbMgr::CaptureSchedule));
    if (!m_bSupportServer)
        return;
    m_pServerRecordCfg->SetEnableRecord(m_pUi->m_pCheckBoxNVR->isChecked());
    m_pServerRecordCfg->SetEnablePicture(m_pUi->m_pCheckBoxPicture->isChecked());
    m_pServerRecordCfg->SetEnableAddInfo(m_pUi->m_pCheckBoxAddInfo->isChecked());
    m_pServerRecordCfg->SetScheduleTemplateData(SelectedSchedule(
        m_pUi->m_pComboBoxNVRSchedule->currentData().toInt(), CScheduleDbMgr::StorageServerRecord));
}

// Worker.
void CRecordSchedule::SaveRemoteParameters()
{
    SaveLocalRemoteParameters();
    if (m_bWaitServerLogin) {
        m_bWaitServerLogin = false;
        m_iServerLoginID = m_pServerLoginWait->EmptyWaiteFunction();
    }
    if (m_bWaitServerLogin2) {
        m_bWaitServerLogin2 = false;
        m_pServerLoginWait2->EmptyWaiteFunction();
    }
    m_bServerSaved = false;
    m_bServerCopied = false;
    if (m_bSaveServer) {
        m_bServerSaved = m_pServerRecordCfg->SaveParameter(m_strServerGUID, m_struCameraParam);
        if (!m_bServerSaved) {
            m_listFailures.append({m_struCameraParam.camera.CameraID, m_strCameraName,
                                   tr("Storage server") + QStringLiteral(": ") + m_pServerRecordCfg->m_strLastError});
        }
    }
    if (!m_listCopyParams.isEmpty())
        CopyRemoteParameters();
}

// Worker.
void CRecordSchedule::SaveLocalRemoteParameters()
{
    if (m_bWaitDeviceLogin) {
        m_bWaitDeviceLogin = false;
        m_iLoginID = m_pDeviceLoginWait->EmptyWaiteFunction();
    }
    const Dataloom::QID camera = m_struCameraParam.camera.CameraID;
    if (m_iLoginID == -1) {
        m_listFailures.append({camera, m_strCameraName, tr("Login failed!")});
        return;
    }
    m_struCameraParam.camera.UserID = m_iLoginID;
    if (!m_pRecordCfg->SaveParameter(m_struCameraParam.camera)) {
        m_listFailures.append({camera, m_strCameraName, RecordFailureText(m_pRecordCfg->m_strLastError)});
        m_bParamRead = false;
        return;
    }
    if (!m_pCaptureCfg->SaveParameter(m_struCameraParam.camera))
        m_listFailures.append({camera, m_strCameraName, SnapshotFailureText(m_pCaptureCfg->m_strLastError)});
}

QString CRecordSchedule::RecordFailureText(const QString& error) const
{
    return tr("Save DVR record parameters failed!") + QStringLiteral(" ") + tr("Record Schedule") +
           QStringLiteral(": ") + error;
}

QString CRecordSchedule::SnapshotFailureText(const QString& error) const
{
    return tr("Save DVR snapshot parameters failed!") + QStringLiteral(" ") + tr("Snapshot Schedule") +
           QStringLiteral(": ") + error;
}

// The copy target a section names by its device login and channel.
Dataloom::QID CRecordSchedule::TargetID(int loginID, int channel) const
{
    const auto target = std::find_if(m_listCopyParams.begin(), m_listCopyParams.end(),
                                     [&](const CameraParameterStruct& parameter) {
                                         return parameter.camera.UserID == loginID &&
                                                parameter.camera.ChannelNo == channel;
                                     });
    return target == m_listCopyParams.end() ? kNoCamera : target->camera.CameraID;
}

// Worker: every target is tried; each failed target is reported beside its own error.
void CRecordSchedule::CopyRemoteParameters()
{
    QList<corvane::CameraStruct> cameras;
    for (const CameraParameterStruct& target : m_listCopyParams)
        cameras.append(target.camera);
    if (m_bCopyRecord && !m_pRecordCfg->CopyParameter(cameras)) {
        for (const CLocalRecordCfg::CopyFailure& failed : m_pRecordCfg->m_listCopyFailures)
            m_listFailures.append({failed.cameraID, failed.camera, RecordFailureText(failed.text)});
    }
    if (m_bCopySnapshot && !m_pCaptureCfg->CopyParameter(cameras)) {
        for (const CLocalCaptureCfg::CopyFailure& failed : m_pCaptureCfg->m_listCopyFailures) {
            m_listFailures.append({TargetID(failed.loginID, failed.channel), failed.camera,
                                   SnapshotFailureText(failed.text)});
        }
    }
    m_bServerCopied = m_bCopyServer && m_pServerRecordCfg->CopyParameter(m_listCopyParams, m_strServerGUID);
    if (m_bCopyServer && !m_bServerCopied) {
        m_listFailures.append({kNoCamera, QString(),
                               tr("Save storage server parameters failed!") + QStringLiteral(" ") +
                                   tr("Storage server") + QStringLiteral(": ") + m_pServerRecordCfg->m_strLastError});
    }
}

void CRecordSchedule::ShowSaveResult()
{
    if (m_listFailures.isEmpty()) {
        ScheduleNotices()->ShowInformationAtScreenRightBottom(tr("Save successful."), this, false, false, false);
        return;
    }
    QString text = tr("Save failed! Failed camera list:");
    for (const Failure& failure : m_listFailures) {
        text += QStringLiteral("\n");
        if (failure.camera.isEmpty() || failure.text.isEmpty())
            text += failure.camera + failure.text;
        else
            text += failure.camera + QStringLiteral(": ") + failure.text;
    }
    ScheduleNotices()->ShowInfoAtRightBottomANDAddEvent(text, this);
}

// Each camera whose save did not fail gets its operation-log entry; a camera
// removed while the save ran gets none.
void CRecordSchedule::WriteRecordLogs()
{
    std::vector<Dataloom::QID> saved{m_struCameraParam.camera.CameraID};
    for (const CameraParameterStruct& target : m_listCopyParams)
        saved.push_back(target.camera.CameraID);
    for (const Dataloom::QID id : saved) {
        if (std::any_of(m_listFailures.begin(), m_listFailures.end(),
                        [id](const Failure& failure) { return failure.cameraID == id; }))
            continue;
        const corvane::ICamera* camera = m_pLogicModel->FindCameraByCameraID(id);
        if (!camera) {
            FOUNDRY_LOG_ERROR(kRecordScheduleLogger, "Camera %u is gone: its record configuration is not logged.", id);
            continue;
        }
        if (CPublicClientController* controller = ScheduleController())
            controller->WriteRecordConfigLog(camera->ToStruct());
    }
}

// A changed record stream type takes effect only after the device reboots:
// the operator is told and chooses whether to reboot now.
void CRecordSchedule::OfferReboot()
{
    if (!m_pRecordCfg->IsNeedReboot())
        return;
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"),
            tr("The record stream type takes effect after the device reboots. Reboot the device now?"), this) != 1) {
        m_pRecordCfg->ClearNeedRebootList();
        return;
    }
    m_listFailedReboots.clear();
    RunTask(&CRecordSchedule::RebootDevices);
    if (m_listFailedReboots.isEmpty())
        return;
    ScheduleNotices()->ShowInfoAtRightBottomANDAddEvent(tr("Reboot failed! Failed camera list:") +
                                                            QStringLiteral("\n") +
                                                            m_listFailedReboots.join(QStringLiteral("\n")),
                                                        this);
}

// Worker.
void CRecordSchedule::RebootDevices()
{
    m_pRecordCfg->Reboot(m_listFailedReboots);
}

void CRecordSchedule::OnCopyto()
{
    if (!m_pCurCamera || !HasRightToEdit())
        return;
    CCopytoDlg dialog(m_strCameraName, this);
    QStringList items = {tr("Encoder Record Schedule"), tr("Snapshot Schedule")};
    if (m_bSupportServer)
        items.append(tr("Storage Server Record Schedule"));
    dialog.SetCopyItemTexts(items);
    CCheckedEncodeGroupModel targets(nullptr);
    // The page's cameras but those of kind 5, and not the camera copied from.
    CorvaGUIToolkit::CSecondarySortFilterModel kinds;
    kinds.setDynamicSortFilter(true);
    kinds.setFilterRole(Dataloom::GroupThirdPartyRole);
    kinds.setFilterRegExp(QRegExp(QStringLiteral("0")));
    kinds.SetSecondaryFilterRole(kCameraKindRole);
    kinds.SetSecondaryFilterRegExp(QStringLiteral("0|1"));
    kinds.setSourceModel(&targets);
    CorvaGUIToolkit::CSortFilterModel others;
    others.setDynamicSortFilter(true);
    others.SetFilterMode(CorvaGUIToolkit::CSortFilterModel::FilterOutMatching);
    others.setFilterRole(CorvaGUIToolkit::CameraIDRole);
    others.setFilterRegExp(QRegExp(QStringLiteral("^%1$").arg(m_uCurCameraID), Qt::CaseSensitive, QRegExp::RegExp));
    others.setSourceModel(&kinds);
    dialog.SetCopyTreeModel(&others);
    if (dialog.exec() != 1)
        return;
    const CopyItemChecks checks = dialog.GetCopyItems();
    m_bCopyRecord = checks.bItem1;
    m_bCopySnapshot = checks.bItem2;
    m_bCopyServer = checks.bItem3;
    m_vecCopyCameraIDs = targets.GetCheckedCameras();
}

// The storage servers of the device manager after a "Clear" item of no GUID.
// A running task reads the chosen server: the list waits for the task's end.
void CRecordSchedule::FillServers()
{
    if (m_bTaskRunning) {
        m_bServersChanged = true;
        return;
    }
    QComboBox* combo = m_pUi->m_pComboBoxNVR;
    const std::string chosen = m_strServerGUID;
    {
        const QSignalBlocker blocker(combo);
        combo->clear();
        combo->addItem(tr("Clear"));
        combo->setItemData(0, QString(), CorvaGUIToolkit::DeviceGUIDRole);
        for (int row = 0; row < m_pServerModel->rowCount(); ++row) {
            const QModelIndex server = m_pServerModel->index(row, 0);
            combo->addItem(server.data(Qt::DisplayRole).toString());
            combo->setItemData(combo->count() - 1, server.data(CorvaGUIToolkit::DeviceGUIDRole),
                               CorvaGUIToolkit::DeviceGUIDRole);
        }
    }
    SelectServer(chosen);
}

void CRecordSchedule::SelectServer(const std::string& guid)
{
    QComboBox* combo = m_pUi->m_pComboBoxNVR;
    const int index = guid.empty() ? -1 : combo->findData(QString::fromStdString(guid), CorvaGUIToolkit::DeviceGUIDRole);
    if (combo->currentIndex() == index)
        OnStorageServerChanged(index);
    else
        combo->setCurrentIndex(index);
}

void CRecordSchedule::OnStorageServerChanged(int iIndex)
{
    m_iServerLoginID = -1;
    m_strServerGUID.clear();
    if (iIndex >= 0)
        m_strServerGUID = m_pUi->m_pComboBoxNVR->itemData(iIndex, CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString();
    m_bCVR = m_pServerRecordCfg->IsCVR(m_strServerGUID);
    m_b256NVR = m_pServerRecordCfg->Is256NVR(m_strServerGUID);
    if (m_bCVR)
        GetCVRRelatedHD();
    m_pUi->m_pLabelRelatedHD->setVisible(m_bCVR);
    m_pUi->m_pComboBoxRelatedHD->setVisible(m_bCVR);
    m_iServerLoginID = ServerLoginID(m_strServerGUID);
    EnableServerRows();
    ShowQuota(m_iServerLoginID != -1);
}

// Worker.
void CRecordSchedule::GetServerQuotaCfg()
{
    *m_pQuotaCfg = tagNVX_DISK_QUOTA_CFG{};
    m_bQuotaRead = m_pServerRecordCfg->GetQuotaCfg(m_iServerLoginID, m_pQuotaCfg.get());
}

// A server not logged in has no quota (0 %); a quota that could not be read
// is unknown, not 0 %.
void CRecordSchedule::ShowQuota(bool read)
{
    m_bQuotaRead = false;
    *m_pQuotaCfg = tagNVX_DISK_QUOTA_CFG{};
    if (read) {
        const Dataloom::QID camera = m_uCurCameraID;
        RunTask(&CRecordSchedule::GetServerQuotaCfg);
        m_uCurCameraID = camera;
    }
    const auto ratio = [this, read](std::uint8_t value) {
        if (read && !m_bQuotaRead)
            return QStringLiteral(":") + tr("Unknown");
        return QStringLiteral(":%1%").arg(static_cast<int>(value), 0, 10, QLatin1Char(' '));
    };
    m_pUi->m_pLabelStorageQuota->setText(tr("Storage Quota") + QStringLiteral(":"));
    m_pUi->m_pLabelRecordQuota->setText(tr("Quota Ratio For Record") + ratio(m_pQuotaCfg->byRecordRatio));
    m_pUi->m_pLabelPicQuota->setText(tr("Quota Ratio For Picture") + ratio(m_pQuotaCfg->byPictureRatio));
    m_pUi->m_pLabelAddInfoQuota->setText(tr("Quota Ratio For AddInfo") + ratio(m_pQuotaCfg->byAddInfoRatio));
}

void CRecordSchedule::GetCVRRelatedHD()
{
    if (!m_bSupportServer)
        return;
    QComboBox* combo = m_pUi->m_pComboBoxRelatedHD;
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItem(tr("not set"), -1);
    for (const int disk : m_pServerRecordCfg->GetCVRHDNoList(m_strServerGUID))
        combo->addItem(QString::number(disk + 1), disk);
}

void CRecordSchedule::OnRelateHDChanged()
{
    QComboBox* combo = m_pUi->m_pComboBoxRelatedHD;
    m_pServerRecordCfg->m_nRelatedHDNo = combo->currentIndex() <= 0 ? -1 : combo->currentData().toInt();
}

void CRecordSchedule::SetNVRRecordSchedule()
{
    SelectServer(m_strServerGUID);
    if (!m_pServerRecordCfg->GetChannelRecordParameter(m_struCameraParam) && !m_strServerGUID.empty()) {
        ScheduleNotices()->ShowInfoAtRightBottomANDAddEvent(
            m_strCameraName + QStringLiteral(": ") + tr("Storage server") + QStringLiteral(": ") +
                m_pServerRecordCfg->m_strLastError,
            this);
    }
    m_pUi->m_pCheckBoxNVR->setChecked(m_pServerRecordCfg->IsEnableRecord());
    m_pUi->m_pCheckBoxPicture->setChecked(m_pServerRecordCfg->IsEnablePicture());
    const bool addInfo =
        m_pParameter->bSupportAddInfo(m_struCameraParam.camera.UserID, m_struCameraParam.camera.ChannelNo);
    m_pUi->m_pBtnVcaResCfg->setEnabled(addInfo);
    m_pUi->m_pCheckBoxAddInfo->setEnabled(addInfo);
    m_pUi->m_pCheckBoxAddInfo->setChecked(m_pServerRecordCfg->IsEnableAddInfo());
    UpdateServerTemplateName();
    CScheduleDbMgr::Instance()->SetCustomTemplateData(CScheduleDbMgr::StorageServerRecord, {});
    CorvaGUIToolkit::ScheduleMap schedule;
    m_pServerRecordCfg->GetScheduleTemplateData(schedule);
    CScheduleDbMgr::Instance()->GetAllTemplateNames(CScheduleDbMgr::RecordSchedule);
    ShowSchedule(CScheduleDbMgr::StorageServerRecord, schedule, m_pRecordCfg->GetTimeSlotNum(),
                 m_pUi->m_pComboBoxNVRSchedule);
    if (m_bCVR) {
        const int disk = m_pServerRecordCfg->GetCVRRelatedHDNo();
        QComboBox* combo = m_pUi->m_pComboBoxRelatedHD;
        const int index = combo->findData(disk);
        combo->setCurrentIndex(index < 0 ? 0 : index);
    }
    EnableServerRows();
}

void CRecordSchedule::UpdateServerTemplateName()
{
    FillTemplateNames(m_pUi->m_pComboBoxNVRSchedule,
                      CScheduleDbMgr::Instance()->GetAllTemplateNames(CScheduleDbMgr::RecordSchedule), tr("Custom"));
}

bool CRecordSchedule::IsServerChanged()
{
    return m_pServerRecordCfg->IsChanged(
        m_strServerGUID, m_strOldServerGUID, m_pUi->m_pCheckBoxNVR->isChecked(),
        SelectedSchedule(m_pUi->m_pComboBoxNVRSchedule->currentData().toInt(), CScheduleDbMgr::StorageServerRecord),
        m_pServerRecordCfg->m_nRelatedHDNo, m_pUi->m_pCheckBoxPicture->isChecked(),
        m_pUi->m_pCheckBoxAddInfo->isChecked());
}

// The cameras written to a storage server record on it from now on: the
// current one once its server changed, the copy targets once the server's
// settings were copied to them. The page's loaded server moves on only once
// the node has it, so that the next save tries again.
void CRecordSchedule::UpdateCameraServerNodes()
{
    if (m_bServerSaved && m_strOldServerGUID != m_strServerGUID && SetServerOfNode(m_uCurCameraID, m_strCameraName))
        m_strOldServerGUID = m_strServerGUID;
    if (!m_bServerCopied)
        return;
    for (const Dataloom::QID id : m_vecCopyCameraIDs) {
        const corvane::ICamera* target = m_pLogicModel->FindCameraByCameraID(id);
        if (target && target->GetStorageServerGUID() != m_strServerGUID)
            SetServerOfNode(id, CorvaGUIToolkit::ConvertToUnicode(target->GetCameraName()));
    }
}

// A node that refuses the GUID is asked once more; one that still refuses
// names its camera once among the failures.
bool CRecordSchedule::SetServerOfNode(Dataloom::QID id, const QString& name)
{
    const auto camera = m_pGroupMgrInterface->FindCameraByID(id, 0xFFFFFFFF);
    if (camera && (camera->SetStorageServerGUID(m_strServerGUID) || camera->SetStorageServerGUID(m_strServerGUID)))
        return true;
    FOUNDRY_LOG_ERROR(kRecordScheduleLogger, "Camera %u did not take its storage server; it is kept to save again.",
                      id);
    if (std::none_of(m_listFailures.begin(), m_listFailures.end(),
                     [id](const Failure& failure) { return failure.cameraID == id; }))
        m_listFailures.append({id, name, QString()});
    return false;
}

void CRecordSchedule::EnableServerRows()
{
    OnEnableUseNVRChecked();
    OnEnablePictureChecked();
    OnEnableAddInfoChecked();
}

void CRecordSchedule::OnEnableUseNVRChecked()
{
    m_pUi->m_pBtnNVRMgr->setEnabled(HasOtherRight(UserPermission::DeviceManage, this));
    const bool server = m_bHasRight && m_iServerLoginID != -1;
    for (QWidget* widget : {static_cast<QWidget*>(m_pUi->m_pLabelNVRRecord),
                            static_cast<QWidget*>(m_pUi->m_pBtnServerRecordAdvance),
                            static_cast<QWidget*>(m_pUi->m_pCheckBoxNVR)})
        widget->setEnabled(server);
    if (m_bCVR) {
        m_pUi->m_pLabelRelatedHD->setEnabled(server);
        m_pUi->m_pComboBoxRelatedHD->setEnabled(server);
    }
    OnEnableNVRChecked();
}

// A box the operator may not change carries no choice of its own.
void CRecordSchedule::OnEnablePictureChecked()
{
    m_pUi->m_pBtnNVRMgr->setEnabled(HasOtherRight(UserPermission::DeviceManage, this));
    const bool enable = m_bHasRight && m_iServerLoginID != -1 && !m_bCVR && !m_b256NVR;
    for (QWidget* widget : {static_cast<QWidget*>(m_pUi->m_pCheckBoxPicture),
                            static_cast<QWidget*>(m_pUi->m_pLabelPictureTip),
                            static_cast<QWidget*>(m_pUi->m_pBtnQuotaCfg)})
        widget->setEnabled(enable);
    if (!enable)
        m_pUi->m_pCheckBoxPicture->setChecked(false);
}

void CRecordSchedule::OnEnableAddInfoChecked()
{
    m_pUi->m_pBtnNVRMgr->setEnabled(HasOtherRight(UserPermission::DeviceManage, this));
    const bool enable = m_bHasRight && m_iServerLoginID != -1 && !m_bCVR && !m_b256NVR &&
                        m_pParameter->bSupportAddInfo(m_struCameraParam.camera.UserID,
                                                      m_struCameraParam.camera.ChannelNo);
    // The hidden box keeps the server's value as read, so that a save
    // writes it back rather than switching the server's additional info off.
    m_pUi->m_pCheckBoxAddInfo->setEnabled(enable);
    m_pUi->m_pBtnVcaResCfg->setEnabled(enable);
}

void CRecordSchedule::OnEnableNVRChecked()
{
    const bool enable = m_bHasRight && m_iServerLoginID != -1 && m_pUi->m_pCheckBoxNVR->isChecked() &&
                        m_pUi->m_pCheckBoxNVR->isEnabled();
    for (QWidget* widget : {static_cast<QWidget*>(m_pUi->m_pComboBoxNVRSchedule),
                            static_cast<QWidget*>(m_pUi->m_pBtnTemplateNVRRecord),
                            static_cast<QWidget*>(m_pUi->m_pBtnServerRecordAdvance)})
        widget->setEnabled(enable);
}

// The storage server edits the record templates; its custom schedule is its
// own, kept apart from the device section's.
void CRecordSchedule::OnEditNVRRecordTemplate()
{
    int index = m_pUi->m_pComboBoxNVRSchedule->currentData().toInt();
    if (index == CorvaGUIToolkit::kCustomTemplate && sender() == m_pUi->m_pBtnTemplateNVRRecord)
        index = 0;
    if (index == CorvaGUIToolkit::kCustomTemplate) {
        m_pScheduleTemplate->UseCustomTemplate(
            CScheduleDbMgr::Instance()->CustomTemplateData(CScheduleDbMgr::StorageServerRecord));
    }
    m_pScheduleTemplate->ShowScheduleTemplateDlg(CScheduleDbMgr::RecordSchedule, index, false,
                                                 m_pRecordCfg->GetTimeSlotNum());
}

void CRecordSchedule::OnNVRRecordScheduleComboBoxIndexChanged(int iIndex)
{
    if (m_pUi->m_pComboBoxNVRSchedule->itemData(iIndex).toInt() == CorvaGUIToolkit::kCustomTemplate)
        OnEditNVRRecordTemplate();
}

// The advanced settings are those of the server the camera was saved to: a
// newly chosen server is saved first, and a save that did not move the
// camera there opens nothing.
void CRecordSchedule::OnServerRecordAdvance()
{
    if (m_strOldServerGUID != m_strServerGUID) {
        if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Information"),
                tr("Linkage storage server has been modified. Must save to use advanced configuration. Do you want "
                   "to save?"),
                this) != 1) {
            return;
        }
        OnBtnSaveClicked();
        if (m_strOldServerGUID != m_strServerGUID)
            return;
    }
    m_pServerRecordCfg->AdvanceParamCfg(this);
}

void CRecordSchedule::OnBtnNVRMgrClick()
{
    CDeviceManagementDialog dialog(this);
    dialog.SetTitle(tr("Storage Server Management"));
    dialog.SetCloseBtnVisible(true);
    dialog.Init();
    dialog.setFixedSize(800, 600);
    dialog.exec();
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

// The chosen server's remote configuration at its quota settings, then its
// quota read again.
void CRecordSchedule::OnQuotaConfig()
{
    corvane::AbstractMarbDeviceStruct server;
    if (!Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(server,
                                                                                                   m_strServerGUID))
        return;
    CPublicClientController* controller = ScheduleController();
    if (!controller || !controller->CheckServerOperRight(UserPermission::DeviceParamConfig, "MarbDevicePlugin",
                                                         m_strServerGUID, corvane::Device::StorageServer,
                                                         server.DeviceName, this, Dataloom::NoPrivilegeNotice)) {
        return;
    }
    controller->SetRemoteLocateToNode(41, 3);
    controller->ShowRemoteConfig(m_strServerGUID, this, 0, false, false);
    ShowQuota(m_iServerLoginID != -1);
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
