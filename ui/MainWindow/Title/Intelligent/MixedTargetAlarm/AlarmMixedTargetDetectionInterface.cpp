#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/AlarmMixedTargetDetectionInterface.h"

#include <QGuiApplication>
#include <QScreen>

#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/PageTexts.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetAlarmResources.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetDetectionAlarmDlg.h"

namespace Corvane {

namespace {

const PageTexts kMixedTargetPage{
    "MixedTargetDetectionAlarm",
    "CAlarmMixedTargetDetectionInterface",
    QT_TRANSLATE_NOOP("CAlarmMixedTargetDetectionInterface", "Multi-Target-Type Alarm"),
    QT_TRANSLATE_NOOP("CAlarmMixedTargetDetectionInterface", "Display Multi-Target-Type Alarm Info."),
    ":/Corvane/ControlPanel/Images/ControlPanel/MixedTargetDetectionAlarm.png",
    ":/Corvane/Menu/Images/System/Menu/MixedTargetAlarm32.png",
    ":/Corvane/Menu/Images/System/Menu/MixedTargetAlarm16.png"};
const char kMixedTargetWorkInfo[] =
    QT_TRANSLATE_NOOP("CAlarmMixedTargetDetectionInterface", "The live view is in process.");

// The screen that holds the main window; the primary one before it exists.
const QScreen* MixedTargetScreen()
{
    const QWidget* mainWindow = CMainWindowManager::Instance()->GetMainWidow();
    const QScreen* screen = mainWindow ? mainWindow->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

CAlarmMixedTargetDetectionInterface::CAlarmMixedTargetDetectionInterface() : CIdleNamedPage<>(kMixedTargetPage)
{
    InitMixedTargetAlarmResources();
}

CAlarmMixedTargetDetectionInterface::~CAlarmMixedTargetDetectionInterface()
{
    delete m_pAlarmDlg;
}

QWidget* CAlarmMixedTargetDetectionInterface::GetOperatorView() const
{
    return Console();
}

CMixedTargetDetectionAlarmDlg* CAlarmMixedTargetDetectionInterface::Console() const
{
    if (!m_pAlarmDlg)
        m_pAlarmDlg = new CMixedTargetDetectionAlarmDlg(nullptr);
    return m_pAlarmDlg;
}

// An open console is only brought back; a closed one is fitted anew to the
// main window's screen and started.
bool CAlarmMixedTargetDetectionInterface::ShowView()
{
    CMixedTargetDetectionAlarmDlg* console = Console();
    if (console->isVisible()) {
        console->showNormal();
        console->raise();
        return true;
    }
    if (const QScreen* screen = MixedTargetScreen())
        console->SetGeometry(screen->geometry(), screen->availableGeometry());
    console->show();
    console->Start();
    return true;
}

void CAlarmMixedTargetDetectionInterface::HideView()
{
    StopWorking();
}

bool CAlarmMixedTargetDetectionInterface::IsWorking() const
{
    return m_pAlarmDlg && m_pAlarmDlg->IsWorking();
}

void CAlarmMixedTargetDetectionInterface::StopWorking()
{
    if (m_pAlarmDlg)
        m_pAlarmDlg->StopWorking();
}

QString CAlarmMixedTargetDetectionInterface::GetWorkInfomation() const
{
    return kMixedTargetPage.Translate(kMixedTargetWorkInfo);
}

}  // namespace Corvane
