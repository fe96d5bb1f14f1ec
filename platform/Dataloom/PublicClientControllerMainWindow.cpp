// What the controller asks of the main window and holds for it: leaving full
// screen, the embedded access-control client's window, the pages and requests
// of the plug-ins (each emits its signal), door commands, and the page the
// operator sees.
#include "Dataloom/PublicClientController.h"

#include "Dataloom/DataloomLog.h"
#include "Dataloom/InformationMgr.h"
#include "libFoundry/Log.h"

namespace {

using Dataloom::kDataloomLogger;

}  // namespace

void CPublicClientController::AlarmSoundChanged()
{
    emit SignalSelfAlarmSoundChanged();
}

void CPublicClientController::MWExitFullScreen()
{
    emit SignalMWExitFullScreen();
}

void CPublicClientController::MovePortalisSystemWindow(const QRect& rect)
{
    m_rcPortalisWindow = rect;
    if (m_pPortalisWindow)
        m_pPortalisWindow->setGeometry(rect);
}

bool CPublicClientController::InitPortalisSystem(int language, const std::string& skin)
{
    if (!m_bPortalisLibLoaded) {
        FOUNDRY_LOG_INFO(kDataloomLogger, "The access-control client is not started: its library is not loaded.");
        return false;
    }
    m_nPortalisLanguage = language;
    m_bPortalisStarted = true;
    FOUNDRY_LOG_INFO(kDataloomLogger, "The access-control client started, language %d, skin %s.", language,
                     skin.c_str());
    return true;
}

void CPublicClientController::CreatePortalisSystemWindow(QWidget* parent)
{
    if (!m_bPortalisStarted || m_pPortalisWindow)
        return;
    m_pPortalisWindow = new QWidget(parent);
    m_pPortalisWindow->setObjectName(QStringLiteral("PortalisSystemWindow"));
    if (m_rcPortalisWindow.isValid())
        m_pPortalisWindow->setGeometry(m_rcPortalisWindow);
    m_pPortalisWindow->hide();
}

void CPublicClientController::ShowPortalisSystemWindow(int show)
{
    if (m_pPortalisWindow)
        m_pPortalisWindow->setVisible(show == 1);
}

void CPublicClientController::SetPortalisSystemLanguageType(int language)
{
    m_nPortalisLanguage = language;
}

void CPublicClientController::UnInitPortalisSystem()
{
    delete m_pPortalisWindow.data();
    m_bPortalisStarted = false;
}

void CPublicClientController::ShowFrame(const std::string& startFrame, const std::string& endFrame,
                                        const std::string& endPlugin, const std::string& deviceGUID,
                                        unsigned int entityID, bool door)
{
    emit SignalShowFrame(startFrame, endFrame, endPlugin, deviceGUID, entityID, door);
}

void CPublicClientController::ShowAttendanceFrame()
{
    emit SignalShowAttendanceFrame();
}

void CPublicClientController::OpenVideoWallGuide(QWidget* parent)
{
    FOUNDRY_LOG_INFO(kDataloomLogger, "Video-wall guide asked for; no video-wall client is connected.");
    Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(
        tr("No video-wall client is connected."), parent, false, false, false);
}

void CPublicClientController::ShowDealAlarmFrame()
{
    emit SignalShowDealAlarmFrame();
}

void CPublicClientController::ShowStatusMonitorFrame()
{
    emit SignalShowStatusMonitorFrame();
}

void CPublicClientController::ShowEmailConfig(QWidget* parent)
{
    emit SignalShowEmailConfig(parent);
}

void CPublicClientController::CheckDeviceTime(QWidget* parent)
{
    emit SignalCheckDeviceTime(parent);
}

bool CPublicClientController::AcsDoorControl(std::uint32_t doorID, int command, bool flag)
{
    if (command != 1 && command != 2) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Door %u: unknown door command %d not run.", doorID, command);
        return false;
    }
    FOUNDRY_LOG_INFO(kDataloomLogger, "Door %u: command %d (%s) queued.", doorID, command, flag ? "on" : "off");
    emit SignalAcsDoorControl(doorID, command, flag);
    return true;
}

void CPublicClientController::SetSkyletVoiceMessage(int kind, int errorCode)
{
    emit SignalSkyletVoiceMessage(kind, errorCode);
}

void CPublicClientController::SetPlayWindowScaleType(int scale)
{
    emit SignalPlayWindowScaleType(scale);
}

void CPublicClientController::SetPlayWindowScaleTypeFromOptImage(int scale)
{
    SetPlayWindowScaleType(scale);
}

void CPublicClientController::DeleteAcsGroupResource(const corvane::StrGUID& deviceGUID)
{
    emit SignalDeleteAcsGroupResource(deviceGUID);
}

void CPublicClientController::ShowReturnBtn()
{
    emit SignalShowReturnBtn();
}

void CPublicClientController::SetCurrentFrame(const QString& frameID, const QString& pluginPID)
{
    m_strCurrentFrameID = frameID;
    m_strCurrentPluginPID = pluginPID;
}

void CPublicClientController::StartWorkAfterGuide()
{
    emit SignalStartWorkAfterGuide();
}

void CPublicClientController::SendDeviceOfflineAlarm(int loginID, int alarmType)
{
    emit SignalSendDevicOfflineAlarm(loginID, corvane::Alarm::AlarmType(alarmType));
}

void CPublicClientController::StopVoiceTalkByUserID(int loginID, bool abnormal)
{
    emit SignalStopVoiceTalk(loginID, abnormal);
}
