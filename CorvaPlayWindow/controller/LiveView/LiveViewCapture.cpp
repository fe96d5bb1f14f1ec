// Snapshots of every kind, manual recording, live sound and voice talk of the
// camera being previewed.
#include <QDateTime>
#include <QFileInfo>

#include "CorvaGUIToolkit/PrintCaptureDialog.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "CorvaPlayWindow/controller/LiveView/CustomCaptureDialog.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewController.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewControllerCommon.h"
#include "Dataloom/SendEmailDlg.h"
#include "Dataloom/SystemStatusMonitor.h"
#include "Livecore/BasePreview.h"
#include "logical/PublicInterface/PictureFileStruct.h"

using namespace CorvaPlayWindow::live_view;

namespace {

constexpr qint64 kMaxEmailPictureBytes = 5 * 1024 * 1024;

// The capture time of a stored picture as the print and mail texts show it.
QString CaptureTimeText(const std::string& path)
{
    corvane::PictureFileStruct picture;
    CPublicClientController* client = ClientController();
    if (!client || !client->FindPictureFileByPath(picture, path) || picture.OccurTime < 0)
        return QString();
    return QDateTime::fromSecsSinceEpoch(picture.OccurTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

}  // namespace

std::optional<std::string> CLiveViewController::TakeSnapshot(corvane::ICamera* camera)
{
    if (!camera || !m_pPreview->IsPreview() || !HasCameraRight(UserPermission::Capture, *camera, m_pParentWidget))
        return std::nullopt;
    const CSystemStatusMonitor* monitor = CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::ExistingInstance();
    if (monitor && !monitor->IsSnapshotSpaceEnough()) {
        ShowWindowNotice(tr("The disk free space is not enough."), m_pParentWidget, true);
        return std::nullopt;
    }
    if (!m_pPreview->Snapshot()) {
        ShowCameraError(LastErrorText(), camera, tr("Snapshot failed."), m_pParentWidget);
        return std::nullopt;
    }
    return m_pPreview->GetLastSnapshotPath();
}

void CLiveViewController::ShowSnapshotTaken(corvane::ICamera* camera, const std::string& path)
{
    Dataloom::CInformationMgr().ShowSnapshotAtScreenRightBottom(QString::fromLocal8Bit(path.c_str()), m_pParentWidget);
    if (CPublicClientController* client = ClientController())
        client->WriteSnapshotLog(204, camera->ToStruct(), path);
}

bool CLiveViewController::Snapshot()
{
    corvane::ICamera* camera = PreviewedCamera();
    return camera && LiveViewSnapshot(camera);
}

bool CLiveViewController::LiveViewSnapshot(corvane::ICamera* camera)
{
    const std::optional<std::string> path = TakeSnapshot(camera);
    if (!path)
        return false;
    ShowSnapshotTaken(camera, *path);
    return true;
}

bool CLiveViewController::PrintSnapshot()
{
    corvane::ICamera* camera = PreviewedCamera();
    if (!camera || !LiveViewSnapshot(camera))
        return false;
    const std::string path = m_pPreview->GetLastSnapshotPath();
    CorvaGUIToolkit::CPrintCaptureDialog dialog(m_pParentWidget);
    dialog.SetName(CameraName(camera));
    dialog.SetPixmapPath(QString::fromLocal8Bit(path.c_str()));
    dialog.SetTime(CaptureTimeText(path));
    dialog.LoadPrint();
    dialog.exec();
    return true;
}

bool CLiveViewController::EMailSnapshot()
{
    corvane::ICamera* camera = PreviewedCamera();
    if (!camera || !LiveViewSnapshot(camera))
        return false;
    CPublicClientController* client = ClientController();
    if (!client ||
        !client->CheckOtherOperRight(UserPermission::SendEmail, m_pParentWidget, Dataloom::NoPrivilegeNotice))
        return false;
    const std::string path = m_pPreview->GetLastSnapshotPath();
    const QString picture = QString::fromLocal8Bit(path.c_str());
    const QString captureTime = CaptureTimeText(path);
    if (QFileInfo(picture).size() > kMaxEmailPictureBytes) {
        ShowWindowNotice(tr("The size of file(s) should be less than 5M."), m_pParentWidget, false);
        return false;
    }
    if (client->CheckEmailConfigEmpty()) {
        if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to configure email?"),
                                                           m_pParentWidget) != 1)
            return false;
        client->ShowEMailConfigWindow(m_pParentWidget);
    }
    const QString body = tr("Camera Name:") + QLatin1Char(' ') + CameraName(camera) + QLatin1Char('\n') +
                         tr("Create Time:") + QLatin1Char(' ') + captureTime;
    CSendEmailDlg dialog(m_pParentWidget, QStringList{picture}, tr("Email Snapshot"), body);
    dialog.exec();
    return true;
}

bool CLiveViewController::CustomSnapshot()
{
    corvane::ICamera* camera = PreviewedCamera();
    const std::optional<std::string> path = TakeSnapshot(camera);
    if (!path)
        return false;
    CorvaPlayWindow::CCustomCaptureDialog dialog(m_pParentWidget);
    dialog.SetTitle(tr("Custom Snapshot"));
    dialog.SetSnapshotToName(QString::fromLocal8Bit(path->c_str()));
    // A cancelled dialog has deleted the picture.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const std::string newPath = dialog.GetNewPath().toLocal8Bit().toStdString();
    m_pPreview->SetLastSnapshotPath(newPath);
    ShowSnapshotTaken(camera, newPath);
    return true;
}

bool CLiveViewController::StartManualRecord()
{
    corvane::ICamera* camera = PreviewedCamera();
    if (!camera || !HasCameraRight(UserPermission::LocalRecord, *camera, m_pParentWidget))
        return false;
    if (m_pPreview->IsRecord() || m_pPreview->StartRecord())
        return true;
    CPublicClientController* client = ClientController();
    std::int32_t module = 0;
    std::int32_t code = 0;
    client->GetErrorCode(module, code);
    ShowCameraError(client->GetErrorInfoByCode(module, code), camera, tr("start recording failed."), m_pParentWidget);
    return false;
}

void CLiveViewController::StopManualRecord()
{
    if (m_pPreview->IsRecord())
        m_pPreview->StopRecord();
}

bool CLiveViewController::OpenSound()
{
    if (!m_pPreview->IsPreview())
        return false;
    if (m_pPreview->IsOpenSound() || m_pPreview->OpenSound())
        return true;
    if (const corvane::ICamera* camera = m_pPreview->GetPreviewCamera())
        ShowCameraError(LastErrorText(), camera, tr("Open sound failed."), m_pParentWidget);
    return false;
}

bool CLiveViewController::VoiceTalkCtrl(bool deviceTalk)
{
    corvane::ICamera* camera = PreviewedCamera();
    CPublicClientController* client = ClientController();
    if (!camera || !client)
        return false;
    const std::string session = GetSkyletSession();
    if (client->IsCameraVoiceTalk(camera, deviceTalk)) {
        client->StopVoiceTalk(camera, session, m_pParentWidget);
        return true;
    }
    if (client->IsCameraVoiceTalk(camera, !deviceTalk))
        client->StopVoiceTalk(camera, session, m_pParentWidget);
    if (!HasCameraRight(UserPermission::TwoWayAudio, *camera, m_pParentWidget))
        return false;
    return client->StartVoiceTalk(camera, m_pParentWidget, session, deviceTalk);
}
