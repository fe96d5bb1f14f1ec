// The record-schedule page's storage-server section: the servers offered,
// the chosen one's login, quota and related disk, the camera's schedule on it
// shown and compared, its rows enabled as the server and the operator's right
// allow, and the camera nodes moved to the server a save wrote them to.
#include <QComboBox>
#include <QLabel>
#include <QModelIndex>
#include <QSignalBlocker>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/DeviceLoginWaitManager.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "NuvexSDK/DeviceParameterRecords.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Entity/Camera.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/RecordSchedule/DeviceManagementDialog.h"
#include "ui/RecordSchedule/LocalRecordCfg.h"
#include "ui/RecordSchedule/RecordSchedule.h"
#include "ui/RecordSchedule/RecordScheduleForm.h"
#include "ui/RecordSchedule/RecordScheduleParameter.h"
#include "ui/RecordSchedule/RecordScheduleShared.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui/RecordSchedule/ServerRecordCfg.h"
#include "ui/ResourceManage/GroupMgrInterface.h"

namespace Corvane {

namespace record_schedule_page {

int ServerLoginID(const std::string& guid)
{
    corvane::AbstractMarbDeviceStruct server;
    if (guid.empty() ||
        !Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(server, guid))
        return -1;
    return server.UserID;
}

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

}  // namespace record_schedule_page

using namespace record_schedule_page;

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
        m_listFailures.append(
            {kNoCamera, QString(), tr("Storage server") + QStringLiteral(": ") + m_pServerRecordCfg->m_strLastError});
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

}  // namespace Corvane
