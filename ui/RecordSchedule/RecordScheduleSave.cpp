// The record-schedule page's save and copy: the changed sections written to
// the camera, its storage server and the cameras chosen with "Copy to...",
// behind the wait dialog; the result shown with each failed camera beside its
// text, the operation log and the reboot a changed record stream type asks.
#include <algorithm>
#include <vector>

#include <QRegExp>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/DeviceLoginWaitManager.h"
#include "Dataloom/EncodeLogicModel.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/Public/PublicWidget/CheckedEncodeGroupModel.h"
#include "ui/Public/PublicWidget/CopytoDlg.h"
#include "ui/RecordSchedule/LocalCaptureCfg.h"
#include "ui/RecordSchedule/LocalRecordCfg.h"
#include "ui/RecordSchedule/RecordSchedule.h"
#include "ui/RecordSchedule/RecordScheduleForm.h"
#include "ui/RecordSchedule/RecordScheduleShared.h"
#include "ui/RecordSchedule/ServerRecordCfg.h"

namespace Corvane {

using namespace record_schedule_page;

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
    // The section shows what the server the camera moved to holds, with its
    // rows as its login now allows; after a failed write the operator's values
    // stay. A failed read of it is told with the save's failures.
    if (serverChosen && m_bServerSaved)
        SetNVRRecordSchedule();
    ShowSaveResult();
    WriteRecordLogs();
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
    // Without the section nothing of the server was read, so nothing is written
    // back; with it the camera's channel is written on every save. Taken here:
    // the task must not read what the GUI thread may change meanwhile.
    m_bSaveServer = m_bSupportServer;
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

}  // namespace Corvane
