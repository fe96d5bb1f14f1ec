// The alarm panel's alarm-driven side: the sound and automatic-preview
// switches, automatic previews, the preview dialog's hooks, alarm e-mail,
// help calls and door requests. The alarm model decides what is previewed,
// mailed or treated as a help call; the panel carries it to the right window.
#include <QIcon>
#include <QItemSelection>
#include <QSortFilterProxyModel>

#include "Dataloom/EmailManager.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/MultiAuthEvent.h"
#include "logical/ACCEventManage/MultiAuthEventManager.h"
#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/AlarmEventShared.h"
#include "ui/AlarmEvent/AlarmForHelpPreviewDlg.h"
#include "ui/AlarmEvent/AlarmModel.h"
#include "ui/AlarmEvent/AlarmPreviewDlg.h"
#include "ui/AlarmEvent/MultiAuthRemoteController.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui_AlarmEvent.h"

namespace Corvane {

namespace {

using AlarmEventShared::Controller;
using AlarmEventShared::Image;
using AlarmEventShared::SystemConfig;

const char kVoiceLogger[] = "Grell";
const char kAutoPreviewLogger[] = "Tarv";
const char kAlarmEmailLogger[] = "AlarmEvent";

CMultiAuthEventManager& PanelDoorRequests()
{
    return *Foundry::CSingleton<CMultiAuthEventManager>::Instance();
}

// A device's report that ends the open request of one of its doors.
void PanelCloseOpenDoorRequest(const std::string& deviceGuid, const std::string& doorGuid, EventProcessEnum result)
{
    auto request = PanelDoorRequests().FindMultiAuthEvent(deviceGuid, doorGuid);
    if (request && request->EventEnable())
        request->SetProcessResult(result);
}

// The option of previewing while the main window is minimised; off without a controller.
bool PreviewsAfterMinimize()
{
    const CPublicClientController* controller = Controller();
    return controller && controller->IsEnablePreviewAfterWindowMinimized();
}

void RestoreMinimizedMainWindow()
{
    QWidget* mainWindow = CMainWindowManager::Instance()->GetMainWidow();
    if (mainWindow && mainWindow->isMinimized())
        mainWindow->showNormal();
}

}  // namespace

void CAlarmEvent::ConnectModelPopups()
{
    connect(m_pAlarmModel, &CAlarmModel::SignalAutoPreview, this, &CAlarmEvent::OnAutoPreview);
    connect(m_pAlarmModel, &CAlarmModel::SignalAlarmForHelp, this, &CAlarmEvent::OnAlarmForHelp);
    connect(m_pAlarmModel, &CAlarmModel::SignalAlarmForHelpRestore, this, &CAlarmEvent::OnAlarmForHelpRestore);
    connect(m_pAlarmModel, &CAlarmModel::SignalAutoEmail, this, &CAlarmEvent::OnAutoEmail);
    connect(this, &CAlarmEvent::SignalAnwserHelpAlarm, m_pAlarmModel, &CAlarmModel::OnAnswerHelpAlarm);
    connect(m_pAlarmModel, &CAlarmModel::SignalAlarmUrlUpdate, this, &CAlarmEvent::OnAlarmUrlUpdate);
    connect(m_pAlarmModel, &CAlarmModel::SignalMultiAuthenOpenDoor, this,
            &CAlarmEvent::OnShowMultiAuthRemoteController);
    connect(m_pAlarmModel, &CAlarmModel::SignalMultiAuthenTimeOut, this, &CAlarmEvent::OnMultiAuthTimeOut);
    connect(m_pAlarmModel, &CAlarmModel::SignalMultiAuthenException, this, &CAlarmEvent::OnMultiAuthException);
}

void CAlarmEvent::SetVoiceSwitch(bool bOn)
{
    m_pAlarmModel->SetOpenVoice(bOn);
    m_pUi->m_pVoiceBtn->setIcon(QIcon(Image(bOn ? "VolumeOpen.png" : "VolumeOff.png")));
    m_pUi->m_pVoiceBtn->setToolTip(bOn ? tr("Close Sound") : tr("Open Sound"));
}

void CAlarmEvent::OnVoiceBtnClicked()
{
    SetVoiceSwitch(!m_pAlarmModel->IsVoiceOpened());
    corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return;
    if (config->SetEnableAlarmVoice(m_pAlarmModel->IsVoiceOpened()))
        config->Save();
    else
        FOUNDRY_LOG_ERROR(kVoiceLogger, "CSystemConfig::SetEnableAlarmVoice failed.");
}

void CAlarmEvent::SetAutoPreviewSwitch(bool bOn)
{
    m_pUi->m_pAlarmAutoPreviewBtn->setIcon(QIcon(Image(bOn ? "AlarmImageOn.png" : "AlarmImageOff.png")));
    m_pUi->m_pAlarmAutoPreviewBtn->setToolTip(bOn ? tr("Close AutoPreview") : tr("Open AutoPreview"));
    if (bOn)
        connect(this, &CAlarmEvent::SignalShowMinSize, this, &CAlarmEvent::OnPreviewAfterWindowMinimized,
                Qt::UniqueConnection);
    else
        disconnect(this, &CAlarmEvent::SignalShowMinSize, this, &CAlarmEvent::OnPreviewAfterWindowMinimized);
    m_pAlarmModel->SetAutoPreview(bOn);
}

void CAlarmEvent::OnAutoPreviewBtnClicked()
{
    SetAutoPreviewSwitch(!m_pAlarmModel->IsAutoPreview());
    corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return;
    if (config->SetEnableFlipAlarmPic(m_pAlarmModel->IsAutoPreview()))
        config->Save();
    else
        FOUNDRY_LOG_ERROR(kAutoPreviewLogger, "CSystemConfig::SetEnableFlipAlarmPic failed.");
}

void CAlarmEvent::OnEnableAutoPopupAlarmImage(bool bEnable)
{
    if (bEnable != m_pAlarmModel->IsAutoPreview())
        SetAutoPreviewSwitch(bEnable);
}

void CAlarmEvent::OnPreviewAfterWindowMinimized()
{
    // With previews kept out of a minimised client, each automatic preview
    // asks the main window to show itself as active instead.
    if (PreviewsAfterMinimize())
        disconnect(m_pAlarmModel, &CAlarmModel::SignalAutoPreview, this, &CAlarmEvent::SignalShowActiveStatus);
    else
        connect(m_pAlarmModel, &CAlarmModel::SignalAutoPreview, this, &CAlarmEvent::SignalShowActiveStatus,
                Qt::UniqueConnection);
}

void CAlarmEvent::OnAutoPreview(unsigned int uAlarmIndex)
{
    if (uAlarmIndex == 0) {
        const QModelIndexList previewable = m_pAlarmModel->GetValidPreviewIndexs();
        if (previewable.isEmpty())
            return;
        uAlarmIndex = previewable.first().data(AlarmRoleIndex).toUInt();
    }
    const bool bPreviewWhenMinimized = PreviewsAfterMinimize();
    QWidget* mainWindow = CMainWindowManager::Instance()->GetMainWidow();
    const bool bMainMinimized = mainWindow && mainWindow->isMinimized();
    if (bMainMinimized) {
        if (bPreviewWhenMinimized)
            mainWindow->showNormal();
        else
            mainWindow->showMinimized();
    }
    CAlarmPreviewDlg* preview = PreviewDlg();
    if (preview->isVisible())
        return;
    preview->SetAlarmShowCur(m_bShowCur);
    SetAlarmWindowLocation();
    preview->show();
    // A client kept minimised keeps its preview minimised too.
    if (bMainMinimized && !bPreviewWhenMinimized)
        preview->showMinimized();
    else if (preview->isMinimized())
        preview->showNormal();
    preview->SetAlarmId(uAlarmIndex);
}

void CAlarmEvent::OnSetAlarmPicShow()
{
    if (m_pPreviewDlg && m_pPreviewDlg->isMinimized())
        m_pPreviewDlg->showNormal();
}

void CAlarmEvent::OnAlarmUrlUpdate(unsigned int idAlarm, unsigned int uPulseNo)
{
    if (idAlarm == 0xFFFFFFFF || !m_pPreviewDlg || !m_pPreviewDlg->isVisible())
        return;
    m_pPreviewDlg->UpdateAlarmUrl(idAlarm, uPulseNo);
}

void CAlarmEvent::OnUpdateAlarmListFocus(const QModelIndex& miIndex)
{
    CorvaGUIToolkit::CTableView* view = m_pUi->m_pAlarmView;
    // Only the alarm list can show the alarm.
    if (view->model() != m_pAlarmProxy)
        return;
    const QModelIndex row = m_pAlarmProxy->mapFromSource(miIndex);
    const int columns = m_pAlarmProxy->columnCount();
    if (!row.isValid() || columns == 0)
        return;
    const QItemSelection selection(m_pAlarmProxy->index(row.row(), 0), m_pAlarmProxy->index(row.row(), columns - 1));
    view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    update();
}

void CAlarmEvent::OnAutoEmail(const QString& strSubject, const QString& strAlarmInfo)
{
    const CPublicClientController* controller = Controller();
    if (!controller || !controller->CheckOtherOperRight(UserPermission::SendEmail, this, Dataloom::NoPrivilegeSilent))
        return;
    // An operator who set no e-mail asked for none: the linkage sends and
    // shows nothing, and the log says so once, not at every alarm.
    if (controller->CheckEmailConfigEmpty()) {
        if (!m_bNoEmailLogged)
            FOUNDRY_LOG_INFO(kAlarmEmailLogger, "Alarm e-mails are not sent: no e-mail server or recipient is set.");
        m_bNoEmailLogged = true;
        return;
    }
    m_bNoEmailLogged = false;
    CEmailManager::Instance()->CreateEmail(this, strSubject, strAlarmInfo, QStringList(), 0, 1);
}

AlarmForHelpPreviewDlg* CAlarmEvent::OpenHelpWindow(bool bHelpCall)
{
    auto* window = findChild<AlarmForHelpPreviewDlg*>();
    if (!window)
        window = new AlarmForHelpPreviewDlg(m_pAlarmModel, this);
    if (bHelpCall) {
        disconnect(window, &AlarmForHelpPreviewDlg::SignalAnwserHelpAlarm, nullptr, nullptr);
        connect(window, &AlarmForHelpPreviewDlg::SignalAnwserHelpAlarm, this, &CAlarmEvent::SignalAnwserHelpAlarm);
    }
    RestoreMinimizedMainWindow();
    if (!window->isVisible()) {
        // Normal size first: a window closed while full screen is placed for
        // the size it opens with.
        window->SetWndNormal();
        PlaceOverPanelWindow(window);
        window->show();
    }
    return window;
}

void CAlarmEvent::OnAlarmForHelp(unsigned int uAlarmIndex, const corvane::StrGUID& guidDevice, unsigned int uCameraID,
                                 const QString& qstrCIDCode)
{
    if (uAlarmIndex == 0)
        return;
    OpenHelpWindow(true)->SetPreview(uAlarmIndex, guidDevice, uCameraID, qstrCIDCode);
}

void CAlarmEvent::OnAlarmForHelpRestore(const corvane::StrGUID& guidDevice)
{
    if (auto* window = findChild<AlarmForHelpPreviewDlg*>())
        window->SetTimeout(guidDevice);
}

void CAlarmEvent::OnShowMultiAuthRemoteController(const std::string& strDeviceGuid, const std::string& strDoorGuid,
                                                  time_t tmEventTime)
{
    CMultiAuthEventManager& requests = PanelDoorRequests();
    if (auto request = requests.FindMultiAuthEvent(strDeviceGuid, strDoorGuid)) {
        // The device asks again: the request waits anew, or has timed out already.
        request->SetEventTime(tmEventTime);
        const int interval = request->GetIntervalFromDev(tmEventTime);
        request->SetInterval(interval);
        request->SetProcessResult(interval > 0 ? EventProcessEnum::Waiting : EventProcessEnum::Timeout);
    } else if (!requests.CreateMultiAuthEvent(strDoorGuid, tmEventTime)) {
        return;
    }
    m_pDoorWnd->show();
}

void CAlarmEvent::OnMultiAuthTimeOut(const std::string& strDeviceGuid, const std::string& strDoorGuid)
{
    PanelCloseOpenDoorRequest(strDeviceGuid, strDoorGuid, EventProcessEnum::Timeout);
}

void CAlarmEvent::OnMultiAuthException(const std::string& strDeviceGuid, const std::string& strDoorGuid)
{
    PanelCloseOpenDoorRequest(strDeviceGuid, strDoorGuid, EventProcessEnum::Exception);
}

}  // namespace Corvane
