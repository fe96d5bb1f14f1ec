// The playback menu's requests carried out on the display window's camera
// playback controller, its digital zoom and the snapshot's printing and
// mailing, and the panoramic view where the window can show one. Requests
// the hosts handle (download, channel switch, fish-eye expansion) are
// dropped here.
#include <QAction>
#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <QFileInfo>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PrintCaptureDialog.h"
#include "CorvaGUIToolkit/TagEditDialog.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "CorvaGUIToolkit/WarningExDlg.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "CorvaPlayWindow/controller/Playback/AbstractSyncPlaybackController.h"
#include "CorvaPlayWindow/controller/Playback/BaseCameraWithSearchController.h"
#include "CorvaPlayWindow/controller/Playback/PlaybackAbilityManager.h"
#include "CorvaPlayWindow/controller/Playback/SearchFileController.h"
#include "CorvaPlayWindow/ui/Playback/BasePlaybackDisplayWnd.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackEditTag.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/SendEmailDlg.h"
#include "logical/PublicInterface/PictureFileStruct.h"

namespace CorvaPlayWindow {

namespace {

// Reverse play from the stopped state starts at the latest time there is.
constexpr std::time_t kLatestReverseStart = 4294967295;
// The largest snapshot a mail carries.
constexpr qint64 kMostMailedBytes = 5242880;
constexpr char kDateTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

QString CameraNameOf(const CBaseCameraPlaybackController& controller)
{
    return CorvaGUIToolkit::ConvertToUnicode(controller.GetCameraStruct().CameraName);
}

// Null before the client's start has made it and after its end.
CPublicClientController* Client()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

void ToggleReversePlay(CBaseCameraPlaybackController& controller)
{
    if (controller.IsSequencePlayback())
        controller.StartReversePlayback(controller.GetOSDTime(), false);
    else if (controller.IsPause())
        controller.Pause(false);
    else if (controller.IsReversePlayback())
        controller.Normal();
    else
        controller.StartReversePlayback(kLatestReverseStart, false);
}

void ToggleSequencePlay(CBaseCameraPlaybackController& controller)
{
    if (controller.IsReversePlayback() || controller.IsConvertPlaybacking())
        controller.StartSequencePlayback(controller.GetOSDTime());
    else if (controller.IsPause())
        controller.Pause(false);
    else if (controller.IsSequencePlayback())
        controller.Normal();
    else
        controller.StartSequencePlayback(-1);
}

void QuickAddTag(CBaseCameraPlaybackController& controller)
{
    auto* withSearch = qobject_cast<CBaseCameraWithSearchController*>(&controller);
    CSearchLabelFileController* labels = withSearch ? withSearch->GetSearchLabelFile() : nullptr;
    if (labels != nullptr)
        labels->InsertLabelFile(controller.GetOSDTime(), controller.GetStreamHandle(), std::string());
}

}  // namespace

void CBasePlaybackDisplayWnd::OnBasePlaybackDisplayMenu(const PlaybackMenuParam& struPlaybackMenuParam)
{
    CBaseCameraPlaybackController* controller = GetCameraPlaybackController();
    if (controller == nullptr)
        return;
    switch (struPlaybackMenuParam.actionType) {
        case PlaybackMenuParam::ReversePlay:
            ToggleReversePlay(*controller);
            break;
        case PlaybackMenuParam::SequencePlay:
            if (LeaveSyncPlaybackIfNeeded(*controller))
                ToggleSequencePlay(*controller);
            break;
        case PlaybackMenuParam::Pause:
            controller->Pause(!controller->IsPause());
            break;
        case PlaybackMenuParam::Stop:
            controller->StopPlayback();
            break;
        case PlaybackMenuParam::Fast:
            controller->Fast();
            break;
        case PlaybackMenuParam::Slow:
            controller->Slow();
            break;
        case PlaybackMenuParam::ReverseSingleFrame:
        case PlaybackMenuParam::PlaySingleFrame:
            controller->Frame();
            break;
        case PlaybackMenuParam::DigitalZoom:
            if (IsDrawing(CAbstractDrawDelegate::DigitalZoom))
                CloseDraw(CAbstractDrawDelegate::DigitalZoom);
            else
                OpenDraw(CAbstractDrawDelegate::DigitalZoom);
            break;
        case PlaybackMenuParam::QuickAddTag:
            QuickAddTag(*controller);
            break;
        case PlaybackMenuParam::CustomAddTag:
            if (controller->IsPlayback())
                AddCustomTag(*controller);
            break;
        case PlaybackMenuParam::EditTag:
            ShowEditTag(*controller);
            break;
        case PlaybackMenuParam::ConvertPlay:
            controller->StartConvertPlayback(struPlaybackMenuParam.resolution, struPlaybackMenuParam.bitRate,
                                             struPlaybackMenuParam.frameRate, controller->GetOSDTime());
            break;
        case PlaybackMenuParam::TemperatureDisplay: {
            const bool bShow = !controller->IsEnableUploadData();
            controller->SetEnableShowTherData(bShow);
            if (CPlaybackMenuManager* menu = GetPlaybackMenu())
                menu->SetTemperatureState(bShow);
            break;
        }
        case PlaybackMenuParam::PrecisePosition:
            SetPrecisePosition(struPlaybackMenuParam.precisePosition);
            break;
        case PlaybackMenuParam::Snapshot:
            if (controller->Snapshot())
                CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowSnapshotAtScreenRightBottom(
                    CorvaGUIToolkit::ConvertToUnicode(controller->GetLastSnapshotPath()),
                    CorvaGUIToolkit::GetParentWindow(this));
            break;
        case PlaybackMenuParam::PrintSnapshot:
            PrintSnapshot(*controller);
            break;
        case PlaybackMenuParam::EmailSnapshot:
            EmailSnapshot(*controller);
            break;
        case PlaybackMenuParam::CustomSnapshot:
            controller->CustomSnapshot();
            break;
        case PlaybackMenuParam::Record:
            if (controller->IsClips())
                controller->StopClips();
            else
                controller->StartClips();
            break;
        case PlaybackMenuParam::Sound:
            if (controller->IsOpenSound())
                controller->CloseSound();
            else
                controller->OpenSound();
            break;
        case PlaybackMenuParam::PanoramicView:
            TogglePanoramicView(*controller);
            break;
        default:
            break;
    }
}

void CBasePlaybackDisplayWnd::TogglePanoramicView(CBaseCameraPlaybackController& controller)
{
    if (IsSupportFishEyeAndVantixFuc()) {
        controller.SetVantixMenuState(controller.IsVantixExpand() ? 0 : 1);
        return;
    }
    // Without the graphics runtime the window cannot expand the picture.
    CorvaGUIToolkit::CWarningExDlg warning(this, true);
    warning.exec();
}

bool CBasePlaybackDisplayWnd::LeaveSyncPlaybackIfNeeded(CBaseCameraPlaybackController& controller)
{
    if (!m_pSyncController || !m_pSyncController->IsSyncPlayback() ||
        CorvaGUIToolkit::CUiSingleton<CPlaybackAbilityManager>::Instance()->IsSupportSysPlayback(
            controller.GetCameraStruct()))
        return true;
    const QString question = tr("The camera is not support synchronous playback.") +
                             tr("Do you want to stop synchronous playback?");
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), question, this) == 0)
        return false;
    // The question ran an event loop: the host may have let go of it.
    if (m_pSyncController)
        m_pSyncController->StopSyncPlayback();
    return true;
}

void CBasePlaybackDisplayWnd::AddCustomTag(CBaseCameraPlaybackController& controller)
{
    const bool paused = controller.IsPause();
    controller.Pause(true);
    CorvaGUIToolkit::CTagEditDialog dialog(this);
    dialog.SetTitle(tr("Add Custom Tag"));
    dialog.SetTagTime(QDateTime::fromSecsSinceEpoch(controller.GetOSDTime()).toString(kDateTimeFormat));
    connect(&dialog, &CorvaGUIToolkit::CTagEditDialog::SignalSaveInput, this,
            &CBasePlaybackDisplayWnd::OnAddCustomTag);
    dialog.exec();
    controller.Pause(paused);
}

void CBasePlaybackDisplayWnd::ShowEditTag(CBaseCameraPlaybackController& controller)
{
    if (!m_pEditTag) {
        auto* withSearch = qobject_cast<CBaseCameraWithSearchController*>(&controller);
        if (!withSearch)
            return;
        m_pEditTag = new CPlaybackEditTag(withSearch->GetSearchLabelFile(), this);
        m_pEditTag->setModal(true);
        connect(m_pEditTag, &CPlaybackEditTag::SignalSetPlaybackTime, this, &CBasePlaybackDisplayWnd::OnSetPlaybackTime);
        if (auto* action = qobject_cast<QAction*>(sender()))
            connect(action, &QAction::changed, this, &CBasePlaybackDisplayWnd::OnEditTagActionChanged);
    }
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect();
    m_pEditTag->move(area.left() + (area.width() - m_pEditTag->width()) / 2,
                     area.top() + (area.height() - m_pEditTag->height()) / 2);
    m_pEditTag->show();
}

void CBasePlaybackDisplayWnd::PrintSnapshot(CBaseCameraPlaybackController& controller)
{
    if (!controller.Snapshot())
        return;
    CorvaGUIToolkit::CPrintCaptureDialog dialog(this);
    dialog.SetName(CameraNameOf(controller));
    dialog.SetTime(QDateTime::currentDateTime().toString(kDateTimeFormat));
    dialog.SetPixmapPath(CorvaGUIToolkit::ConvertToUnicode(controller.GetLastSnapshotPath()));
    dialog.LoadPrint();
    dialog.exec();
}

void CBasePlaybackDisplayWnd::EmailSnapshot(CBaseCameraPlaybackController& controller)
{
    QWidget* parent = CorvaGUIToolkit::GetParentWindow(this);
    CPublicClientController* client = Client();
    if (!client || !controller.IsPlayback() ||
        !client->CheckOtherOperRight(UserPermission::SendEmail, parent, Dataloom::NoPrivilegeNotice) ||
        !controller.Snapshot())
        return;
    corvane::PictureFileStruct record;
    const std::string snapshot = controller.GetLastSnapshotPath();
    const bool recorded = client->FindPictureFileByPath(record, snapshot);
    const QString path = CorvaGUIToolkit::ConvertToUnicode(snapshot);
    // The size the local picture store keeps, else the file's own.
    const qint64 size = recorded ? static_cast<qint64>(record.FileSize) : QFileInfo(path).size();
    if (size > kMostMailedBytes) {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("The size of file(s) should be less than 5M."), this, false, false, false);
        return;
    }
    if (client->CheckEmailConfigEmpty()) {
        if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"),
                                                           tr("Do you want to configure email?"), this) != 1)
            return;
        // Looked up again after the question's wait.
        if (CPublicClientController* again = Client())
            again->ShowEMailConfigWindow(parent);
    }
    const QString body = tr("Camera Name:") + QLatin1Char(' ') + CameraNameOf(controller) +
                         QLatin1Char('\n') + tr("Create Time:") + QLatin1Char(' ') +
                         QDateTime::fromSecsSinceEpoch(record.OccurTime).toString(kDateTimeFormat);
    CSendEmailDlg mail(this, QStringList{path}, tr("Email Snapshot"), body);
    mail.exec();
}

}  // namespace CorvaPlayWindow
